/*
 * Runs the small help window of the arrange screen, with a help button and a close button. The
 * window only records what was pressed: Frame sets a close request or a result, and the caller
 * polls these through WinLib and acts on them. Closing therefore takes a call of CloseArrange, and
 * the help page is opened and removed by the caller too.
 */
#include "screen/CWin_Arrange.h"

#include <array>

#include "base/UTF8.h"
#include "display/CChrPrm.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WINDOW_XPOS = 16;
constexpr int WINDOW_YPOS = 160;
constexpr int WINDOW_WIDTH = 360;
constexpr int WINDOW_HEIGHT = 240;

constexpr std::array LIST_BASE = {
    Layout::Text(CWin_Arrange::TEXT_HELP1, UTF8::ARRANGE_HELP1, 0, 0),
    Layout::Text(CWin_Arrange::TEXT_HELP2, UTF8::ARRANGE_HELP2, 0, 0.8),
    Layout::Text(CWin_Arrange::TEXT_HELP3, UTF8::ARRANGE_HELP3, 0, 1.6),
};

}  // namespace

void CWin_Arrange::Open() {
    // Clears the answers of an earlier use, which the polling functions would otherwise report at
    // once.
    m_bReqClose = false;
    m_nResult = PUSHBUTTON_NONE;
    DefaultOpenPixel(WINDOW_XPOS, WINDOW_YPOS, WINDOW_WIDTH, WINDOW_HEIGHT, MODE_LT, F_NOCHG_COLOR | F_ENDCLICK);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    for (int line = 0; line < TEXT_COUNT; ++line) SetFontSize(line, SMALL_FONT_SIZE);
    SetArrange(LIST_BASE);
    InitButton(MAX_BTN);
    CreateButton(BTN_HELP, CChrPrm::PRM_BTN_HELP, GetSysBtnXPos(BTN_ALIGN_LEFT), GetSysBtnYPos());
    CreateButton(BTN_CLOSE, CChrPrm::PRM_BTN_CLOSE, GetSysBtnXPos(BTN_ALIGN_RIGHT), GetSysBtnYPos());
}

void CWin_Arrange::Frame() {
    if (!IsDrawBody()) return;
    // Cancelling goes first, so a frame that closes does not also report the help button.
    if (IsCancel(BTN_CLOSE)) {
        m_bReqClose = true;
    } else if (TakePushButton() == BTN_HELP) {
        m_nResult = BTN_HELP;
    }
}

void CWin_Arrange::OpenHelp() {
    // The page is a button itself. The negative offsets cancel the body's own position, so it
    // starts at the corner of the screen.
    CreateButton(BTN_HELP_PAGE, CChrPrm::PRM_HELP_ARRANGE, -GetBodyXPos(), -GetBodyYPos());
}

void CWin_Arrange::CloseHelp() {
    DeleteButton(BTN_HELP_PAGE);
}

namespace WinLib {

void OpenArrange() {
    WindowRules::OpenIfClosed(Sys().m_winArrange);
}

void CloseArrange() {
    WindowRules::Close(Sys().m_winArrange);
}

bool IsCloseArrange() {
    // A window that does not exist counts as closed, so a caller waiting for the end does not
    // hang.
    return !Sys().m_winArrange || Sys().m_winArrange->IsReqClose();
}

bool IsHelpArrange() {
    return Sys().m_winArrange && Sys().m_winArrange->GetResult() == CWin_Arrange::BTN_HELP;
}

void PauseArrange(bool pause) {
    if (Sys().m_winArrange) Sys().m_winArrange->SetPause(pause);
}

void OpenOverHelp_Arrange() {
    if (Sys().m_winArrange) Sys().m_winArrange->OpenHelp();
}

void CloseOverHelp_Arrange() {
    if (Sys().m_winArrange) Sys().m_winArrange->CloseHelp();
}

}  // namespace WinLib
