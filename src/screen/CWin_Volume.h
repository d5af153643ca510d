// Five volume steps; the one picked applies at once.
#pragma once

#include "window/CWin_Base.h"

class CWin_Volume : public CWin_Base {
public:
    // Button n is step n.
    static constexpr int MAX_VOLUME = 5;

    void OpenWindow(int x, int y);
    void Frame() override;

private:
    static void DrawBars(CChrWork& radio, int count);

    int m_nSelect = 0;
};
