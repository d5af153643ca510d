#include "effect/Markers.h"

#include <iterator>
#include <span>

#include "actor/CBChrWork.h"
#include "base/Def.h"
#include "battle/BattleLib.h"
#include "effect/Effect.h"

namespace Routine {
namespace {

using namespace Effect;

// The height to hop from is taken at the first move, since a figure's creator may still shift it.
void Hop(CBChrWork& work, std::span<const int> heights) {
    double& baseY = work.m_nWork1;
    if (work.m_nCount == 0) baseY = work.m_nYPos;
    if (CountTo(work, static_cast<int>(heights.size()))) return;
    work.m_nYPos = baseY + heights[work.m_nCount];
}

}  // namespace

void Figure(CBChrWork& work) {
    static constexpr int HEIGHTS[] = {0, -5, -8, -10, -11, -10, -8, -5, 0, -2, -3, -2, 0};
    Hop(work, HEIGHTS);
}

void StatusWord(CBChrWork& work) {
    static constexpr int HEIGHTS[] = {0,  -3, -6, -8, -10, -11, -12, -12, -13, -13, -13, -12, -12, -11, -10, -8, -6,
                                      -3, 0,  -2, -3, -3,  -4,  -4,  -4,  -4,  -3,  -3,  -2,  0,   -1,  -2,  -2, -3};
    Hop(work, HEIGHTS);
}

void WhiteExplosion(CBChrWork& work) {
    ShowFrame(work, ++work.m_nCount / 2, 13);
}

void InvokeRing(CBChrWork& work) {
    if (!EndWithOwnerIfAny(work)) NextFrame(work, 29);
}

void Flash(CBChrWork& work) {
    NextFrame(work, 6);
}

void HitFlash(CBChrWork& work) {
    NextFrame(work, 5);
}

// One made at normal size spends its first move doubling.
void Blast(CBChrWork& work) {
    if (work.m_pParent && EndWithOwnerAndHush(work)) return;
    if (work.m_nScale == Def::BCHR_DEFAULT_SCALE) {
        work.m_nScale = 200;
    } else {
        NextFrame(work, 5);
    }
}

void FearBurst(CBChrWork& work) {
    static constexpr int FRAMES[] = {0, 0, 0, 1, 2, 3};
    static constexpr int ALPHAS[] = {90, 90, 75, 60, 45, 30};
    if (EndWithOwnerAndHush(work) || PlayFrames(work, FRAMES)) return;
    work.m_nScale = 100 + 20 * work.m_nCount;
    work.m_nAlpha = ALPHAS[work.m_nCount];
}

void ReviveLight(CBChrWork& work) {
    const bool revived = work.m_pParent && work.m_pParent->m_nWork1 != 0;
    if (!revived && EndWithOwnerAndHush(work)) return;
    if (++work.m_nCount == 5) {
        if (!work.m_pContTgt) return;
        BattleLib::CreateWhiteExpl(work.m_nXPos, work.m_nYPos, work.m_pContTgt->IsBigSize());
    }
    if (ShowFrame(work, work.m_nCount, 12)) return;
    if (work.m_nChrV >= 8) work.m_nAlpha -= 20;
}

// The stab flash, which shows only in the frame that makes it, and the kinds that no attack uses.
void Vanish(CBChrWork& work) {
    work.Delete();
}

}  // namespace Routine
