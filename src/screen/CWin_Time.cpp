#include "screen/CWin_Time.h"

#include "base/StrLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

void CWin_Time::Open() {
    DefaultOpenPixel(512, 300, 276, 54, MODE_LT, F_ALWAYS_CTRL);
    CreateText(1, ALIGN_LEFT);
}

void CWin_Time::Frame() {
    if (IsDrawBody()) SetText(0, StrLib::CreateTime(PlayerLib::GetPlayTime()));
}

namespace WinLib {

void OpenTime() {
    WindowRules::OpenIfClosed(Sys().m_winTime);
}

void CloseTime() {
    WindowRules::Close(Sys().m_winTime);
}

}  // namespace WinLib
