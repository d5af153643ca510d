// Commands that change what the player has: the party, items, gold, health and the text to tweet.
#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/Kind.h"
#include "effect/EfcLib.h"
#include "event/Commands.h"
#include "input/MouseLib.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/CWin_GetItem.h"
#include "screen/WinLib.h"

namespace EventCommands {
namespace {

// The notice itself grants what it announces.
bool Announce(CEventInt& event, int mode, int value) {
    // `mode` tells whether `value` is an item or a sum of gold. Since the notice does the
    // granting, a caller must not add the item or gold as well, or the player would get it twice.
    MouseLib::EndClick();
    WinLib::OpenGetItem(mode, value);
    event.StartTask(CEventInt::TASKMODE_GETITEM);
    return YIELD;
}

void RecordClear(int parameter, std::u16string_view tweet) {
    // A stored time other than 0 means that this ending was reached before, so the first time is
    // kept and no tweet is set for later ones.
    if (PlayerLib::GetPrm(parameter) != 0) return;
    const int seconds = PlayerLib::GetPlayTime();
    PlayerLib::SetPrm(parameter, seconds);
    GameLib::SetTweetMessage(StrLib::Concat(tweet, StrLib::CreateTime(seconds)));
}

}  // namespace

bool Cmd_AddPty(CEventInt& event) {
    const int kind = event.GetIndex(Kind::COUNT);
    const int position = event.GetCode();
    PlayerLib::GetSaveData().AddParty(kind, position);
    return GO_ON;
}

bool Cmd_DelPty(CEventInt& event) {
    PlayerLib::GetSaveData().DelParty(event.GetCode());
    return GO_ON;
}

bool Cmd_Item(CEventInt& event) {
    // One item without a count; GetIndex() is given MAX_ITEM as its limit.
    return Announce(event, CWin_GetItem::MODE_ITEM, event.GetIndex(GAME::MAX_ITEM));
}

bool Cmd_Gold(CEventInt& event) {
    return Announce(event, CWin_GetItem::MODE_GOLD, event.GetCode());
}

bool Cmd_AddItem(CEventInt& event) {
    const int item = event.GetCode();
    const int count = event.GetCode();
    ItemLib::Add(item, count);
    return GO_ON;
}

bool Cmd_SubItem(CEventInt& event) {
    // Item and count are read in separate statements to keep the order of the script, which a
    // single call would not promise.
    const int item = event.GetCode();
    const int count = event.GetCode();
    SetResult(ItemLib::Sub(item, count));
    return GO_ON;
}

bool Cmd_AddGold(CEventInt& event) {
    PlayerLib::AddGold(event.GetCode());
    return GO_ON;
}

bool Cmd_SubGold(CEventInt& event) {
    const bool paid = PlayerLib::SubGold(event.GetCode());
    // The sound is played only when the gold was really taken; otherwise the script learns of the
    // failure through FLAG_ERROR.
    if (paid) DefLib::PlaySound(Def::SE_GOLD);
    SetResult(paid);
    return GO_ON;
}

bool Cmd_Heal(CEventInt& event) {
    for (const CBChrWork& member : Sys().m_BChr->Slots(Def::START_P1_BWORK, Def::END_P1_BWORK)) {
        // Only living members show the effect. The healing itself is done for the whole party by
        // Cmd_Heal2, which can also be used alone to heal without a show.
        if (member.IsAlive()) EfcLib::Create(GAME::EFC_HEAL_L, member.m_nXPos, member.m_nYPos);
    }
    return Cmd_Heal2(event);
}

bool Cmd_Heal2(CEventInt& /*event*/) {
    PlayerLib::GetSaveData().HealAll();
    return GO_ON;
}

bool Cmd_Tweet(CEventInt& event) {
    GameLib::SetTweetMessage(event.GetString());
    return GO_ON;
}

bool Cmd_TwFlag(CEventInt& event) {
    const int flag = event.GetCode();
    const std::u16string_view text = event.GetString();
    // Both operands are read by now, so leaving early keeps the script in step. Setting the flag
    // below makes the text a one-time matter: a second run finds it set and leaves the tweet
    // alone.
    if (CEventInt::GetEventFlag(flag)) return GO_ON;
    PlayerLib::SetFlag(flag);
    GameLib::SetTweetMessage(text);
    return GO_ON;
}

bool Cmd_TweetCl(CEventInt& event) {
    const int ending = event.GetCode();
    // Each ending has its own time, so reaching one doesn't block the record of the other; a value
    // other than 0 or 1 records nothing.
    if (ending == 0) RecordClear(GAME::SAVEPRM_CLEAR_TIME1, UTF8::TW_CLEAR_1);
    if (ending == 1) RecordClear(GAME::SAVEPRM_CLEAR_TIME2, UTF8::TW_CLEAR_2);
    return GO_ON;
}

bool Cmd_Dwf_Start(CEventInt& /*event*/) {
    PlayerLib::StartDwarf();
    return GO_ON;
}

}  // namespace EventCommands
