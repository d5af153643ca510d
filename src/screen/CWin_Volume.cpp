/*
 * Lays out the volume steps as radio buttons and puts the picked one into force. OpenWindow
 * selects the step now set and remembers it in m_nSelect; Frame compares the selection with that
 * and acts only on a change.
 */
#include "screen/CWin_Volume.h"

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "display/CButtonManage.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_WIDTH = 430;
constexpr int WIN_HEIGHT = 119;

constexpr int BTN_SOUND = CWin_Volume::MAX_VOLUME;
constexpr int BTN_COUNT = BTN_SOUND + 1;
constexpr int STEP_PITCH = 82;

// Step n shows n bars, stacked upwards.
constexpr int VOL_IMG_SIZE = 13;
// Step 4 has bars at 47, 34, 21 and 8, so the top bar of the highest step ends up 8 from the top.
constexpr int LOWEST_BAR_YPOS = 3 * VOL_IMG_SIZE + 8;

}  // namespace

void CWin_Volume::OpenWindow(int x, int y) {
    DefaultOpenPixel(x, y, WIN_WIDTH, WIN_HEIGHT, MODE_LT);
    InitButton(BTN_COUNT);
    for (int step = 0; step < MAX_VOLUME; ++step) {
        DrawBars(*CreateButton(step, CChrPrm::PRM_VOL_RADIO, 13 + STEP_PITCH * step, 32), step);
    }
    CreateButton(BTN_SOUND, CChrPrm::PRM_FONT_SOUND, 2, 4);
    // Remembering the current step here keeps the first Frame from taking it for a new choice and
    // playing the sound.
    m_nSelect = GameLib::GetSysVolume();
    m_Button->SelectRadio(m_nSelect);
}

void CWin_Volume::DrawBars(CChrWork& radio, int count) {
    constexpr int WIDTH = Def::VOLUME_BUTTON_SIZE / 2;
    radio.EnableBitmap(WIDTH, WIDTH + 8, 6, 6);
    radio.SetBitmapScale(Def::DISPLAY_SCALE);
    for (int bar = 0; bar < count; ++bar) {
        radio.WriteBitmap(Def::IMG_SOUND_VOLUME, 0, 0, LOWEST_BAR_YPOS - VOL_IMG_SIZE * bar, CDrawDisplay::F_TOPLEFT);
    }
}

void CWin_Volume::Frame() {
    if (!IsDrawBody() || GetSelectRadio() == m_nSelect) return;
    m_nSelect = GetSelectRadio();
    GameLib::SetSysVolume(m_nSelect);
    DefLib::PlaySound(Def::SE_SELECT);  // heard at the new level
}

namespace WinLib {

void OpenVolume(int x, int y) {
    WindowRules::OpenIfClosed(Sys().m_winVol, x, y);
}

void CloseVolume() {
    WindowRules::Close(Sys().m_winVol);
}

bool IsOpenVolume() {
    return WindowRules::IsOpen(Sys().m_winVol);
}

}  // namespace WinLib
