/*
 * Copies the game's debug texts into a frameless window each time it is drawn. It opens hidden and
 * appears through SetShowDebug.
 */
#include "screen/CWin_Debug.h"

#include "app/GameLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_XPOS = 8;
constexpr int WIN_YPOS = 8;
constexpr int WIN_WIDTH = 800;
constexpr int WIN_HEIGHT = 400;

}  // namespace

void CWin_Debug::Open() {
    DefaultOpenPixel(WIN_XPOS, WIN_YPOS, WIN_WIDTH, WIN_HEIGHT, MODE_LT, F_NO_FRAME | F_NOCHG_COLOR);
    CreateText(Def::DEBUG_TEXT_COUNT, ALIGN_LEFT);
}

void CWin_Debug::UpdateText() {
    // Only these lines are refreshed; 6 to 9 are left as they are. The highest number must stay
    // below DEBUG_TEXT_COUNT.
    for (const int line : {0, 1, 2, 3, 4, 5, 10, 11}) SetText(line, GameLib::GetDebugText(line));
}

void CWin_Debug::Frame() {
    if (IsDrawBody()) UpdateText();
}

namespace WinLib {

void OpenDebug() {
    WindowRules::OpenIfClosed(Sys().m_winDebug);
    SetShowDebug(false);
}

void SetShowDebug(bool show) {
    if (Sys().m_winDebug) Sys().m_winDebug->SetShow(show);
}

void DebugStopError(std::u16string_view text) {
    if (Sys().m_winDebug) Sys().m_winDebug->StopMessage(text);
}

}  // namespace WinLib
