/*
 * Runs the magic circles of battle spells through three phases kept in m_nActMode: fading in,
 * casting and fading out. Four of them check on their owner first and then share Turn, which
 * counts the moves, changes the alpha and calls the circle's own cast function. That function
 * compares the running count with the owner's strike step or with fixed counts to decide which
 * particles to make. The mushroom circle runs its phases itself and sends out spores.
 */
#include "effect/Circles.h"

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "battle/BattleLib.h"
#include "data/Kind.h"
#include "effect/Effect.h"

namespace Routine {
namespace {

using namespace Effect;
using DefLib::PlaySound;
using DefLib::Rand;

enum Phase { FADING_IN, CASTING, FADING_OUT };

struct Circle {
    int fadeIn;  // alpha a move
    int fadeOut;
    int end;  // the count at which it stops casting
    void (*cast)(CBChrWork& work);
};

// The step of its owner's script at which the spell strikes.
int StrikeStep(const CBChrWork& work) {
    return static_cast<int>(work.m_nWork1);
}

// One move; true in the one that completes the fade-in.
bool Turn(CBChrWork& work, const Circle& circle) {
    constexpr int FULL_ALPHA = 50;
    bool appeared = false;
    // Turn does not reset the count when casting begins, so the cast functions can compare it with
    // steps of the owner's script.
    ++work.m_nCount;
    switch (work.m_nActMode) {
        case FADING_IN:
            work.m_nAlpha += circle.fadeIn;
            appeared = work.m_nAlpha >= FULL_ALPHA;
            if (appeared) {
                // Steps of 4 from alpha 0 come to 52 on the 13th move, so the excess is cut off
                // here.
                work.m_nAlpha = FULL_ALPHA;
                work.m_nActMode = CASTING;
            }
            break;
        case CASTING:
            circle.cast(work);
            // Tested after the cast, so particles still come out in the move whose count equals
            // end.
            if (work.m_nCount >= circle.end) work.m_nActMode = FADING_OUT;
            break;
        default: FadeOut(work, circle.fadeOut, 0); break;
    }
    LoopFrames(work, 12);
    return appeared;
}

// Smoke that starts thin and near the middle six moves before the count `thickFrom`.
void Smoulder(const CBChrWork& work, int thickFrom, void (*createSmoke)(double x, double y)) {
    if (work.m_nCount >= thickFrom) {
        const auto [x, y] = Within(work, 150, 120);
        // Of the six counts before thickFrom three are even, which gives three thin puffs.
        createSmoke(x, y);
    } else if (work.m_nCount >= thickFrom - 6 && work.m_nCount % 2 == 0) {
        const auto [x, y] = Within(work, 120, 100);
        createSmoke(x, y);
    }
}

void CreateMahojinEfc_Poison(const CBChrWork& work, int step) {
    Smoulder(work, step - 10, BattleLib::CreatePoisonSmoke);
}

void CreateMahojinEfc_Para(const CBChrWork& work, int step) {
    Smoulder(work, step - 4, BattleLib::CreateParaSmoke);
}

void CreateMahojinEfc_Death(const CBChrWork& work, bool alsoLarge) {
    const Point small = Within(work, 140, 120);
    BattleLib::CreateDeath(SMALL_DEATH, small.x, small.y);
    if (!alsoLarge) return;
    const Point large = Within(work, 150, 130);
    BattleLib::CreateDeath(LARGE_DEATH, large.x, large.y);
}

void CastFire(CBChrWork& work) {
    // For a strike at step 30 the burst begins at 26, one flame puff comes before it at 24, and
    // casting ends at 40.
    const int burst = StrikeStep(work) - 4;
    if (work.m_nCount >= burst) {
        for (const int halfWidth : {100, 110, 130}) PuffAround(work, Rand(2), halfWidth, halfWidth - 20);
        if (work.m_nCount == burst) PlaySound(Def::SE_FIRE);
    } else if (work.m_nCount >= burst - 4 && work.m_nCount % 4 == 0) {
        PuffAround(work, FLAME_PUFF, 100, 80);
    }
}

void CastDeath(CBChrWork& work) {
    if (work.m_nCount >= 20 && work.m_nCount <= 35) CreateMahojinEfc_Death(work, /*alsoLarge=*/true);
}

void CastCurse(CBChrWork& work) {
    CreateMahojinEfc_Death(work, /*alsoLarge=*/false);
    // For a strike at step 40 the poison is thin from count 16 and thick from 22, and the
    // paralysis smoke follows six moves later, at 22 and 28.
    CreateMahojinEfc_Poison(work, StrikeStep(work) - 8);
    CreateMahojinEfc_Para(work, StrikeStep(work) - 8);
}

void CastParalysis(CBChrWork& work) {
    for (int i = 0; i < 3; ++i) CreateMahojinEfc_Para(work, 20);
}

}  // namespace

void FireCircle(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    Turn(work, {.fadeIn = 4, .fadeOut = 4, .end = StrikeStep(work) + 10, .cast = CastFire});
}

void DeathCircle(CBChrWork& work) {
    if (EndWithOwnerAndHush(work)) return;
    if (Turn(work, {.fadeIn = 5, .fadeOut = 8, .end = 40, .cast = CastDeath})) {
        work.m_nSoundID = PlaySound(Def::SE_CURSE);
    }
}

void CurseCircle(CBChrWork& work) {
    if (EndWithOwnerAndHush(work)) return;
    if (Turn(work, {.fadeIn = 4, .fadeOut = 4, .end = StrikeStep(work) + 10, .cast = CastCurse})) {
        work.m_nSoundID = PlaySound(Def::SE_CURSE);
    }
}

void ParalysisCircle(CBChrWork& work) {
    if (EndWithOwnerAndHush(work)) return;
    Turn(work, {.fadeIn = 5, .fadeOut = 8, .end = 20, .cast = CastParalysis});
    // Steps of 5 from alpha 0 meet 10 exactly once, on the second move; another step size could
    // jump over it. The phase test is needed because fading out by 8 from 50 would come to 10 as
    // well.
    if (work.m_nActMode == FADING_IN && work.m_nAlpha == 10) work.m_nSoundID = PlaySound(Def::SE_CURSE);
}

void MushroomCircle(CBChrWork& work) {
    switch (work.m_nActMode) {
        case FADING_IN:
            work.m_nAlpha += 8;
            work.m_nScale += 20;
            if (work.m_nAlpha >= 80) StartPhase(work, CASTING);
            break;
        case CASTING:
            if (CBChrWork* spore = SpawnAt(Kind::Spore, work)) {
                spore->m_nVect = Rand(360);
                spore->m_nScale = 10;
                spore->m_nAnimCount = Rand(72);
                spore->m_nSpeed = 10 + Rand(10);
            }
            // The count goes up even if no spore could be made, so a lack of free works cannot
            // prolong the casting.
            if (++work.m_nCount >= 16) work.m_nActMode = FADING_OUT;
            break;
        default: FadeOut(work, 10); break;
    }
}

}  // namespace Routine
