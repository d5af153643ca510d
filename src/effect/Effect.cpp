/*
 * Creates effect works and gives their routines the shared steps for placing, falling, animating,
 * fading and ending. Spawn asks the pool for a slot and records the owner; SpawnAt and
 * SpawnOnTarget go through it and pass on its null. The helpers keep no state of their own: count,
 * frame, alpha and offsets live in the work. A routine that calls two counting helpers in one move
 * therefore counts twice.
 */
#include "effect/Effect.h"

#include <cmath>
#include <iterator>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/Calc3D.h"
#include "base/Def.h"
#include "battle/BattleLib.h"

namespace Effect {

CBChrWork* Spawn(int kind, double x, double y, CBChrWork* owner) {
    CBChrWork* work = Sys().m_BChr->CreateWork(Def::BSEARCH_EFFECT, kind, x, y);
    if (work) work->m_pParent = owner;
    return work;
}

CBChrWork* SpawnAt(int kind, const CBChrWork& anchor, CBChrWork* owner) {
    return Spawn(kind, anchor.m_nXPos, anchor.m_nYPos, owner);
}

CBChrWork* SpawnOnTarget(int kind, const CBChrWork& target, CBChrWork& owner) {
    CBChrWork* work = SpawnAt(kind, target, &owner);
    if (work) work->m_nWork1 = target.m_nWorkNo;
    return work;
}

CBChrWork* PuffAround(const CBChrWork& work, int variant, int halfWidth, int halfHeight, CBChrWork* owner) {
    const auto [x, y] = Within(work, halfWidth, halfHeight);
    return BattleLib::CreateFireSmoke(variant, x, y, owner);
}

int Spread(int half) {
    return DefLib::Rand(2 * half) - half;
}

Point Within(const CBChrWork& work, int halfWidth, int halfHeight) {
    const double x = work.m_nXPos + Spread(halfWidth);
    const double y = work.m_nYPos + Spread(halfHeight);
    return {x, y};
}

Point OnEllipse(const CBChrWork& work, int angle, int halfWidth, int halfHeight) {
    return {work.m_nXPos + std::trunc(Calc3D::DegSin(angle % 360) * halfWidth),
            work.m_nYPos + std::trunc(Calc3D::DegCos(angle % 360) * halfHeight)};
}

int Heading(double fromX, double fromY, double toX, double toY) {
    const double radians = Calc3D::CalcAngle(static_cast<int>(fromX), static_cast<int>(fromY), static_cast<int>(toX),
                                             static_cast<int>(toY));
    return static_cast<int>(Calc3D::RADtoDEG(radians));
}

int TowardFoes(const CBChrWork& fighter) {
    return fighter.IsPlayer() ? -1 : 1;
}

int HeadingToFoes(const CBChrWork& fighter) {
    return fighter.IsPlayer() ? LEFT : RIGHT;
}

// Fall must later be given the same `fall` for the landing to match. With stepX 8, fall 20 and 10
// moves the work starts 80 pixels back and 200 up, and its tenth Fall brings the offset to 0 on
// the original spot.
void Hoist(CBChrWork& work, int stepX, int fall, int moves) {
    work.m_nVect = stepX;
    work.m_nXPos -= stepX * moves;
    work.m_nOffsY = -fall * moves;
}

bool Fall(CBChrWork& work, double fall) {
    work.m_nXPos += work.m_nVect;
    work.m_nOffsY += fall;
    return work.m_nOffsY >= 0;
}

bool EndWithOwner(CBChrWork& work) {
    if (!work.IsParentCounter()) return false;
    work.Delete();
    return true;
}

// The sound is stopped first, because EndWithOwner frees the slot that holds its number.
bool EndWithOwnerAndHush(CBChrWork& work) {
    if (work.IsParentCounter()) DefLib::StopSoundID(work.m_nSoundID);
    return EndWithOwner(work);
}

bool EndWithOwnerAndBurst(CBChrWork& work) {
    if (work.IsParentCounter()) BattleLib::CreateWhiteExpl(work.m_nXPos, work.m_nYPos);
    return EndWithOwner(work);
}

bool EndWithOwnerIfAny(CBChrWork& work) {
    return work.m_pParent && EndWithOwner(work);
}

// Code after a false result sees the counts 1 to end - 1, so an end of 8 gives seven working
// moves.
bool CountTo(CBChrWork& work, int end) {
    if (++work.m_nCount < end) return false;
    work.Delete();
    return true;
}

bool ShowFrame(CBChrWork& work, int frame, int end) {
    work.m_nChrV = frame;
    if (frame < end) return false;
    work.Delete();
    return true;
}

bool NextFrame(CBChrWork& work, int end, int step) {
    return ShowFrame(work, work.m_nChrV + step, end);
}

bool ShowEntry(CBChrWork& work, std::span<const int> frames, int index) {
    if (index < 0 || index >= std::ssize(frames)) {
        work.Delete();
        return true;
    }
    work.m_nChrV = frames[index];
    return false;
}

// The count goes up before the lookup, so a work that starts at count 0 shows entry 1 first. Entry
// 0 appears only when the count starts at -1.
bool PlayFrames(CBChrWork& work, std::span<const int> frames) {
    return ShowEntry(work, frames, ++work.m_nCount);
}

void LoopFrames(CBChrWork& work, int frames) {
    work.m_nChrV = (work.m_nChrV + 1) % frames;
}

// With the default `gone`, an alpha of 100 and a step of 30 pass through 70 and 40, and the work
// ends on reaching 10.
bool FadeOut(CBChrWork& work, int step, int gone) {
    work.m_nAlpha -= step;
    if (work.m_nAlpha > gone) return false;
    work.Delete();
    return true;
}

void StartPhase(CBChrWork& work, int phase) {
    work.m_nActMode = phase;
    work.m_nCount = 0;
}

}  // namespace Effect
