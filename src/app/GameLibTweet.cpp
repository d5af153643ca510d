/*
 * Builds the text of a tweet and sends it. The setters leave a text in the current slot, where it
 * waits until TweetMessage, called in the main or staff roll scene, takes it out. Other scenes
 * send the title text, which touches no slot. Both ways end in TweetMessage_.
 */
#include "app/GameLibTweet.h"

#include <utility>

#include "app/DefLib.h"
#include "app/GameLibSave.h"
#include "app/Main.h"
#include "base/Def.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/ItemTable.h"
#include "platform/Browser.h"
#include "platform/Codec.h"
#include "platform/Machine.h"
#include "player/PlayerLib.h"

namespace GameLib {

void SetTweetMessage(std::u16string_view text) {
    // The limit counts UTF-16 units; a shorter text is kept whole.
    PlayerLib::GetSaveData().m_strTweet = text.substr(0, GAME::SAVE_TWEET_LENGTH);
}

void SetTweet_Item(int item) {
    SetTweetMessage(StrLib::Concat(UTF8::TW_ITEM_1, ItemTable::GetName(item), UTF8::TW_ITEM_2));
}

void SetTweet_Comp(int item) {
    SetTweetMessage(StrLib::Concat(UTF8::TW_COMP_1, ItemTable::GetName(item), UTF8::TW_COMP_2));
}

void TweetMessage() {
    const int scene = DefLib::GetScenaID();
    if (scene == Def::SCENA_MAINMENU || scene == Def::SCENA_STAFFROLL) {
        TweetMessage_Game();
    } else {
        TweetMessage_Title();
    }
}

void TweetMessage_Game() {
    CUserData& slot = PlayerLib::GetSaveData();
    // Taking the text empties the slot before Save runs, so the same deed cannot be counted again,
    // even after a reload of that save. The level text used in its place earns nothing.
    std::u16string text = std::exchange(slot.m_strTweet, {});
    if (text.empty()) {
        text = StrLib::Concat(UTF8::TW_DEF_1, StrLib::Number(slot.GetLevel()), UTF8::TW_DEF_2);
    } else {
        PlayerLib::IncTweetCount();
        PlayerLib::SetTweetItem();
    }
    Save();
    TweetMessage_(text);
}

void TweetMessage_Title() {
    TweetMessage_(UTF8::TW_TITLE);
}

void TweetMessage_(std::u16string_view text) {
    const std::u16string page = platform::FromUtf8(Sys().m_Machine.addresses.gamePage);
    DefLib::SendTwitter(StrLib::Concat(UTF8::TW_HEAD, text, UTF8::TW_FOOT_1, page, UTF8::TW_FOOT_2));
}

}  // namespace GameLib
