// The shop: buying, selling, and the status window for trying things on. Each trade is followed by a quick save, from
// which the script resumes behind the shop.
#include "app/DefLib.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "event/CEventInt.h"
#include "input/MouseLib.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/CWin_Item.h"
#include "screen/CWin_Status.h"
#include "screen/WinLib.h"

namespace {

// These values are stored with the rows of the top menu and come back from GetDecide.
enum TopRow { TOP_BUY, TOP_SELL, TOP_EQUIP, TOP_EXIT };

// Switches the status window and the character list together: off while a learning list lies over
// them, on again in EndLearning.
void SetUseStatusWindows(bool on) {
    WinLib::SetUseStatus(on);
    WinLib::SetUseChrList(on);
}

}  // namespace

// A routine that stores m_nShopMode directly does so to skip the entry action: its windows are still open.
void CEventInt::StartShopMode(ShopMode mode) {
    // The mode is stored before its entry action runs. From the next call on, ShopFrame polls the
    // windows that the action opened.
    m_nShopMode = mode;
    switch (mode) {
        case SHOPMODE_NONE:
            WinLib::CloseGold();
            WinLib::CloseSelect();
            // Closes the message window only if Cmd_Shop opened it; the flag is then cleared for
            // the next visit.
            if (m_bShopMessage) WinLib::CloseMessage();
            m_bShopMessage = false;
            return;
        case SHOPMODE_TOP: return EnterShopTop();

        case SHOPMODE_BUY:
            // The top menu stays open behind the list and only loses the focus. EnterShopTop gives
            // it back.
            WinLib::SetSelectFocus(false);
            return WinLib::OpenShopList(m_ShopList, GAME::ILW_SHOP, /*modal=*/false);
        // Works on m_nSelectItemNo, which ShopFrame_List stores before it starts this mode.
        case SHOPMODE_BUY_DECIDE: return WinLib::OpenItem(m_nSelectItemNo, CWin_Item::MODE_BUY);
        case SHOPMODE_SELL:
            WinLib::SetSelectFocus(false);
            // Built on each entry, since buying or equipping may have changed what the player
            // owns.
            ItemLib::CreateItemList(m_SellList, GAME::IKF_ALL, /*sell=*/true);
            return WinLib::OpenShopList(m_SellList, GAME::ILW_SELL, /*modal=*/false);
        case SHOPMODE_SELL_DECIDE: return WinLib::OpenItem(m_nSelectItemNo, CWin_Item::MODE_SELL);

        // The top menu is disabled while the status window is up. ShopFrame_Status enables it
        // again on closing, before it returns to the top.
        case SHOPMODE_STATUS: WinLib::SetSelectUse(false); return WinLib::OpenStatus();
        case SHOPMODE_STATUS_EQUIP: return WinLib::OpenEquip(m_nEquipPos);
        case SHOPMODE_STATUS_EQUIP_FULL: return WinLib::CreateModalSlip(UTF8::EQUIP_FULL);
        case SHOPMODE_STATUS_LEARN_ABI: WinLib::OpenAbiList(); return SetUseStatusWindows(false);
        case SHOPMODE_STATUS_LEARN_MAGA: WinLib::OpenMagaList(); return SetUseStatusWindows(false);
        // The pause must be lifted again on the way out, as ShopFrame_Status_Help does.
        case SHOPMODE_STATUS_HELP: WinLib::PauseStatus(true); return WinLib::OpenOverHelp_Status();
    }
}

void CEventInt::ShopFrame() {
    switch (m_nShopMode) {
        case SHOPMODE_NONE: return;
        case SHOPMODE_TOP: return ShopFrame_Top();

        case SHOPMODE_BUY: return ShopFrame_Buy();
        case SHOPMODE_BUY_DECIDE: return ShopFrame_Buy_Decide();
        case SHOPMODE_SELL: return ShopFrame_Sell();
        case SHOPMODE_SELL_DECIDE: return ShopFrame_Sell_Decide();

        case SHOPMODE_STATUS: return ShopFrame_Status();
        case SHOPMODE_STATUS_EQUIP: return ShopFrame_Status_Equip();
        case SHOPMODE_STATUS_EQUIP_FULL: return ShopFrame_Status_Equip_Full();
        case SHOPMODE_STATUS_LEARN_ABI: return ShopFrame_Status_LearnAbi();
        case SHOPMODE_STATUS_LEARN_MAGA: return ShopFrame_Status_LearnMaga();
        case SHOPMODE_STATUS_HELP: return ShopFrame_Status_Help();
    }
}

// Runs on first entry and on each return from a list or the status window. The greeting is
// therefore shown again each time.
void CEventInt::EnterShopTop() {
    WinLib::OpenGold();
    // On a return the menu is still open, so it only needs the focus; building it again would open
    // it twice.
    if (WinLib::IsOpenSelect()) {
        WinLib::SetSelectFocus(true);
    } else {
        m_Select.Clear();
        m_Select.Add(UTF8::SHOP_TOPMENU_BUY, TOP_BUY);
        m_Select.Add(UTF8::SHOP_TOPMENU_SELL, TOP_SELL);
        m_Select.Add(UTF8::SHOP_TOPMENU_EQUIP, TOP_EQUIP);
        m_Select.Add(UTF8::SHOP_TOPMENU_EXIT, TOP_EXIT);
        WinLib::OpenSelect(m_Select, SELECT_XPOS, SELECT_YPOS, m_Select.GetCount(), /*scroll=*/false, /*close=*/false,
                           CTextSprite::SELECT_FONT_SIZE);
    }
    UTF8::ShopMessage(m_nShopKind, GAME::SHOPMESS_HELLO);
}

void CEventInt::ShopFrame_Top() {
    switch (WinLib::GetDecide()) {
        case TOP_BUY: return StartShopMode(SHOPMODE_BUY);
        case TOP_SELL: return StartShopMode(SHOPMODE_SELL);
        case TOP_EQUIP: return StartShopMode(SHOPMODE_STATUS);
        case TOP_EXIT: return StartShopMode(SHOPMODE_NONE);
        // No row has been decided on yet, so the menu stays as it is.
        default: return;
    }
}

// Shared by buying and selling, which differ in the mode that follows a choice. A closed list
// leads back to the top menu.
void CEventInt::ShopFrame_List(ShopMode decideMode) {
    if (WinLib::IsCloseShopList()) return StartShopMode(SHOPMODE_TOP);
    const int item = WinLib::GetShopList();
    if (item == GAME::ITEMNO_NOSELECT) return;
    m_nSelectItemNo = item;
    // Ends the click that chose the row, so that it does not also act on the item window opened
    // next.
    MouseLib::EndClick();
    StartShopMode(decideMode);
}

void CEventInt::ShopFrame_Buy_Decide() {
    const int decision = WinLib::GetItem();
    if (decision == CWin_Item::RES_NONE) return;
    if (decision == CWin_Item::RES_OK) {
        const int count = WinLib::GetItemCount();
        // SubGold both checks and pays: 3 items at 300 need 900 gold. If it refuses, no item is
        // added, no sound is played and nothing is saved, but the item window still closes.
        if (PlayerLib::SubGold(ItemTable::GetGold(m_nSelectItemNo) * count)) {
            ItemLib::Add(m_nSelectItemNo, count);
            DefLib::PlaySound(Def::SE_GOLD);
            // Comes after both the payment and the goods, so that the save never holds one without
            // the other.
            QuickSave(m_nShopQSaveID);
        }
        WinLib::UpdateMyGold();
    }
    WinLib::CloseItem();
    // Entering through StartShopMode would open the list a second time.
    m_nShopMode = SHOPMODE_BUY;
}

// Mirrors the purchase, but has no payment that could fail: 4 items at a selling price of 25 bring
// 100 gold.
void CEventInt::ShopFrame_Sell_Decide() {
    const int decision = WinLib::GetItem();
    if (decision == CWin_Item::RES_NONE) return;
    if (decision == CWin_Item::RES_OK) {
        const int count = WinLib::GetItemCount();
        PlayerLib::AddGold(ItemTable::GetSellGold(m_nSelectItemNo) * count);
        ItemLib::Sub(m_nSelectItemNo, count);
        DefLib::PlaySound(Def::SE_GOLD);
        // The sale may have used up an item, so the rows are made again before the list is used
        // for another choice.
        ItemLib::CreateItemList(m_SellList, GAME::IKF_ALL, /*sell=*/true);
        WinLib::UpdateShopList(m_SellList);
        WinLib::UpdateMyGold();
        // Saved once the gold and the items have both changed.
        QuickSave(m_nShopQSaveID);
    }
    WinLib::CloseItem();
    m_nShopMode = SHOPMODE_SELL;
}

void CEventInt::ShopFrame_Status() {
    // Closing is tested first, so a request made in the same frame is dropped.
    if (WinLib::IsCloseStatus()) {
        WinLib::SetSelectUse(true);
        WinLib::CloseStatus();
        return StartShopMode(SHOPMODE_TOP);
    }
    switch (const int request = WinLib::GetStatusEquip()) {
        case CWin_Status::NO_REQUEST:
        case CWin_Status::BTN_LIMIT: return;
        case CWin_Status::BTN_L_ABI: return StartShopMode(SHOPMODE_STATUS_LEARN_ABI);
        case CWin_Status::BTN_L_MAGA: return StartShopMode(SHOPMODE_STATUS_LEARN_MAGA);
        case CWin_Status::BTN_HELP: return StartShopMode(SHOPMODE_STATUS_HELP);
        // Whatever is not one of the buttons above is the equipment position. It is kept because
        // ShopFrame_Status_Equip passes it on every frame.
        default: m_nEquipPos = request; return StartShopMode(SHOPMODE_STATUS_EQUIP);
    }
}

// Results other than these two leave the mode unchanged, and the equipment list is polled again
// next frame.
void CEventInt::ShopFrame_Status_Equip() {
    const int result = WinLib::EquipFrame(m_nEquipPos);
    if (result == WinLib::EQUIP_CLOSE) m_nShopMode = SHOPMODE_STATUS;
    if (result == WinLib::EQUIP_FULL) StartShopMode(SHOPMODE_STATUS_EQUIP_FULL);
}

void CEventInt::ShopFrame_Status_Equip_Full() {
    // Goes back to the status window, not to the equipment list.
    if (WinLib::IsCloseModalSlip()) m_nShopMode = SHOPMODE_STATUS;
}

void CEventInt::ShopFrame_Status_LearnAbi() {
    // The list of abilities reports with the same MAGA_NONE as the list of magic. Any other result
    // ends the learning.
    if (WinLib::AbiFrame() != WinLib::MAGA_NONE) EndLearning();
}

void CEventInt::ShopFrame_Status_LearnMaga() {
    if (WinLib::MagaFrame() != WinLib::MAGA_NONE) EndLearning();
}

// The status window is still open, so the mode is stored directly and the windows are only enabled
// again.
void CEventInt::EndLearning() {
    m_nShopMode = SHOPMODE_STATUS;
    SetUseStatusWindows(true);
}

void CEventInt::ShopFrame_Status_Help() {
    if (!MouseLib::IsClick()) return;
    WinLib::PauseStatus(false);
    // Uses up the click that dismissed the help; the status window, running again, would otherwise
    // see it too.
    MouseLib::EndClick();
    m_nShopMode = SHOPMODE_STATUS;
    WinLib::CloseOverHelp_Status();
}
