/*
 * Pages through the menu layouts and stores the chosen one on OK. Until then only m_nPageNo
 * changes, starting from the layout in use.
 */
#include "screen/CWin_Control.h"

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "display/CChrPrm.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_WIDTH = 740;
constexpr int WIN_HEIGHT = 380;

}  // namespace

void CWin_Control::Open() {
    static constexpr Layout LIST_BASE[] = {
        Layout::TextD(0, u"OK", 200, 200),
        Layout::Button(BTN_BODY, CChrPrm::PRM_CONTROL_BODY, 0, 0),
        Layout::Button(BTN_OK, CChrPrm::PRM_BTN_OK, 320, 280),
        Layout::Button(BTN_PREV, CChrPrm::PRM_BTN_LEFT, 2, 280),
        Layout::Button(BTN_NEXT, CChrPrm::PRM_BTN_RIGHT, 638, 280),
    };
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER, F_NOCHG_COLOR);
    InitButton(MAX_BTN);
    CreateText(1, ALIGN_LEFT);
    SetArrange(LIST_BASE);
    m_nPageNo = GameLib::GetControl();
    UpdatePage();
}

void CWin_Control::UpdatePage() {
    // The page number picks the picture of the body button, so the pictures must be in the order
    // of the layouts.
    SetButtonChrL(BTN_BODY, m_nPageNo);
}

void CWin_Control::Frame() {
    if (!IsDrawBody()) return;
    if (IsOK(BTN_OK)) {
        GameLib::SetControl(m_nPageNo);
        DefLib::PlaySound(Def::SE_SELECT);
        // Comes after SetControl so that the main menu is refreshed with the new layout already
        // stored.
        WinLib::UpdateMainMenu();
        Close();
        return;
    }
    const int pushed = TakePushButton();
    if (pushed != BTN_PREV && pushed != BTN_NEXT) return;
    // Going back adds MAX_CONTROL - 1 instead of subtracting 1, as the remainder of a negative
    // number would be negative. From page 0, (0 + 2) % 3 gives 2, the last page.
    m_nPageNo = (m_nPageNo + (pushed == BTN_NEXT ? 1 : MAX_CONTROL - 1)) % MAX_CONTROL;
    UpdatePage();
}

namespace WinLib {

void OpenCtrl() {
    WindowRules::OpenIfClosed(Sys().m_winCtrl);
}

void CloseCtrl() {
    WindowRules::Close(Sys().m_winCtrl);
}

bool IsCloseCtrl() {
    return WindowRules::IsClosed(Sys().m_winCtrl);
}

}  // namespace WinLib
