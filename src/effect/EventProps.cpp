// The little animations that a script can switch any work to.
#include <algorithm>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/GAME.h"
#include "data/CBChrPrm.h"
#include "effect/EfcLib.h"
#include "effect/FieldRoutines.h"

namespace Routine {
namespace {

constexpr int CELL_PIXELS = 2 * GAME::MAPCHIP_SIZE;

void Fade(CBChrWork& work, int step) {
    work.m_nAlpha -= step;
    if (work.m_nAlpha <= 0) work.Delete();
}

// Counts a frame, and after `frames` of them leaves the work ready for another routine.
void StopAfter(CBChrWork& work, int frames) {
    if (++work.m_nCount < frames) return;
    work.SetAlgo(0);
    work.m_nCount = 0;
}

// The count keeps rising after the cell is crossed, and that is what holds the work still from
// then on. It has to start at 0 for a whole cell.
void SlideOneCell(CBChrWork& work, int facing) {
    constexpr int SPEED = 4;
    if (++work.m_nCount <= CELL_PIXELS / SPEED) work.MoveField(facing, SPEED);
}

}  // namespace

void PropSink(CBChrWork& work) {
    if (work.m_nChrV < 8) ++work.m_nChrV;
}

// Frames 1, 2 and 3 come at the counts 6, 12 and 18, and the last one stays.
void PropOpen(CBChrWork& work) {
    const int count = ++work.m_nCount;
    if (count % 6 == 0 && count <= 18) work.m_nChrV = count / 6;
}

// Frames 1 to 3 come at 4, 8 and 12, and frame 4 after a pause at 18. Fading starts at 24 and
// takes 20 moves from an alpha of 100.
void PropOpenAndFade(CBChrWork& work) {
    const int count = ++work.m_nCount;
    if (count % 4 == 0 && count <= 12) work.m_nChrV = count / 4;
    if (count == 18) work.m_nChrV = 4;
    if (count >= 24) Fade(work, 5);
}

void PropPressed(CBChrWork& work) {
    work.m_nChrV = 1;
}

void PropSinkSlowly(CBChrWork& work) {
    // Four moves to a frame: counts 1 to 3 still show frame 0, and frame 8 is reached at 32 and
    // held.
    work.m_nChrV = std::min(++work.m_nCount / 4, 8);
}

void PropOpenQuickly(CBChrWork& work) {
    work.m_nChrV = std::min(++work.m_nCount / 2, 4);
}

void PropFadeOut(CBChrWork& work) {
    Fade(work, 10);
}

void PropMagicCircle(CBChrWork& work) {
    enum Phase { APPEAR, HOLD, SPREAD };
    constexpr int FULL_ALPHA = 50;
    constexpr int FRAMES = 12;
    if (work.IsParentCounter()) return work.Delete();
    ++work.m_nCount;
    if (work.m_nActMode == APPEAR) {
        work.m_nScale = 50;
        // From an alpha of 0 this takes ten moves. A work that starts above 50 is cut down to 50
        // at once and goes straight on to HOLD.
        work.m_nAlpha = std::min(work.m_nAlpha + 5, FULL_ALPHA);
        if (work.m_nAlpha == FULL_ALPHA) {
            work.m_nActMode = HOLD;
            work.m_nCount = 0;
        }
    } else if (work.m_nActMode == HOLD) {
        if (work.m_nCount == 7) work.m_nActMode = SPREAD;
    } else {
        // Ten moves use up the alpha of 50, while the scale doubles from 50 to 100.
        work.m_nScale += 5;
        Fade(work, 5);
    }
    work.m_nChrV = (work.m_nChrV + 1) % FRAMES;
}

void PropRise(CBChrWork& work) {
    // The rise speeds up by one pixel a move: 1, 3, 6 and so on. From rest at offset 0 the limit
    // is passed on move 28, at -406.
    work.m_nOffsY -= ++work.m_nWork1;
    if (work.m_nOffsY < -400) work.Delete();
}

void PropSlideLeft(CBChrWork& work) {
    SlideOneCell(work, GAME::FIELDMOVE_LEFT);
}

void PropSlideUp(CBChrWork& work) {
    SlideOneCell(work, GAME::FIELDMOVE_UP);
}

void PropStepForward(CBChrWork& work) {
    constexpr int SPEED = 8;
    work.MoveField(CBChrPrm::GetPrm(work.m_nPrmNo, CBChrPrm::P_ARIA), SPEED);
    // Called after the step, so the move that stops the routine still covers its share of the
    // cell.
    StopAfter(work, CELL_PIXELS / SPEED);
}

// Rumbles off to the left, over the stage's prop.
void PropRollOver(CBChrWork& work) {
    constexpr int HIT_AT = 27;
    constexpr int FLATTENED_FRAME = 3;
    work.SetFlag(Def::BCHR_NOANIM | Def::BCHR_UEKASANE);
    const int count = ++work.m_nCount;
    // Rolls through the frames 2, 3 and 4, two moves each.
    work.m_nChrV = 2 + count / 2 % 3;
    work.m_nXPos -= 8;
    if (count % 4 == 0) DefLib::PlaySound(Def::SE_ROCK);
    // By now the work has rolled 27 * 8 = 216 pixels, so its starting place must lie that far
    // right of the victim.
    if (count == HIT_AT) {
        CBChrWork& victim = *GameLib::GetBChrWork(Def::START_EFFECT_BWORK);
        victim.m_nChrV = FLATTENED_FRAME;
        // Without this flag the victim's own animation could replace the flattened frame.
        victim.SetFlag(Def::BCHR_NOANIM);
        EfcLib::Create(GAME::EFC_ATTACK, victim.m_nXPos, victim.m_nYPos, &work);
        DefLib::PlaySound(Def::SE_ATTACK);
    }
    if (work.m_nXPos < -80) work.Delete();
}

void PropLift(CBChrWork& work) {
    work.m_nYPos -= 10;
    StopAfter(work, 12);
}

void PropFlyAway(CBChrWork& work) {
    work.m_nXPos += 15;
    // The climb uses the count before it goes up: 0, 0, 1, 1, 2 and so on. In 40 moves the work
    // goes 600 pixels right and 380 up.
    work.m_nYPos -= work.m_nCount >> 1;
    if (++work.m_nCount == 40) work.Delete();
}

}  // namespace Routine
