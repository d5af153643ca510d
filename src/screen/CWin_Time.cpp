/*
 * Opens a one-line window at a fixed place and, in each frame in which its body is drawn, writes
 * the player's current play time into that line, so no time is stored here.
 */
#include "screen/CWin_Time.h"

#include "base/StrLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_XPOS = 512;
constexpr int WIN_YPOS = 300;
constexpr int WIN_WIDTH = 276;
constexpr int WIN_HEIGHT = 54;

}  // namespace

void CWin_Time::Open() {
    DefaultOpenPixel(WIN_XPOS, WIN_YPOS, WIN_WIDTH, WIN_HEIGHT, MODE_LT, F_ALWAYS_CTRL);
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
