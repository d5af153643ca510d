// Synthesis: the list of recipes, the window of one recipe, and the notice that hands the products over.
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/GAME.h"
#include "data/ItemTable.h"
#include "data/QSaveTable.h"
#include "event/CEventInt.h"
#include "input/MouseLib.h"
#include "screen/CWin_Comp.h"
#include "screen/WinLib.h"

// Stores the mode and carries out its entry action; CompFrame then polls the windows for that mode
// frame by frame. The recipe list stays open from COMPMODE_TOP until COMPMODE_NONE closes it.
void CEventInt::StartCompMode(CompMode mode) {
    m_nCompMode = mode;
    switch (mode) {
        case COMPMODE_NONE: return WinLib::CloseShopList();
        case COMPMODE_TOP:
            CreateCompList();
            WinLib::OpenShopList(m_ShopList, GAME::ILW_COMP, /*modal=*/false);
            // COMPMODE_TOP passes on at once, because CompFrame does nothing in it. The list has
            // just been opened, so the entry action of COMPMODE_LIST is not needed.
            m_nCompMode = COMPMODE_LIST;
            return;
        case COMPMODE_LIST: return WinLib::SetShopListUse(true);
        // Locks the list behind the recipe's window; entering COMPMODE_LIST unlocks it.
        // m_nSelectItemNo must be set before this mode starts.
        case COMPMODE_COMP: WinLib::SetShopListUse(false); return WinLib::OpenComp(m_nSelectItemNo);
        case COMPMODE_COMP_DECIDE:
            MouseLib::EndClick();
            WinLib::CloseComp();
            WinLib::OpenCompItem(m_nSelectItemNo, WinLib::GetCompCount());
            DefLib::PlaySound(Def::SE_GETITEM);
            // Saved last, after the notice has handed the products over, so that the save includes
            // them.
            return QuickSave(QSaveTable::COMP_);
    }
}

// Each row carries its product's item number, which is what GetShopList gives back in
// CompFrame_List.
void CEventInt::CreateCompList() {
    m_ShopList.Clear();
    for (const ItemTable::Recipe& recipe : ItemTable::CreateCompList()) {
        m_ShopList.Add(ItemTable::GetName_Comp(recipe.product), recipe.product);
    }
}

void CEventInt::CompFrame() {
    switch (m_nCompMode) {
        case COMPMODE_NONE:
        case COMPMODE_TOP: return;
        case COMPMODE_LIST: return CompFrame_List();
        case COMPMODE_COMP: return CompFrame_Comp();
        case COMPMODE_COMP_DECIDE: return CompFrame_CompDecide();
    }
}

void CEventInt::CompFrame_List() {
    if (WinLib::IsCloseShopList()) return StartCompMode(COMPMODE_NONE);
    const int product = WinLib::GetShopList();
    // Nothing has been chosen yet, so the list is polled again next frame.
    if (product == GAME::ITEMNO_NOSELECT) return;
    m_nSelectItemNo = product;
    StartCompMode(COMPMODE_COMP);
}

void CEventInt::CompFrame_Comp() {
    switch (WinLib::GetCompResult()) {
        case CWin_Comp::RES_OK: return StartCompMode(COMPMODE_COMP_DECIDE);
        case CWin_Comp::RES_CLOSE: WinLib::CloseComp(); return StartCompMode(COMPMODE_LIST);
        default: return;
    }
}

// The list is rebuilt and updated while it is still locked, so no choice can be made from the rows
// of before the synthesis.
void CEventInt::CompFrame_CompDecide() {
    if (!GameLib::KeyWait()) return;
    MouseLib::EndClick();
    WinLib::CloseCompItem();
    CreateCompList();
    WinLib::UpdateShopList(m_ShopList);
    StartCompMode(COMPMODE_LIST);
}
