// Holds the close button of the save-select screen.
#pragma once

#include "window/CWin_Base.h"

class CWin_SaveMenu : public CWin_Base {
public:
    enum Button { BTN_CLOSE, BTN_COUNT };

    void OpenWindow();
    // BTN_CLOSE, once; else -1.
    int GetResult() { return TakePushButton(); }
};
