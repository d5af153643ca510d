// The status menu, and the modes in which the status window's requests are carried out.
#include "base/GAME.h"
#include "field/CScena_MainMenu.h"
#include "input/MouseLib.h"
#include "screen/CWin_Status.h"
#include "screen/WinLib.h"
#include "window/CWin_Select.h"

namespace {

// Runs the status menu and hands the status window's requests to modes of their own. Frame_Status
// turns a row into a mode, and Frame_Status_Status does the same for the window's buttons. The
// modes for equipment, learning and help lie over the open status window and return by assigning
// m_nMode, since StartMode would open that window again. OpenMenuList and LeaveMenu are a pair
// shared with the other menus: the first disables the menu buttons, the second enables them.
void CloseStatusList() {
    WinLib::CloseGold();
    WinLib::CloseTime();
    WinLib::CloseSelect();
}

}  // namespace

void CScena_MainMenu::OpenMenuList(const CSelObject& list) {
    SetUseMenu(false);
    // The window is as many lines high as the list has rows, so it needs no scrolling.
    WinLib::OpenSelect(list, MENU_TOP_XPOS, MENU_TOP_YPOS, list.GetCount(), /*scroll=*/false, /*close=*/true,
                       CTextSprite::SELECT_FONT_SIZE);
}

void CScena_MainMenu::LeaveMenu() {
    SetUseMenu(true);
    // Assigned directly, so EnterMode does not run its CloseConfirm for the field.
    m_nMode = MODE_FIELD;
}

void CScena_MainMenu::OpenStatusList() {
    MouseLib::EndPush();
    WinLib::OpenGold();
    WinLib::OpenTime();
    OpenMenuList(m_SelStatus);
}

void CScena_MainMenu::Frame_Status() {
    if (WinLib::IsCloseSelect()) {
        CloseStatusList();
        return LeaveMenu();
    }
    const int row = WinLib::GetDecide();
    if (row == CWin_Select::NO_SELECT) return;
    // Every row leads to a screen of its own, so the list, gold and time windows go before the
    // next mode opens.
    CloseStatusList();
    switch (row) {
        case SEL_STATUS_STATUS: return StartMode(MODE_STATUS_STATUS);
        case SEL_STATUS_ARRANGE: return StartMode(MODE_STATUS_ARRANGE);
        default: return StartMode(MODE_STATUS_MONSTER);
    }
}

void CScena_MainMenu::Frame_Status_Status() {
    if (WinLib::IsCloseStatus()) {
        WinLib::CloseStatus();
        return LeaveMenu();
    }
    switch (const int request = WinLib::GetStatusEquip()) {
        case CWin_Status::NO_REQUEST:
        case CWin_Status::BTN_LIMIT: return;
        case CWin_Status::BTN_L_ABI: return StartMode(MODE_STATUS_LEARN_ABI);
        case CWin_Status::BTN_L_MAGA: return StartMode(MODE_STATUS_LEARN_MAGA);
        case CWin_Status::BTN_HELP: return StartMode(MODE_STATUS_HELP);
        // Whatever is not a button is taken as the equipment position, kept for EnterMode and
        // Frame_Status_Equip. A new button needs a case above, or it would land here.
        default: m_nEquipPos = request; return StartMode(MODE_STATUS_EQUIP);
    }
}

void CScena_MainMenu::Frame_Status_Equip() {
    const int result = WinLib::EquipFrame(m_nEquipPos);
    if (result == WinLib::EQUIP_CLOSE) m_nMode = MODE_STATUS_STATUS;
    if (result == WinLib::EQUIP_FULL) StartMode(MODE_STATUS_EQUIP_FULL);
}

void CScena_MainMenu::Frame_Status_Equip_Full() {
    // Goes back to the status window, not to the equipment list that was full.
    if (WinLib::IsCloseModalSlip()) m_nMode = MODE_STATUS_STATUS;
}

void CScena_MainMenu::Frame_Status_LearnAbi() {
    if (WinLib::AbiFrame() != WinLib::MAGA_NONE) EndLearning();
}

void CScena_MainMenu::Frame_Status_LearnMaga() {
    if (WinLib::MagaFrame() != WinLib::MAGA_NONE) EndLearning();
}

// Undoes the lock set on entering either learning mode; without it the status window and the
// character list would stay disabled.
void CScena_MainMenu::EndLearning() {
    m_nMode = MODE_STATUS_STATUS;
    WinLib::SetUseStatus(true);
    WinLib::SetUseChrList(true);
}

void CScena_MainMenu::Frame_Status_Help() {
    if (!MouseLib::IsClick()) return;
    WinLib::PauseStatus(false);
    MouseLib::EndClick();
    // StartMode stored the mode that asked for help, and no other StartMode has run since.
    m_nMode = m_nOldMode;
    WinLib::CloseOverHelp_Status();
}

void CScena_MainMenu::Frame_Status_Monster() {
    if (WinLib::IsCloseZukan()) LeaveMenu();
}
