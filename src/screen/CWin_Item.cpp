/*
 * Runs the question of using, buying or selling an item, and keeps the answer for a caller that
 * polls it. WinLib::OpenItem opens the window and, for a trade, sets the range of the quantity
 * from what is held. Frame then records OK or cancel, or else lets the counter move and redraws
 * the total. The window stays open after an answer, so the caller reads GetItem and GetItemCount
 * before it calls CloseItem.
 */
#include "screen/CWin_Item.h"

#include <algorithm>
#include <array>

#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "display/CButtonManage.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

std::u16string GoldLine(std::u16string_view label, int amount) {
    return StrLib::Concat(label, StrLib::NumberSpaceZ(amount, GAME::MAX_GOLD_KETA), UTF8::GOLD);
}

}  // namespace

void CWin_Item::Open(int item, int mode) {
    // clang-format off
    static constexpr std::array LIST_BASE = {
        Layout::TextD(TEXT_USE,   {}, 36,                  COUNTER_YPOS + 24),
        Layout::TextD(TEXT_GOLD,  {}, BESIDE_COUNTER_XPOS, COUNTER_YPOS + 4),
        Layout::TextD(TEXT_TOTAL, {}, BESIDE_COUNTER_XPOS, COUNTER_YPOS + 44),
        Layout::TextD(TEXT_MODE,  {}, OK_LABEL_XPOS,       LABEL_YPOS),
        Layout::TextD(TEXT_NG,    {}, CLOSE_LABEL_XPOS,    LABEL_YPOS),
    };
    // clang-format on

    m_nActMode = mode;
    // A window that is opened again must not report the answer to the previous question.
    m_nDecide = RES_NONE;
    OpenDetail(item, TEXT_COUNT, /*counts=*/mode != MODE_USE);
    SetArrange(LIST_BASE);
    if (mode == MODE_USE) {
        OfferUse();
    } else {
        OfferTrade();
    }
}

// Only a usable item gets an OK button. Equipment and the ItemTable::IsMaga kind get a hint in its
// place, so closing is the way out.
void CWin_Item::OfferUse() {
    constexpr int HINT_FONT_SIZE = 28;
    SetFontSize(TEXT_USE, HINT_FONT_SIZE);
    if (ItemTable::IsUse(m_nItemNo)) {
        CreateOKButton(BTN_OK);
        SetText(TEXT_MODE, UTF8::ITEMACT_USE);
    } else if (ItemTable::IsEquip(m_nItemNo)) {
        SetText(TEXT_USE, UTF8::ITEMUSE_EQUIP);
    } else if (ItemTable::IsMaga(m_nItemNo)) {
        SetText(TEXT_USE, UTF8::ITEMUSE_MAGA);
    }
}

void CWin_Item::OfferTrade() {
    const bool buying = m_nActMode == MODE_BUY;
    CreateOKButton(BTN_OK);
    CreateCounter();
    SetText(TEXT_MODE, buying ? UTF8::ITEMACT_BUY : UTF8::ITEMACT_SELL);
    SetText(TEXT_NG, buying ? UTF8::ITEMACT_NOT_BUY : UTF8::ITEMACT_NOT_SELL);
    SetText(TEXT_GOLD, GoldLine(UTF8::MYGOLD, PlayerLib::GetGold()));
}

// Comes after Open, because drawing the bar needs the mode, the item and the counter that Open has
// set up.
void CWin_Item::SetCountArea(int lowest, int highest) {
    m_nItemCount = m_nMinCount = lowest;
    m_nMaxCount = highest;
    if (m_nActMode != MODE_USE) DrawCountBar();
}

void CWin_Item::Close() {
    m_nDecide = RES_NONE;
    Close_();
}

void CWin_Item::Frame() {
    if (!IsDrawBody()) return;
    if (IsOK(BTN_OK)) {
        m_nDecide = RES_OK;
    } else if (IsCancel(BTN_CLOSE)) {
        m_nDecide = RES_NG;
    } else if (m_nActMode != MODE_USE) {
        // Skipped in a frame that brings a decision, so the quantity stays the one the player saw
        // when answering.
        Count(m_nMinCount, m_nMaxCount);
        DrawCountBar();
    }
}

void CWin_Item::DrawCountBar() {
    const bool buying = m_nActMode == MODE_BUY;
    const int total = m_nItemCount * (buying ? ItemTable::GetGold(m_nItemNo) : ItemTable::GetSellGold(m_nItemNo));
    DrawCounter();
    SetText(TEXT_TOTAL, GoldLine(UTF8::TOTAL, total));
    if (buying) UpdateOkButton(total);
}

// The two refusals look different. Too little gold hides the button and changes the label, while a
// count of 0 costs nothing, passes as affordable and leaves the button visible but disabled.
void CWin_Item::UpdateOkButton(int total) {
    const bool affordable = PlayerLib::GetGold() >= total;
    ShowButton(BTN_OK, affordable);
    // With 99 already in the bag there is nothing to buy, and OK would only ring the till.
    m_Button->SetEnabled(BTN_OK, m_nItemCount > 0);
    SetArrange(std::array{
        affordable ? Layout::TextD(TEXT_MODE, UTF8::ITEMACT_BUY, OK_LABEL_XPOS, LABEL_YPOS)
                   : Layout::TextD(TEXT_MODE, UTF8::ITEMACT_LACK, GetSysBtnXPos(BTN_ALIGN_LEFT), LABEL_YPOS)});
}

namespace WinLib {

void OpenItem(int item, int mode) {
    WindowRules::MakeModal(WindowRules::Reopen(Sys().m_winItem, item, mode));
    if (mode == CWin_Item::MODE_USE) return;
    const int held = ItemLib::GetCount(item);
    // Buying is limited by the room left, selling by the stock. With 97 held and a limit of 99, a
    // purchase runs from 1 to 2; with 99 held both ends become 0.
    const int most = mode == CWin_Item::MODE_BUY ? GAME::MAX_ITEM_IND - held : held;
    SetItemCountArea(std::min(1, most), most);
}

void CloseItem() {
    WindowRules::Close(Sys().m_winItem);
}

int GetItem() {
    // Without a window the answer is a refusal, so a caller waiting for a decision does not wait
    // forever.
    return Sys().m_winItem ? Sys().m_winItem->GetDecide() : CWin_Item::RES_NG;
}

int GetItemCount() {
    return Sys().m_winItem ? Sys().m_winItem->GetItemCount() : 0;
}

void SetItemCountArea(int min, int max) {
    WindowRules::Made(Sys().m_winItem).SetCountArea(min, max);
}

}  // namespace WinLib
