// Who made the game and whose material it uses. A section with an address opens it in the browser.
#pragma once

#include "window/CWin_Base.h"

class CWin_Credit : public CWin_Base {
public:
    enum Button { BTN_CLOSE, BTN_CREATOR, BTN_FONT, BTN_BG, BTN_SOUND, BTN_CREDIT, BTN_COUNT };

    void OpenWindow();
    void Frame() override;
};
