/*
 * Moves small decorative works by one step a call: each routine shifts its work's place, picture,
 * scale or alpha, and stops early once a helper such as NextFrame, FadeOut or CountTo reports that
 * the work has ended. All state lives in the work, so its creator must fill the fields that its
 * routine reads; m_nWork1, for one, is a sideways step for some kinds and an angle or a colour for
 * others. Kinds tied to an owner test it before anything else.
 */
#include "effect/Particles.h"

#include <algorithm>
#include <cmath>

#include "actor/CBChrWork.h"
#include "base/Calc3D.h"
#include "base/Def.h"
#include "effect/Effect.h"

namespace Routine {
namespace {

using namespace Effect;

// Along its heading as if over the ground, which is seen at a slant.
void MoveFlattened(CBChrWork& work) {
    // Heading 0 points up and 90 right. At speed 8 the first gives 6 pixels up, because of the
    // 0.75, and the second a full 8 pixels to the right.
    work.m_nXPos += Calc3D::DegSin(work.m_nVect) * work.m_nSpeed;
    work.m_nYPos -= Calc3D::DegCos(work.m_nVect) * work.m_nSpeed * 0.75;
}

void DriftUp(CBChrWork& work) {
    work.m_nXPos += work.m_nWork1;
    // The climb goes into m_nAddY and leaves m_nYPos alone. The cast drops the fraction at each
    // call: from 0 at speed 2.5 the values run -2, -4, -6.
    work.m_nAddY = static_cast<int>(work.m_nAddY - work.m_nSpeed);
}

void TurnFragment(CBChrWork& work) {
    work.m_nWork1 = std::fmod(work.m_nWork1 + 10, 360);
}

// A note's picture has a row of twelve frames for each of three colours.
void TurnNote(CBChrWork& work) {
    const auto colour = static_cast<int>(work.m_nWork1);
    work.m_nChrV = static_cast<int>(++work.m_nWork2) % 12 + 12 * colour;
}

}  // namespace

// The centre must already be in m_nWork2 and m_nWork3, and the angle in m_nWork1. Height follows
// the count: at size 2 and count 5, m_nAddY is 10 - 20 = -10.
void SetHealPosition(CBChrWork& fragment, int size) {
    const auto angle = static_cast<int>(fragment.m_nWork1);
    fragment.m_nXPos = fragment.m_nWork2 + Calc3D::DegSin(angle) * 40 * size;
    fragment.m_nYPos = fragment.m_nWork3 + Calc3D::DegCos(angle) * 20 * size;
    fragment.m_nAddY = 10 - 2 * size * fragment.m_nCount;
}

void SetOrbitPosition(CBChrWork& light) {
    const CBChrWork& owner = *light.m_pParent;
    light.m_nXPos = owner.m_nXPos + Calc3D::DegSin(light.m_nVect) * 60;
    light.m_nYPos = owner.m_nYPos - Calc3D::DegCos(light.m_nVect) * 36 - light.m_nCount * light.m_nSpeed - 20;
    const bool inFront = light.m_nVect >= RIGHT && light.m_nVect <= LEFT;
    // The light changes sides as it circles, so both flags are cleared before one is set. Heading
    // 180 is the lowest point of the ellipse and belongs to the front half.
    light.ResetFlag(Def::BCHR_UEKASANE | Def::BCHR_SITAKASANE);
    light.SetFlag(inFront ? Def::BCHR_UEKASANE : Def::BCHR_SITAKASANE);
}

// Fire and smoke.

void FirePuff(CBChrWork& work) {
    if (EndWithOwnerIfAny(work) || ShowFrame(work, ++work.m_nCount / 3, 6)) return;
    work.m_nAddY -= 3;
}

void SmokePuff(CBChrWork& work) {
    if (ShowFrame(work, ++work.m_nCount / 2, 6)) return;
    work.m_nYPos -= work.m_nSpeed;
}

void Spark(CBChrWork& work) {
    if (NextFrame(work, 16)) return;
    work.MoveVect();
    work.m_nSpeed *= 0.92;
}

void FlyOffScreen(CBChrWork& work) {
    work.MoveVect();
    if (work.IsOutside()) work.Delete();
}

void MeteorDebris(CBChrWork& work) {
    MoveFlattened(work);
    work.m_nScale *= 0.9;
    if (work.m_nScale <= 10) work.Delete();
}

// Poison and paralysis.

void PoisonParticle(CBChrWork& work) {
    if (NextFrame(work, 20)) return;
    work.MoveVect();
    work.TurnVect(UP, 10);
}

void SmallPoisonParticle(CBChrWork& work) {
    if (NextFrame(work, 20, 2)) return;
    work.MoveVect();
    work.m_nSpeed *= 0.92;
}

void PoisonCloud(CBChrWork& work) {
    static constexpr int FRAMES[] = {0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 11, 12, 13};
    // Only a cloud marked with 1 in m_nWork1 goes when its owner does; for any other the owner is
    // not tested.
    const bool owned = work.m_nWork1 == 1;
    if ((owned && EndWithOwner(work)) || ShowEntry(work, FRAMES, ++work.m_nCount / 2)) return;
    work.MoveVect();
    work.m_nSpeed *= 0.95;
}

void PoisonSpark(CBChrWork& work) {
    if (EndWithOwnerIfAny(work) || NextFrame(work, 14)) return;
    work.MoveVect();
}

void PoisonFragment(CBChrWork& work) {
    if (ShowFrame(work, ++work.m_nCount / 2, 14)) return;
    // The order matters: the count has been raised above and the angle is turned here before
    // SetHealPosition reads both.
    TurnFragment(work);
    SetHealPosition(work, 2);
}

void ParalysisParticle(CBChrWork& work) {
    if (!FadeOut(work, 10)) DriftUp(work);
}

void ParalysisBolt(CBChrWork& work) {
    if (!FadeOut(work, 10)) MoveFlattened(work);
}

void YarnBall(CBChrWork& work) {
    NextFrame(work, work.m_nAria);
}

void RisingParticle(CBChrWork& work) {
    enum Variant { POISON, PARALYSIS, FLICKER, DEATH, POWER };
    DriftUp(work);
    ++work.m_nCount;
    // The variant picks the pictures and the way to end, while the drift is shared. A value
    // outside the list would drift on with nothing here to end it.
    switch (work.m_nAria) {
        case POISON: NextFrame(work, 20, 2); break;
        case PARALYSIS: FadeOut(work, 10); break;
        case FLICKER:
            work.m_nChrV = work.m_nCount / 2 % 2;
            FadeOut(work, 10);
            break;
        case DEATH: NextFrame(work, 38, 2); break;
        case POWER:
            LoopFrames(work, 9);
            if (work.m_nCount >= 8) FadeOut(work, 20, 0);
            break;
        default: break;
    }
}

// Death.

void DeathParticle(CBChrWork& work) {
    if (EndWithOwnerIfAny(work) || NextFrame(work, 36)) return;
    // The truncated quotient makes the climb speed up in steps: from 0, m_nWork1 gives four calls
    // without movement, four of 1 pixel, then four of 2.
    if (work.m_nChrV >= 8) work.m_nYPos -= std::trunc(work.m_nWork1++ / 4);
}

void LargeDeathParticle(CBChrWork& work) {
    enum Phase { GROWING, RISING };
    if (EndWithOwnerIfAny(work)) return;
    LoopFrames(work, 36);
    ++work.m_nCount;
    if (work.m_nActMode == GROWING) {
        work.m_nScale += 10;
        if (work.m_nCount >= 8) StartPhase(work, RISING);
        return;
    }
    // StartPhase has set the count back, so the climb starts at 1 pixel and gains one a call up to
    // 12.
    work.m_nYPos -= std::min(work.m_nCount, 12);
    if (work.m_nCount >= 20) FadeOut(work, 15);
}

void BouncingSkull(CBChrWork& work) {
    static constexpr int HEIGHTS[] = {0,  8,  14, 18, 21, 23, 24, 24, 24, 23, 21, 18, 14, 8, 0, 6, 10, 13, 15,
                                      16, 16, 15, 13, 10, 6,  0,  4,  7,  9,  10, 10, 9,  7, 4, 0, 3,  5,  6};
    if (NextFrame(work, std::size(HEIGHTS))) return;
    work.MoveVect();
    // The table holds four hops that peak at 24, 16, 10 and 6, so the skull rises 72, 48, 30 and
    // 18 pixels. NextFrame ends the work before the picture number can pass the table's end.
    work.m_nOffsY = -3 * HEIGHTS[work.m_nChrV];
}

void CountDeathParticle(CBChrWork& work) {
    work.MoveVect();
    NextFrame(work, 38);
}

void Spore(CBChrWork& work) {
    MoveFlattened(work);
    work.m_nScale += 10;
    FadeOut(work, 5);
}

void DarkBreathParticle(CBChrWork& work) {
    if (work.IsParentCounter() || work.IsParentReflex()) return work.Delete();
    if (CountTo(work, 22)) return;
    work.MoveVect();
    work.m_nScale += 2;
    work.m_nAlpha -= 3;
}

void Clock(CBChrWork& work) {
    LoopFrames(work, 36);
    work.m_nYPos -= work.m_nSpeed;
    if (CountTo(work, 36)) return;
    // Counts 26 to 35 take off 10 each, so a clock at alpha 100 reaches 0 just before CountTo ends
    // it at 36.
    if (work.m_nCount >= 26) {
        work.m_nAlpha -= 10;
    } else if (work.m_nAlpha < 100) {
        work.m_nAlpha += 10;
    }
}

// Heals, buffs and the song.

void HealFragment(CBChrWork& work) {
    TurnFragment(work);
    SetHealPosition(work, 1);
    ShowFrame(work, ++work.m_nCount, 38);
}

void HealLine(CBChrWork& work) {
    work.m_nAddY -= 10;
    FadeOut(work, 8);
}

void CureSparkle(CBChrWork& work) {
    static constexpr int FRAMES[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
    if (!PlayFrames(work, FRAMES)) work.m_nYPos -= 4;
}

void BraveSparkle(CBChrWork& work) {
    static constexpr int FRAMES[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    if (!PlayFrames(work, FRAMES)) work.m_nYPos -= 8;
}

void SongNote(CBChrWork& work) {
    if (++work.m_nCount >= 10 && FadeOut(work, 15)) return;
    TurnNote(work);
    MoveFlattened(work);
    work.m_nSpeed *= 0.95;
}

void RisingSongNote(CBChrWork& work) {
    if (++work.m_nCount >= 10 && FadeOut(work, 20)) return;
    TurnNote(work);
    work.m_nXPos += Calc3D::DegSin(work.m_nVect) * 3;
    work.m_nYPos -= Calc3D::DegCos(work.m_nVect) * 3;
    work.m_nYPos -= work.m_nSpeed;
    work.m_nSpeed *= 0.95;
}

// Goes on circling an owner that has died.
void OrbitingLight(CBChrWork& work) {
    if (!work.m_pParent) return work.Delete();
    ++work.m_nCount;
    work.m_nVect = (work.m_nVect + 8) % 360;
    SetOrbitPosition(work);
    LoopFrames(work, 18);
    if (work.m_nCount >= 16) FadeOut(work, 10);
}

void MelonSummonSpark(CBChrWork& work) {
    work.m_nXPos += Calc3D::DegSin(work.m_nVect) * 10;
    work.m_nYPos -= Calc3D::DegCos(work.m_nVect) * 8;
    work.m_nVect = (work.m_nVect + 5) % 360;
    if (++work.m_nCount >= 10) FadeOut(work, 10);
}

// Light, lightning, wind and snow.

void LightDrop(CBChrWork& work) {
    if (!NextFrame(work, 38, 2)) work.MoveVect();
}

void LightWave(CBChrWork& work) {
    if (!CountTo(work, 10) && work.m_nCount % 2 == 0) ++work.m_nChrV;
}

void LightningSpark(CBChrWork& work) {
    static constexpr int SCALES[] = {10, 40, 70, 100, 70, 40, 10};
    // CountTo raises the count first, so the scales set here run from 40 up to 100 and down to 10
    // over six calls, and the seventh ends the spark.
    if (!CountTo(work, std::size(SCALES))) work.m_nScale = SCALES[work.m_nCount];
}

void LightningRing(CBChrWork& work) {
    if (EndWithOwner(work) || NextFrame(work, 12)) return;
    if (work.m_nChrV >= 8) work.m_nAlpha -= 20;
}

void WindBlade(CBChrWork& work) {
    if (EndWithOwner(work) || NextFrame(work, work.m_nAria)) return;
    // With 14 pictures or fewer in m_nAria the blade ends before this fade begins.
    if (work.m_nChrV >= 14) work.m_nAlpha -= 15;
}

void CutterTrail(CBChrWork& work) {
    if (!EndWithOwner(work)) FadeOut(work, 15, 15);
}

void DelayedWind(CBChrWork& work) {
    work.StormPattern();
}

void Snowflake(CBChrWork& work) {
    enum Phase { APPEARING, HANGING, MELTING };
    if (EndWithOwner(work)) return;
    switch (work.m_nActMode) {
        case APPEARING:
            work.m_nAlpha += 10;
            // A flake made at alpha 0 takes ten calls to appear, then hangs for ten more.
            if (work.m_nAlpha >= 100) work.m_nActMode = HANGING;
            break;
        case HANGING:
            if (++work.m_nCount >= 10) work.m_nActMode = MELTING;
            break;
        default: FadeOut(work, 10); break;
    }
}

}  // namespace Routine
