#include "display/CChrWork.h"

#include <algorithm>

#include "app/GameLib.h"

namespace {

constexpr int FADE_AWAY_STEP = 20;  // percent a frame
constexpr int FADE_IN_STEP = 5;
constexpr int BLINK_HOLD = 8;  // frames that each of the two pictures stays
constexpr int TWINKLE_PICTURES = 6;

// The ending credits scroll up, then rest above everything else.
void Roll(CChrWork& work) {
    constexpr int SPEED = 2;
    constexpr int END_Y = -2850;
    if (GameLib::IsPause()) return;
    const int y = static_cast<int>(work.GetYPos()) - SPEED;
    if (y < END_Y) work.SetFlag(Def::CHR_TOP);
    work.SetPos(work.GetXPos(), std::max(y, END_Y));
}

// Creeps away a pixel a frame and snaps back.
void Bob(CChrWork& work, int direction) {
    constexpr int CYCLE = 8;
    work.m_nCount = (work.m_nCount + 1) % CYCLE;
    const int step = work.m_nCount == 0 ? -(CYCLE - 1) : 1;
    work.SetPos(work.GetXPos(), work.GetYPos() + step * direction);
}

// Shrinks into place, stands, and pops once more at twice the speed.
void ComboPop(CChrWork& work) {
    enum Phase { APPEAR, STAND, POP };
    const int length = work.m_nMode == POP ? 5 : 10;
    const int progress = ++work.m_nCount * 100 / length;
    if (work.m_nMode != STAND) {
        work.SetScale(200 - progress);
        work.SetAlpha(progress);
    }
    if (work.m_nCount < length) return;
    if (work.m_nMode == POP) {
        work.Delete();
    } else {
        ++work.m_nMode;
        work.m_nCount = 0;
    }
}

void FadeAway(CChrWork& work) {
    const int alpha = static_cast<int>(work.GetAlpha()) - FADE_AWAY_STEP;
    if (alpha <= 0) {
        work.Delete();
    } else {
        work.SetAlpha(alpha);
    }
}

}  // namespace

void CChrWork::Move() {
    switch (m_nAlgo) {
        case ALGO_ROLL: Roll(*this); break;
        case ALGO_BOB_UP: Bob(*this, -1); break;
        case ALGO_BOB_DOWN: Bob(*this, 1); break;
        case ALGO_TIMED:
            if (++m_nCount >= m_nWork1) Delete();
            break;
        case ALGO_COMBO_POP: ComboPop(*this); break;
        case ALGO_FADE_AWAY: FadeAway(*this); break;
        case ALGO_BLINK: SetChrL(++m_nCount / BLINK_HOLD % 2); break;
        case ALGO_TWINKLE: SetChrL(++m_nCount % TWINKLE_PICTURES); break;
        case ALGO_FADE_IN: SetAlpha(static_cast<int>(GetAlpha()) + FADE_IN_STEP); break;
        default: break;
    }
}
