/*
 * Shows four category buttons and passes on which one was pushed. Frame stores the push in
 * m_nResult, where it waits until GetItemMenu collects it, so the caller need not poll in the same
 * frame.
 */
#include "screen/CWin_ItemMenu.h"

#include <utility>

#include "display/CChrPrm.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_XPOS = 676;
constexpr int WIN_YPOS = 12;
constexpr int WIN_WIDTH = 112;
constexpr int WIN_HEIGHT = 384;

}  // namespace

void CWin_ItemMenu::Open() {
    static constexpr Layout LIST_BASE[] = {
        Layout::Button(BTN_USE, CChrPrm::PRM_BTN_ITEM, 6, 6),
        Layout::Button(BTN_WEAPON, CChrPrm::PRM_BTN_SWORD, 6, 97),
        Layout::Button(BTN_MATERIAL, CChrPrm::PRM_BTN_MAGA, 6, 188),
        Layout::Button(BTN_IMPORTANT, CChrPrm::PRM_BTN_CROWN, 6, 279),
    };
    // Drops a push left uncollected from an earlier opening.
    m_nResult = PUSHBUTTON_NONE;
    DefaultOpenPixel(WIN_XPOS, WIN_YPOS, WIN_WIDTH, WIN_HEIGHT, MODE_LT, F_NOCHG_COLOR);
    InitButton(MAX_BTN);
    SetArrange(LIST_BASE);
}

int CWin_ItemMenu::GetResult() {
    // Reading empties the store, so one push is acted on once.
    return std::exchange(m_nResult, PUSHBUTTON_NONE);
}

void CWin_ItemMenu::Frame() {
    // A second push before the first is collected replaces it.
    if (IsDrawBody() && GetPushButton() != PUSHBUTTON_NONE) m_nResult = TakePushButton();
}

namespace WinLib {

void OpenItemMenu() {
    WindowRules::Reopen(Sys().m_winItemMenu);
}

void CloseItemMenu() {
    WindowRules::Close(Sys().m_winItemMenu);
}

int GetItemMenu() {
    return Sys().m_winItemMenu ? Sys().m_winItemMenu->GetResult() : CWin_Base::PUSHBUTTON_NONE;
}

}  // namespace WinLib
