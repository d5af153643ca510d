#include "screen/CWin_Debug.h"

#include "app/GameLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

void CWin_Debug::Open() {
    DefaultOpenPixel(8, 8, 800, 400, MODE_LT, F_NO_FRAME | F_NOCHG_COLOR);
    CreateText(Def::DEBUG_TEXT_COUNT, ALIGN_LEFT);
}

void CWin_Debug::UpdateText() {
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
