// The slip at the top right that keeps showing the money, or how many of some item are held.
#pragma once

#include "window/CWin_Base.h"

class CWin_Gold : public CWin_Base {
public:
    enum DispMode {
        DISPMODE_GOLD,
        DISPMODE_TAIL,
        DISPMODE_BRAVE,
        DISPMODE_BOOK,
        DISPMODE_GTAIL,
        DISPMODE_MAT_F,
        DISPMODE_MAT_W,
        DISPMODE_MAT_A,
        DISPMODE_MAT_E,
        DISPMODE_UKON,
    };

    void Open(DispMode mode);
    void UpdateDispMode(DispMode mode) { m_nDispMode = mode; }

    void Frame() override;

private:
    DispMode m_nDispMode = DISPMODE_GOLD;
};
