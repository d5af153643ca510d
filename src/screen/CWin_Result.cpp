/*
 * Opening the window pays out the battle's winnings and shows them in the same pass. CreateList
 * walks the living party members, has Reward pay and draw each one, then adds the gold and up to
 * two drops, and saves last. Every OpenWindow call pays again, so it must run once for a battle.
 */
#include "screen/CWin_Result.h"

#include <array>
#include <cstdint>

#include "app/GameLib.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "battle/BattleLib.h"
#include "data/ItemTable.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_WIDTH = 720;
constexpr int WIN_HEIGHT = 390;
constexpr int COLUMNS = 3;

constexpr std::array LIST_BASE = {
    Layout::Button(CWin_Result::BTN_TITLE, CChrPrm::PRM_H1_RESULT, 203, 8),
    Layout::TextD(CWin_Result::TEXT_GOLD, u"", 50, 330),
};

// The product is taken in 64 bits: 30,000,000 at 150 percent is 4,500,000,000 on the way, past a
// 32-bit int, and 45,000,000 after the division. Fractions are cut off, so 15 at 150 percent gives
// 22.
int Percent(int amount, int percent) {
    return static_cast<int>(std::int64_t{amount} * percent / 100);
}

}  // namespace

void CWin_Result::OpenWindow() {
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    InitButton(BTN_COUNT);
    SetArrange(LIST_BASE);
    CreateList();
}

void CWin_Result::CreateList() {
    PlayerLib::StartParty();
    // The place counts the members returned, not party slots, so a skipped member leaves no gap in
    // the grid.
    for (int place = 0; CPObj_Mons* member = PlayerLib::NextPartyAlive(); ++place) Reward(*member, place);

    const int gold = Percent(BattleLib::GetAcqGold(), BattleLib::GetGoldRatio());
    PlayerLib::AddGold(gold);
    SetText(TEXT_GOLD, StrLib::Number(gold) + u"G");

    // The first drop is granted last, so it is the one to be tweeted.
    const auto [first, second] = BattleLib::GetAcqItem();
    GetItem(second, TEXT_ITEM2, 340);
    // A first drop alone sits at 330, level with the gold; a pair takes 300 and 340.
    GetItem(first, TEXT_ITEM1, second != GAME::ITEMNO_NONE ? 300 : 330);

    // Comes after the last grant, so that the save holds them all.
    GameLib::BattleQuickSave(true, false);
}

void CWin_Result::Reward(CPObj_Mons& member, int place) {
    const int exp = Percent(BattleLib::GetAcqExp(), member.GetExpRatio());
    const bool levelUp = member.AddExp(exp);
    const int ap = GameLib::CalcGetAP(Percent(BattleLib::GetAcqAP(), member.GetAPRatio()));
    member.AddAP(ap);

    const std::u16string expText =
        StrLib::Concat(u"Exp:", StrLib::NumberSpaceH(exp, 5), levelUp ? UTF8::LEVEL_UP : u"");
    const std::u16string apText = u"AP:" + StrLib::NumberSpaceH(ap, 6);
    // Place 4 is column 1 of row 1, so x is 230 and y is 80, and its icon goes to 240, 154.
    const int x = 230 * (place % COLUMNS);
    const int y = 80 * (place / COLUMNS);
    SetArrange(std::array{
        Layout::Button(BTN_LIST_START + place, CChrPrm::PRM_BMPAREA, x + 10, y + 74),
        Layout::TextD(TEXT_EXP_START + place, expText, x + 60, y + 70),
        Layout::TextD(TEXT_AP_START + place, apText, x + 60, y + 100),
    });
    if (CChrWork* icon = GetButton(BTN_LIST_START + place)) {
        icon->EnableBitmap(Def::IMG_PARTY_ICON_SIZE, Def::IMG_PARTY_ICON_SIZE);
        icon->WriteBitmap(Def::IMG_PARTY_ICON, member.GetIconNo(), 0, 0, CDrawDisplay::F_TOPLEFT);
    }
}

void CWin_Result::GetItem(int item, int line, int y) {
    if (item == GAME::ITEMNO_NONE) return;
    SetArrange(std::array{Layout::TextD(line, ItemTable::GetName(item), 360, y)});
    ItemLib::Add(item, 1);
    if (ItemTable::IsTweet(item)) GameLib::SetTweet_Item(item);
}

void WinLib::OpenResult() {
    WindowRules::OpenIfClosed(Sys().m_winResult);
}

void WinLib::CloseResult() {
    WindowRules::Close(Sys().m_winResult);
}
