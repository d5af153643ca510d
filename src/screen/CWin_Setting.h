// The options: window transparency and, on the web, the battle's shortcut marks and the Mac keyboard.
#pragma once

#include "window/CWin_Base.h"

class CWin_Setting : public CWin_Base {
public:
    static constexpr int RES_NONE = 0;  // still open
    static constexpr int RES_CLOSE = 1;
    static constexpr int RES_CONTROL = 2;  // the player asks for the control layouts
    enum Button { BTN_CLOSE, BTN_WIN_ALPHA, BTN_WIN_FILL, BTN_KEY_ON, BTN_KEY_OFF, BTN_CONTROL, BTN_MAC, MAX_BTN };

    void Open();
    void Close() override { Close(RES_CLOSE); }
    // Saves the slot if an option was changed.
    void Close(int result);
    int GetResult() const { return m_nResult; }

    void Frame() override;

private:
    void ApplyRadio(int radio);

    int m_nResult = RES_NONE;
    int m_nRadio = PUSHBUTTON_NONE;  // the one applied last
    bool m_bUpdate = false;          // an option changed
};
