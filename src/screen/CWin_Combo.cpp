/*
 * Compares the best combo with the record in the save, and on a new record shows and grants the
 * prizes lying between the two. The record is raised after the prizes, and the quick save comes
 * last so that it holds both. Opening the window does all of this at once; there is no later step
 * to confirm.
 */
#include "screen/CWin_Combo.h"

#include <array>

#include "app/GameLib.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/Item.h"
#include "data/ItemTable.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_WIDTH = 600;
constexpr int WIN_HEIGHT = 300;

struct Prize {
    int hits;
    int item;
};
// The window has five lines for prizes, and one record can win them all, so a longer table needs
// more lines in the Line enum and in LIST_BASE.
constexpr std::array<Prize, 5> PRICE_TABLE = {{
    {5, Item::AP_BAG_S},
    {10, Item::DESPAIR},
    {15, Item::PARALYSIS_STONE},
    {25, Item::SUIKA_MAGA},
    {35, Item::DRAGON_KING_EYE},
}};

// clang-format off
constexpr std::array LIST_BASE = {
    Layout::Text(CWin_Combo::TEXT_COMBO,          {}, 0, 0),
    Layout::Text(CWin_Combo::TEXT_RECORD,         {}, 1, 2),
    Layout::Text(CWin_Combo::TEXT_ITEM_START,     {}, 1, 4),
    Layout::Text(CWin_Combo::TEXT_ITEM_START + 1, {}, 9, 4),
    Layout::Text(CWin_Combo::TEXT_ITEM_START + 2, {}, 1, 5),
    Layout::Text(CWin_Combo::TEXT_ITEM_START + 3, {}, 9, 5),
    Layout::Text(CWin_Combo::TEXT_ITEM_START + 4, {}, 1, 6),
};
// clang-format on

std::u16string FullWidth(int number) {
    return StrLib::Zenkaku(StrLib::Number(number));
}

}  // namespace

void CWin_Combo::OpenWindow() {
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetArrange(LIST_BASE);
    CreateList();
}

void CWin_Combo::CreateList() {
    const int best = Sys().m_nMaxCombo;
    SetText(TEXT_COMBO, StrLib::Concat(UTF8::COMBO_COUNT, FullWidth(best)));
    // Equalling the record pays nothing.
    if (const int record = PlayerLib::GetPrm(GAME::SAVEPRM_COMBO); best > record) SetRecord(best, record);
    GameLib::BattleQuickSave(true, false);
}

void CWin_Combo::SetRecord(int best, int oldRecord) {
    SetText(TEXT_RECORD, UTF8::COMBO_RECORD);
    if (best >= GAME::PUNCH_TWEET_HIT) {
        GameLib::SetTweetMessage(StrLib::Concat(UTF8::TW_COMBO_1, FullWidth(best), UTF8::TW_COMBO_2));
    }
    int line = TEXT_ITEM_START;
    for (const Prize& prize : PRICE_TABLE) {
        // Pays above the old record up to and including the new one. From 10 to 25 hits, the
        // prizes for 15 and 25 are paid, but the one for 10 is not paid again.
        if (prize.hits <= oldRecord || prize.hits > best) continue;
        ItemLib::Add(prize.item, 1);
        SetText(line++, ItemTable::GetName(prize.item));
    }
    // This is what keeps the same prizes from being paid at the next opening.
    PlayerLib::SetPrm(GAME::SAVEPRM_COMBO, best);
}

void WinLib::OpenCombo() {
    WindowRules::OpenIfClosed(Sys().m_winCombo);
}

void WinLib::CloseCombo() {
    WindowRules::Close(Sys().m_winCombo);
}
