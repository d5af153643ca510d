// All of a member's abilities in one list that follows drags, each with its help line below it.
#pragma once

#include "window/CWin_Base.h"

class CPObj_Mons;

class CWin_Ability : public CWin_Base {
public:
    enum Button { BTN_CLOSE, BTN_SCROLL_UP, BTN_SCROLL_DOWN, BTN_COUNT };

    void Open(const CPObj_Mons& member);
    void Frame() override;

private:
    void FrameScroll();

    double m_nScrollPos = 0;
    double m_nScrollMax = 0;
};
