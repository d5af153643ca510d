// The second list window, which shows every list of items, equipment, abilities and jewels.
#include <array>

#include "base/CSelObject.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"
#include "window/CWin_Select.h"

namespace WinLib {
namespace {

// What differs between the kinds: left edge, width in cells, and whether the player's gold is
// shown.
struct ListShape {
    int x = 0;
    int cells = 0;
    bool gold = false;
};

// By GAME::ILW_ kind.
constexpr std::array<ListShape, 7> ITEM_LIST_TABLE{{
    {.x = 12, .cells = 11, .gold = true},  // goods to buy
    {.x = 12, .cells = 10},                // equipment
    {.x = 12, .cells = 11},                // abilities
    {.x = 12, .cells = 9},                 // jewels
    {.x = 12, .cells = 11, .gold = true},  // goods to sell
    {.x = 12, .cells = 9},                 // recipes
    {.x = 12, .cells = 9},                 // the bag
}};

// Indices of the list's additional texts. GOLD_LINES is their count, 2, which OpenShopList
// reserves for every kind.
enum GoldLine { GOLD_LABEL, GOLD_AMOUNT, GOLD_LINES };

// On the screen: the bottom right of the widest list on a phone.
constexpr int GOLD_XPOS = 460;
constexpr int GOLD_YPOS = 340;
constexpr int GOLD_FONT_SIZE = CTextSprite::SMALL_FONT_SIZE;

}  // namespace

void OpenShopList(const CSelObject& list, int kind, bool modal) {
    // Not range-checked: a kind must be 0 to 6, in the order of the table.
    const ListShape& shape = ITEM_LIST_TABLE[kind];
    const bool web = Def::IsWeb();
    const int rows = web ? GAME::ITEMWIN_HCOUNT_WEB : GAME::ITEMWIN_HCOUNT;
    const int fontSize = web ? CTextSprite::SELECT_FONT_SIZE_WEB : CTextSprite::SELECT_FONT_SIZE;

    // The labels are kept in a copy, because the window reports a row number and GetShopList needs
    // the label behind it, even after the caller's list has changed.
    WindowRules::Made(Sys().m_pItemList) = list;
    CWin_Select& window = WindowRules::Restart(Sys().m_winItemList, list, shape.x, GAME::ITEMWIN_YPOS, rows,
                                               /*scroll=*/true, /*close=*/true, shape.cells, fontSize, GOLD_LINES);
    if (modal) WindowRules::MakeModal(window);
    // Done after the window has opened, since the texts belong to it. The web layout shows no
    // gold.
    if (shape.gold && !web) UpdateMyGold();
}

void UpdateShopList(const CSelObject& list) {
    // Before the first opening there is no copy to update either. Below, copy and window change
    // together, or a chosen row could yield the label of another item.
    if (!Sys().m_winItemList) return;
    *Sys().m_pItemList = list;
    Sys().m_winItemList->UpdateList(list);
}

int GetShopList() {
    // Reading clears the decision, so the row is read once and turned into its label here. With
    // labels 12, 40 and 7, row 1 gives 40.
    const int row = Sys().m_winItemList ? Sys().m_winItemList->GetDecide() : CWin_Select::NO_SELECT;
    return row == CWin_Select::NO_SELECT ? GAME::ITEMNO_NOSELECT : Sys().m_pItemList->GetLabel(row);
}

void CloseShopList() {
    WindowRules::Close(Sys().m_winItemList);
}

void DeleteShopList() {
    // Takes the list away without the closing animation that CloseShopList leaves to the window.
    if (Sys().m_winItemList) Sys().m_winItemList->Delete();
}

bool IsCloseShopList() {
    return WindowRules::IsClosed(Sys().m_winItemList);
}

void SetShopListUse(bool on) {
    CWin_Select* window = Sys().m_winItemList.get();
    if (!window) return;
    window->SetUse(on);
    if (on) {
        window->SetFocus();
    } else {
        // Here the list gives up the focus too, unlike WinLib::SetFocus, which in the off case
        // just sets a flag.
        window->ResetFocus();
    }
}

// The amount is read at the time of the call, so call it again when the gold changes. It does not
// check the kind of list; OpenShopList does that.
void UpdateMyGold() {
    CWin_Select* window = Sys().m_winItemList.get();
    if (!window) return;
    window->SetAddText(UTF8::MYGOLD, GOLD_LABEL, GOLD_XPOS, GOLD_YPOS, GOLD_FONT_SIZE);
    // One font size to the right of the label and one below it: at size 20 the amount stands at
    // 480, 360.
    window->SetAddText(UTF8::GetGold(), GOLD_AMOUNT, GOLD_XPOS + GOLD_FONT_SIZE, GOLD_YPOS + GOLD_FONT_SIZE,
                       GOLD_FONT_SIZE);
}

}  // namespace WinLib
