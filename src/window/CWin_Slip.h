// Plain lines that the owner writes with SetText. A slip takes no input.
#pragma once

#include "window/CWin_Base.h"

class CWin_Slip : public CWin_Base {
public:
    void Open(Placement placement, int x, int y, int cells, int lines, Align align);
    // The slip closes itself after being fully open for so many frames.
    void SetTimer(int frames) { m_nTimer = frames; }

    void Frame() override;

private:
    static constexpr int NO_TIMER = -1;

    int m_nTimer = NO_TIMER;
};
