// The instructions beside the arrangement screen. It only reports its two buttons; the game scene acts on them.
#pragma once

#include <utility>

#include "window/CWin_Base.h"

class CWin_Arrange : public CWin_Base {
public:
    enum Line { TEXT_HELP1, TEXT_HELP2, TEXT_HELP3, TEXT_COUNT };
    enum Button { BTN_CLOSE, BTN_HELP, BTN_HELP_PAGE, MAX_BTN };

    void Open();
    void Frame() override;

    // Once for each request.
    bool IsReqClose() { return std::exchange(m_bReqClose, false); }
    // BTN_HELP, once; else -1.
    int GetResult() { return std::exchange(m_nResult, PUSHBUTTON_NONE); }

    // The help picture, over the whole screen.
    void OpenHelp();
    void CloseHelp();

private:
    bool m_bReqClose = false;
    int m_nResult = PUSHBUTTON_NONE;
};
