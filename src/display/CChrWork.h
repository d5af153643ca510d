// An interface sprite with its small self-contained animation.
#pragma once

#include "display/CBaseChr.h"

class CChrWork : public CBaseChr {
public:
    static constexpr int ALGO_NONE = 0;  // a plain picture
    // The kinds of button, which CButtonManage drives
    static constexpr int ALGO_BUTTON = 1;
    static constexpr int ALGO_RADIO = 2;
    static constexpr int ALGO_CHECK = 3;
    static constexpr int ALGO_SCROLL = 4;  // repeats while held
    // Behaviours
    static constexpr int ALGO_ROLL = 7;
    static constexpr int ALGO_BOB_UP = 8;
    static constexpr int ALGO_BOB_DOWN = 9;
    static constexpr int ALGO_TIMED = 12;  // goes after m_nWork1 frames
    static constexpr int ALGO_COMBO_POP = 23;
    static constexpr int ALGO_FADE_AWAY = 24;
    static constexpr int ALGO_BLINK = 25;
    static constexpr int ALGO_TWINKLE = 26;
    static constexpr int ALGO_FADE_IN = 27;

    // One step of the behaviour, which may delete the work.
    void Move();
    bool IsButton() const { return m_nAlgo >= ALGO_BUTTON && m_nAlgo <= ALGO_SCROLL; }
};
