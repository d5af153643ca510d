// The flash on a party cell whose member has just been ordered to attack.
#pragma once

#include <array>

#include "base/GAME.h"

class CBtlCurAnim {
public:
    static constexpr int ANIM_NONE = -1;
    static constexpr int ANIM_START = 0;
    static constexpr int ANIM_END = 11;

    CBtlCurAnim() { Init(); }

    void Init() { m_anAnim.fill(ANIM_NONE); }
    void Start(int cell) { m_anAnim.at(cell) = ANIM_START; }
    int Get(int cell) const { return m_anAnim.at(cell); }
    void Frame() {
        for (int& frame : m_anAnim) {
            if (frame != ANIM_NONE && ++frame > ANIM_END) frame = ANIM_NONE;
        }
    }

private:
    std::array<int, GAME::MAX_BTLCUR_PLAYER + 1> m_anAnim{};  // one per cursor, 0 to 9
};
