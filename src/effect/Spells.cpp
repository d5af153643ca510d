#include "effect/Spells.h"

#include <algorithm>

#include "actor/CBChrWork.h"
#include "app/GameLib.h"
#include "battle/BattleLib.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"

namespace Routine {
namespace {

using namespace Effect;

constexpr int SWORD_FRAMES[] = {0, 1, 2, 3, 4, 5, 5, 5, 5, 4, 3, 2, 1, 0};

// For an animation too long for one picture, which goes on in the next.
void NextFrameOrPicture(CBChrWork& work, int framesToAPicture) {
    LoopFrames(work, framesToAPicture);
    if (work.m_nChrV == 0) ++work.m_nChrH;
}

}  // namespace

// Ice and water.

void IceCrystal(CBChrWork& work) {
    if (!EndWithOwner(work)) PlayFrames(work, ICE_FRAMES);
}

void AbsoluteZero(CBChrWork& work) {
    static constexpr int FRAMES[] = {0, 1, 2, 3, 4, 5, 6, 6, 7, 7, 7, 8, 8, 8,
                                     8, 8, 8, 7, 7, 7, 6, 6, 5, 4, 3, 2, 1, 0};
    if (!EndWithOwner(work)) PlayFrames(work, FRAMES);
}

void WaterJet(CBChrWork& work) {
    if (!EndWithOwner(work)) NextFrame(work, 15);
}

void WaterBurst(CBChrWork& work) {
    work.m_nScale = 200;
    if (EndWithOwnerAndHush(work) || CountTo(work, work.m_nAria)) return;
    NextFrameOrPicture(work, 12);
}

// Wind and thunder.

void WindGust(CBChrWork& work) {
    if (CountTo(work, 36)) return;
    NextFrameOrPicture(work, 18);
    if (work.m_nCount >= 31) work.m_nAlpha -= 15;
}

void Lightning(CBChrWork& work) {
    if (EndWithOwnerAndHush(work) || CountTo(work, 40)) return;
    const int count = work.m_nCount;
    if (count >= 35) work.m_nAlpha -= 15;
    // The column comes down in its first eight frames, then crackles through the other nine.
    work.m_nChrV = count < 8 ? count : 8 + (count - 8) % 9;
    if (count >= 20 && count <= 29 && (count - 20) % 3 == 0) EfcLib::CreateLightningRing(work, (count - 20) / 3);
}

void ThunderShieldCast(CBChrWork& work) {
    work.m_nScale = 200;
    if (EndWithOwner(work)) return;
    LoopFrames(work, 4);
    if (work.m_nCount >= 11) work.m_nAlpha -= 10;
    CountTo(work, 20);
}

// Blows.

void SwordSlash(CBChrWork& work) {
    if (!EndWithOwnerAndHush(work)) PlayFrames(work, SWORD_FRAMES);
}

void CurseSlash(CBChrWork& work) {
    if (EndWithOwnerAndHush(work)) return;
    if (work.m_nCount < 8) {
        const auto [x, y] = Within(work, 40, 30);
        BattleLib::CreateDeath(SMALL_DEATH, x, y);
    }
    PlayFrames(work, SWORD_FRAMES);
}

// Counts twice a move, so it is twice as fast as the other slashes.
void LightSlash(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    if (++work.m_nCount <= 7) EfcLib::CreateLightWave(work.m_nXPos, work.m_nYPos, work.m_nCount / 2, 250);
    PlayFrames(work, SWORD_FRAMES);
}

void WoodSpike(CBChrWork& work) {
    static constexpr int FRAMES[] = {0, 0, 1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
    if (!EndWithOwner(work)) PlayFrames(work, FRAMES);
}

void Punch(CBChrWork& work) {
    // clang-format off
    static constexpr int FRAMES[] = {
        0, 0, 1, 1,
        2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
        3, 4, 4, 3, 2, 2, 2, 2,
        3, 4, 4, 3, 2, 2, 2, 2,
        3, 4, 4, 3, 2, 2, 2, 2,
        3, 4, 4, 3, 2, 2, 2, 2,
        1, 1, 0, 0,
    };
    // clang-format on
    if (!EndWithOwner(work)) PlayFrames(work, FRAMES);
}

// Greater magic.

// Its work values are its drift until it fades, its drift from then on, and the way it spins.
void MagicBoardLayer(CBChrWork& work) {
    enum Phase { APPEARING, HOLDING, FADING };
    constexpr int FRAMES = 18;
    if (EndWithOwnerAndHush(work)) return;
    ++work.m_nCount;
    work.m_nAddY += static_cast<int>(work.m_nActMode == FADING ? work.m_nWork2 : work.m_nWork1);
    switch (work.m_nActMode) {
        case APPEARING:
            work.m_nAlpha = std::min(work.m_nAlpha + 15, 100);
            if (work.m_nAlpha == 100) StartPhase(work, HOLDING);
            break;
        case HOLDING:
            if (work.m_nCount >= 4) work.m_nActMode = FADING;
            break;
        default:
            work.m_nScale += 10;
            if (FadeOut(work, 20, 0)) return;
            break;
    }
    work.m_nChrV = (work.m_nChrV + static_cast<int>(work.m_nWork3) + FRAMES) % FRAMES;
}

void UltimaLayer(CBChrWork& work) {
    enum Phase { GROWING, HOLDING, FADING };
    if (EndWithOwnerAndHush(work)) return;
    switch (work.m_nActMode) {
        case GROWING:
            work.m_nScale += 10;
            if (work.m_nScale >= 100) StartPhase(work, HOLDING);
            break;
        case HOLDING:
            if (++work.m_nCount >= 20) work.m_nActMode = FADING;
            break;
        default: FadeOut(work, 10); break;
    }
}

// Unseen: it is there to stop the curse's sound when the caster is interrupted.
void CurseCarrier(CBChrWork& work) {
    if (!EndWithOwnerAndHush(work)) CountTo(work, 20);
}

// The background's brightness has to be asked for anew each frame, so it comes back by itself when this ends.
void ScreenDimmer(CBChrWork& work) {
    enum Phase { DIMMING, GROWING, HOLDING, FADING };
    constexpr int DIM = 50;
    if (EndWithOwnerAndHush(work)) return;
    switch (work.m_nActMode) {
        case DIMMING:
            GameLib::SetBGPalette(std::max(DIM, 100 - 5 * ++work.m_nCount));
            if (work.m_nCount >= 20) StartPhase(work, GROWING);
            break;
        case GROWING:
            GameLib::SetBGPalette(DIM);
            work.m_nScale += 10;
            if (work.m_nScale >= 100) StartPhase(work, HOLDING);
            break;
        case HOLDING:
            GameLib::SetBGPalette(DIM);
            if (++work.m_nCount >= 16) StartPhase(work, FADING);
            break;
        default:
            GameLib::SetBGPalette(DIM + 5 * ++work.m_nCount);
            FadeOut(work, 10, 0);
            break;
    }
}

}  // namespace Routine
