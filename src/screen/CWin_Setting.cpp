/*
 * Applies radio choices at once but reads the Mac check box only on closing, and saves at most
 * once, when the window closes after a change. Frame compares the selected radio with m_nRadio to
 * find a new choice and passes it to ApplyRadio; both of its ways out go through Close with a
 * result, which GetResult reports to the caller.
 */
#include "screen/CWin_Setting.h"

#include "app/GameLib.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "display/CButtonManage.h"
#include "display/CChrPrm.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_WIDTH = 740;
constexpr int WIN_HEIGHT = 380;

enum TextLine {
    TEXT_WIN_TITLE,
    TEXT_WIN_ALPHA,
    TEXT_WIN_FILL,
    TEXT_WIN_HELP,
    TEXT_KEY_TITLE,
    TEXT_KEY_ON,
    TEXT_KEY_OFF,
    TEXT_KEY_HELP,
    TEXT_COUNT,
};
enum RadioGroup { GROUP_WINDOW, GROUP_KEY };

constexpr Layout LIST_BASE[] = {
    Layout::TextD(TEXT_WIN_TITLE, UTF8::SYS_SET_WIN_TITLE, 0, 0),
    Layout::TextD(TEXT_WIN_ALPHA, UTF8::SYS_SET_WIN_ALPHA, 50, 50),
    Layout::TextD(TEXT_WIN_FILL, UTF8::SYS_SET_WIN_FILL, 300, 50),
    Layout::TextD(TEXT_WIN_HELP, UTF8::SYS_SET_WIN_HELP, 30, 100),
    Layout::Button(CWin_Setting::BTN_WIN_ALPHA, CChrPrm::PRM_RAD_SETTING, 49, 49),
    Layout::Button(CWin_Setting::BTN_WIN_FILL, CChrPrm::PRM_RAD_SETTING, 299, 49),
    Layout::Button(CWin_Setting::BTN_CONTROL, CChrPrm::PRM_BTN_CONTROL, 0, 300),
    Layout::Button(CWin_Setting::BTN_CLOSE, CChrPrm::PRM_BTN_CLOSE, 633, 6),
};

// Only where there is a keyboard.
constexpr Layout LIST_KEY[] = {
    Layout::TextD(TEXT_KEY_TITLE, UTF8::SYS_SET_KEY_TITLE, 0, 150),
    Layout::TextD(TEXT_KEY_ON, UTF8::SYS_SET_KEY_ON, 50, 200),
    Layout::TextD(TEXT_KEY_OFF, UTF8::SYS_SET_KEY_OFF, 300, 200),
    Layout::TextD(TEXT_KEY_HELP, UTF8::SYS_SET_KEY_HELP, 30, 250),
    Layout::Button(CWin_Setting::BTN_KEY_ON, CChrPrm::PRM_RAD_SETTING, 49, 199),
    Layout::Button(CWin_Setting::BTN_KEY_OFF, CChrPrm::PRM_RAD_SETTING, 299, 199),
    Layout::Button(CWin_Setting::BTN_MAC, CChrPrm::PRM_BTN_APPLE, 640, 290),
};

void SetOption(int option, bool on) {
    if (on) {
        GameLib::SetConfigFlag(option);
    } else {
        GameLib::ResetConfigFlag(option);
    }
}

}  // namespace

void CWin_Setting::Open() {
    // The window object can be opened again, so what the last visit left is cleared.
    m_bUpdate = false;
    m_nResult = RES_NONE;
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER, F_NOCHG_COLOR);
    InitButton(MAX_BTN);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetFontSize(TEXT_WIN_HELP, SMALL_FONT_SIZE);
    SetFontSize(TEXT_KEY_HELP, SMALL_FONT_SIZE);

    SetArrange(LIST_BASE);
    // The two pairs are separate groups, so choosing in one leaves the other alone.
    for (const int radio : {BTN_WIN_ALPHA, BTN_WIN_FILL}) m_Button->SetRadioGroup(radio, GROUP_WINDOW, true);
    m_Button->SelectRadio(GameLib::IsWindowAlpha() ? BTN_WIN_ALPHA : BTN_WIN_FILL);

    if (Def::IsWeb()) {
        SetArrange(LIST_KEY);
        for (const int radio : {BTN_KEY_ON, BTN_KEY_OFF}) m_Button->SetRadioGroup(radio, GROUP_KEY, true);
        m_Button->SelectRadio(GameLib::IsShortcut() ? BTN_KEY_ON : BTN_KEY_OFF);
        if (GameLib::IsMacKeyboard()) m_Button->SetCheck(BTN_MAC);
    }
    // Taken after the stored options are selected, so that Frame does not mistake those selections
    // for the player's.
    m_nRadio = GetSelectRadio();
}

// A call after closing changes nothing, so a RES_CONTROL already given is not overwritten by a
// later RES_CLOSE.
void CWin_Setting::Close(int result) {
    if (IsClose()) return;  // the check box is gone, and would read as unticked
    m_nResult = result;
    const bool mac = m_Button->IsCheck(BTN_MAC);
    // Compared before SetOption overwrites the stored value; afterwards the two would be equal and
    // the change would go unsaved.
    m_bUpdate = m_bUpdate || mac != GameLib::IsMacKeyboard();
    SetOption(GAME::CFG_MAC_KEY, mac);
    if (m_bUpdate) GameLib::Save();
    Close_();
}

void CWin_Setting::Frame() {
    if (!IsDrawBody()) return;
    if (IsCancel(BTN_CLOSE)) {
        Close(RES_CLOSE);
        return;
    }
    // Runs before the control button is tested, so a choice made in the same frame is still saved
    // by Close.
    if (GetSelectRadio() != m_nRadio) ApplyRadio(GetSelectRadio());
    if (GetPushButton() == BTN_CONTROL) Close(RES_CONTROL);
}

void CWin_Setting::ApplyRadio(int radio) {
    m_nRadio = radio;
    m_bUpdate = true;
    // Each pair stands for one flag: the first radio sets it, the second resets it.
    if (radio == BTN_WIN_ALPHA || radio == BTN_WIN_FILL) {
        SetOption(GAME::CFG_WINDOW_ALPHA, radio == BTN_WIN_ALPHA);
        GameLib::UpdateAllWindow();
    } else {
        SetOption(GAME::CFG_SHORTCUT, radio == BTN_KEY_ON);
    }
}

namespace WinLib {

void OpenSetting() {
    WindowRules::OpenIfClosed(Sys().m_winSetting);
}

void CloseSetting() {
    WindowRules::Close(Sys().m_winSetting);
}

bool IsCloseSetting() {
    return WindowRules::IsClosed(Sys().m_winSetting);
}

int GetSettingResult() {
    // With no window made the answer is RES_CLOSE, so a caller waiting for a result does not wait
    // for ever.
    return Sys().m_winSetting ? Sys().m_winSetting->GetResult() : CWin_Setting::RES_CLOSE;
}

}  // namespace WinLib
