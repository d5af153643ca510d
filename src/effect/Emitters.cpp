/*
 * Runs the effects that make other works over several moves. Each routine is called once a move,
 * and the work's m_nCount is its clock: most count up with CountTo, a few count down from a value
 * set beforehand. Where CountTo comes first, the final move emits nothing; where it comes last,
 * that move still emits. Routines tied to an attack test their owner before anything else, since
 * later lines read m_pParent without a check. A particle that the full pool refuses is skipped,
 * and the schedule goes on.
 */
#include "effect/Emitters.h"

#include <algorithm>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "data/Kind.h"
#include "data/Pictures.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"
#include "effect/Particles.h"
#include "effect/Shots.h"

namespace Routine {
namespace {

using namespace Effect;
using DefLib::PlaySound;
using DefLib::Rand;

bool IsEven(const CBChrWork& work) {
    return work.m_nCount % 2 == 0;
}

// The starting count is set by whoever made the work. A start of n gives n - 1 working moves, and
// a start of 0 or 1 ends the work on its first move.
bool CountDown(CBChrWork& work) {
    if (--work.m_nCount > 0) return false;
    work.Delete();
    return true;
}

// Rings lie on the ground, a little below the emitter.
CBChrWork* SpawnOnRing(const CBChrWork& work, int kind, int angle, int halfWidth, int halfHeight) {
    const auto [x, y] = OnEllipse(work, angle, halfWidth, halfHeight);
    return Spawn(kind, x, y + 16);
}

// The random angle and the centre are stored before SetHealPosition is called, because that call
// is handed nothing but the fragment and a number.
void CreateFragment(const CBChrWork& work, int kind) {
    CBChrWork* fragment = SpawnAt(kind, work);
    if (!fragment) return;
    fragment->m_nWork1 = Rand(360);
    fragment->m_nWork2 = work.m_nXPos;
    fragment->m_nWork3 = work.m_nYPos;
    SetHealPosition(*fragment, 1);
}

void CreateHealFragment(const CBChrWork& work) {
    CreateFragment(work, Kind::HealFragment);
}

void CreatePoisonInvoke(const CBChrWork& work) {
    CreateFragment(work, Kind::PoisonFragment);
}

void CreateHealLine(const CBChrWork& work, int angle) {
    const auto [x, y] = OnEllipse(work, angle, 70, 50);
    Spawn(Kind::HealLine, x, y);
}

// Two arms that sweep the ring in opposite directions, taking turns.
void Surge(CBChrWork& work, int kind) {
    // Even counts give 0, 60, 120 and so on up to 240 degrees. Odd counts run the other way: 450
    // (that is 90), 390, 330 and 270. CountTo comes after the spawn, so counts 0 to 8 make nine
    // particles.
    SpawnOnRing(work, kind, IsEven(work) ? 30 * work.m_nCount : (10 - work.m_nCount) * 30 + 180, 100, 80);
    CountTo(work, 9);
}

void Blaze(const CBChrWork& work, CBChrWork* owner) {
    PuffAround(work, BLAZE_PUFF, 150, 100, owner);
    PuffAround(work, BLAZE_PUFF, 150, 100, owner);
    PuffAround(work, FLAME_PUFF, 160, 120, owner);
}

// Reads the owner unchecked, so call it only after EndWithOwner has returned false.
bool HasFireUp(const CBChrWork& work) {
    return work.m_pParent->GetAbility(AbiTable::K_FIUP) > 0;
}

}  // namespace

// Fire and smoke.

void FireSpell(CBChrWork& work) {
    if (CountTo(work, 8)) return;
    for (int i = 0; i < 2; ++i) {
        if (CBChrWork* puff = PuffAround(work, OWN_PUFF, 40, 30)) puff->m_nChrH = Img::RedFlame + Rand(4);
    }
}

// Builds up and then breaks out: single puffs on the even counts 2 to 12, then three puffs a move
// from 14 to 21. The early puffs have no owner, while those of the outbreak belong to the
// attacker.
void FireStorm(CBChrWork& work) {
    if (EndWithOwner(work) || CountTo(work, 22)) return;
    if (work.m_nCount >= 14) {
        Blaze(work, work.m_pParent);
    } else if (IsEven(work)) {
        PuffAround(work, FLAME_PUFF, 160, 120);
    }
}

void FireLimit(CBChrWork& work) {
    if (EndWithOwner(work) || CountTo(work, 12)) return;
    if (work.m_nCount == 6) {
        PlaySound(Def::SE_FIRE);
        EfcLib::Create(GAME::EFC_FLARE, work.m_nXPos, work.m_nYPos, work.m_pParent);
    }
    // These puffs get no owner, unlike the flare above, so they are not bound to the attack.
    Blaze(work, nullptr);
}

// Three moves of eight sparks make up to 24, each with its own heading and a speed from 18 to 29.
void SparkBurst(CBChrWork& work) {
    if (CountTo(work, 4)) return;
    for (int i = 0; i < 8; ++i) {
        CBChrWork* spark = SpawnAt(Kind::Spark, work);
        if (!spark) continue;
        spark->m_nChrH += Rand(3);
        spark->m_nVect = Rand(360);
        spark->m_nSpeed = 18 + Rand(12);
    }
}

void Smoke(CBChrWork& work) {
    if (CountTo(work, 240)) return;
    // The smoke thins out with age: a puff on every move up to count 119, on every second up to
    // 179, then on every fourth until the end at 240.
    const int interval = work.m_nCount < 120 ? 1 : work.m_nCount < 180 ? 2 : 4;
    if (work.m_nCount % interval != 0) return;
    const auto [x, y] = Within(work, 20, 20);
    if (CBChrWork* puff = Spawn(Kind::SmokePuff, x, y)) puff->m_nSpeed = 4 + Rand(4);
}

// Sends one fragment along each diagonal, 45, 135, 225 and 315 degrees, and is gone after a single
// move.
void Shatter(CBChrWork& work) {
    for (int heading = 45; heading < 360; heading += 90) {
        if (CBChrWork* fragment = SpawnAt(Kind::Fragment, work)) fragment->m_nVect = heading;
    }
    work.Delete();
}

// Breaths.

void FireBreath(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    // Read before CountTo because it also sets the length: nine moves of two flames with the
    // ability, seven moves of one without.
    const bool strong = HasFireUp(work);
    if (CountTo(work, strong ? 10 : 8)) return;
    for (int i = 0; i < (strong ? 2 : 1); ++i) {
        Action::CreateFireBreath(work, Action::GetShotVect(*work.m_pParent, work.m_nXPos, work.m_nYPos, 60));
    }
}

void BlackBreath(CBChrWork& work) {
    if (EndWithOwner(work) || CountTo(work, 20)) return;
    // Counts run from 1 to 19, so the ability raises the number of shots from four (4, 8, 12, 16)
    // to nine (2 to 18).
    if (work.m_nCount % (HasFireUp(work) ? 2 : 4) != 0) return;
    CBChrWork& owner = *work.m_pParent;
    const int heading = HeadingToFoes(owner) + Spread(20);
    if (CBChrWork* shot = Action::CreateShotAngle(owner, Kind::DarkShot, work.m_nXPos, work.m_nYPos, heading)) {
        shot->m_nScale = 60;
    }
}

// Darkness, or ice in its second variant.
void DarkBreath(CBChrWork& work) {
    // Being reflected ends this breath as well as losing the owner, so the shared owner helpers do
    // not cover it.
    if (work.IsParentCounter() || work.IsParentReflex()) {
        DefLib::StopSoundID(work.m_nSoundID);
        return work.Delete();
    }
    // One particle on even counts and two on odd ones, which makes 16 over the counts 0 to 10.
    for (int i = 0; i < (IsEven(work) ? 1 : 2); ++i) {
        CBChrWork* particle =
            SpawnAt(work.m_nAria == 0 ? Kind::DarkBreathParticle : Kind::IceBreathParticle, work, work.m_pParent);
        if (!particle) break;
        particle->m_nVect = work.m_nVect + Spread(4);
        particle->m_nSpeed = 25 + Rand(12);
        particle->m_nScale = 50;
    }
    CountTo(work, 11);
}

void PoisonBreath(CBChrWork& work) {
    if (EndWithOwnerAndHush(work) || CountTo(work, 10)) return;
    for (int i = 0; i < 2; ++i) {
        BattleLib::CreatePoisonSmokeAll(work.m_pParent, work.m_nXPos, work.m_nYPos, HeadingToFoes(*work.m_pParent));
    }
}

// Conditions.

void PoisonSpell(CBChrWork& work) {
    if (!CountTo(work, 16)) BattleLib::CreatePoisonSmoke(work.m_nXPos, work.m_nYPos);
}

void PoisonBurst(CBChrWork& work) {
    // One particle is drawn in each quarter of the circle, so the burst spreads to all sides
    // however the random numbers fall.
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (CBChrWork* particle = SpawnAt(Kind::SmallPoisonParticle, work)) particle->m_nVect = Rand(90) + 90 * quarter;
    }
    work.Delete();
}

void PoisonCast(CBChrWork& work) {
    if (!CountTo(work, 20) && IsEven(work)) CreatePoisonInvoke(work);
}

void ParalysisSpell(CBChrWork& work) {
    if (CountTo(work, 8)) return;
    // Here m_nAria is the number of smokes made in each of the seven working moves.
    for (int i = 0; i < work.m_nAria; ++i) BattleLib::CreateParaSmoke(work.m_nXPos, work.m_nYPos);
}

void YarnSpell(CBChrWork& work) {
    if (CountTo(work, 13)) return;
    if (work.m_nCount == 4) BattleLib::CreateYarn(0, work.m_nXPos - 30, work.m_nYPos - 30);
    if (work.m_nCount == 8) BattleLib::CreateYarn(1, work.m_nXPos + 10, work.m_nYPos + 40);
    if (work.m_nCount == 12) BattleLib::CreateYarn(0, work.m_nXPos, work.m_nYPos);
}

void Snow(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    // Counts by hand, not with CountTo, so that the last move, count 16, still drops a flake. That
    // gives eight flakes, on the even counts.
    if (++work.m_nCount % 2 == 0) {
        const auto [x, y] = Within(work, 40, 40);
        if (CBChrWork* flake = Spawn(Kind::Snowflake, x, y - 50, work.m_pParent)) {
            flake->m_nAlpha = 10;
            flake->m_nAnimCount = Rand(24);
        }
    }
    if (work.m_nCount >= 16) work.Delete();
}

void TimeLock(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    const int count = ++work.m_nCount;
    // The clocks wind outward through one full turn in twelve moves: 30 degrees with half axes 62
    // and 55 at count 1, and 360 degrees with 194 and 110 at count 12.
    const Point spiral = OnEllipse(work, 30 * count, 50 + 12 * count, 50 + 5 * count);
    EfcLib::CreateTimeClock(spiral.x, spiral.y, /*speed=*/4, /*scale=*/125);
    const Point stray = Within(work, 150, 120);
    EfcLib::CreateTimeClock(stray.x, stray.y, /*speed=*/12, /*scale=*/50);
    if (count == 8) PlaySound(Def::SE_LOCK);
    if (count >= 12) work.Delete();
}

void InstantDeath(CBChrWork& work) {
    static constexpr Point CORNERS[] = {{-50, -40}, {50, -40}, {50, 40}, {-50, 40}};
    // Without an owner the effect plays through; with one it follows the owner rule and stops its
    // sound.
    if ((work.m_pParent && EndWithOwnerAndHush(work)) || CountTo(work, 25)) return;
    if (work.m_nCount == 12) {
        BattleLib::CreateDeath(HUGE_DEATH, work.m_nXPos, work.m_nYPos, work.m_pParent);
    } else if (work.m_nCount >= 15 && work.m_nCount % 3 == 0) {
        // Counts 15, 18, 21 and 24 give the indexes 0 to 3. The end at 25 keeps the index inside
        // the table: count 27 would ask for a fifth corner.
        const Point& corner = CORNERS[(work.m_nCount - 15) / 3];
        BattleLib::CreateDeath(LARGE_DEATH, work.m_nXPos + corner.x, work.m_nYPos + corner.y, work.m_pParent);
    } else if (IsEven(work)) {
        const auto [x, y] = Within(work, 50, 40);
        BattleLib::CreateDeath(SMALL_DEATH, x, y, work.m_pParent);
    }
}

void CountDeath(CBChrWork& work) {
    if (CBChrWork* particle = SpawnAt(Kind::BouncingSkull, work)) particle->m_nVect = Rand(360);
    CountTo(work, 8);
}

void CountDeathLimit(CBChrWork& work) {
    if (EndWithOwner(work) || CountTo(work, 84)) return;
    if (work.m_nCount == 12) PlaySound(Def::SE_LOCK);
    if (work.m_nCount % 4 != 0) return;
    const auto [x, y] = Within(work, 50, 40);
    // Only the clocks of counts 4 and 8 are small; from the sound at 12 onward they have the full
    // scale of 100.
    EfcLib::CreateTimeClock(x, y, 4 + Rand(4), work.m_nCount < 12 ? 50 : 100);
}

// Wind, light and thunder.

void StormSpell(CBChrWork& work) {
    if (EndWithOwnerAndHush(work)) return;
    // Counts 0 to 5 place six blades 60 degrees apart, one closed ring. SpawnOnRing gives no
    // owner, so it is set below.
    if (CBChrWork* blade = SpawnOnRing(work, Kind::WindBlade, 60 * work.m_nCount, 80, 40)) {
        blade->m_pParent = work.m_pParent;
        blade->m_nScale = 200;
    }
    CountTo(work, 6);
}

void PhotonSpell(CBChrWork& work) {
    const int scale = work.m_nWork1 == 1 ? 300 : 200;
    // Waves start at the counts 1, 3, 5 and 7, and halving the count numbers their groups 0 to 3.
    // The last wave is made in the same move that ends the work.
    if (++work.m_nCount % 2 != 0) EfcLib::CreateLightWave(work.m_nXPos, work.m_nYPos, work.m_nCount / 2, scale);
    if (work.m_nCount >= 7) work.Delete();
}

void ThunderStrike(CBChrWork& work) {
    // Made before the count is tested, so drops fall on the final move too.
    EfcLib::CreateLigitningDrop(work.m_nXPos, work.m_nYPos, 2);
    if (CountTo(work, 6)) return;
    work.m_nChrV = work.m_nCount % 2;
    work.ResetFlag(Def::BCHR_FLIPH);
    // Frame and flip change at different rates, so four looks follow in turn. Counts 2 and 3 are
    // flipped, 4 and 5 are not, and each pair shows frame 0 and then 1.
    if (work.m_nCount % 4 >= 2) work.SetFlag(Def::BCHR_FLIPH);
}

// Cutters. They only show the attack, whose own step strikes the row.

void Cutter(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    // The trail is left before the cutter changes frame and moves, so it keeps the picture and the
    // place the cutter is about to leave.
    if (CBChrWork* trail = SpawnAt(Kind::CutterTrail, work, work.m_pParent)) {
        trail->m_nChrH = work.m_nChrH;
        trail->m_nChrV = work.m_nChrV;
    }
    LoopFrames(work, 4);
    work.MoveVect();
    CountTo(work, 12);
}

void ParalysisCutter(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    for (int i = 0; i < 3; ++i) EfcLib::CreateStraightParaL(work, Rand(360));
    work.MoveVect();
    CountTo(work, 12);
}

void YarnCutter(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    if (IsEven(work)) {
        const auto [x, y] = Within(work, 20, 20);
        // Even counts 0, 2, 4 give the variants 0, 1, 0, so the two kinds of yarn alternate.
        BattleLib::CreateYarn(work.m_nCount / 2 % 2, x, y);
    }
    work.MoveVect();
    CountTo(work, 12);
}

// Heals and buffs.

// Its speed, 0 to 2, says how thickly the fragments come: every eighth, fourth or second move.
void HealSpell(CBChrWork& work) {
    static constexpr int HEAL_DROP_TABLE[][8] = {
        {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 1, 0, 1}};
    if (CountDown(work)) return;
    const int size = std::clamp(static_cast<int>(work.m_nSpeed), 0, 2);
    // CountDown has left the count at 1 or more, so the remainder stays within 0 to 7. The clamp
    // on the speed does the same for the row.
    if (HEAL_DROP_TABLE[size][work.m_nCount % 8] != 0) CreateHealFragment(work);
}

void SpecialHeal(CBChrWork& work) {
    if (CountDown(work)) return;
    // Two lines face each other across the ellipse. The count falls, so the angle goes back 15
    // degrees a move, a full turn in 24 moves.
    CreateHealLine(work, 15 * work.m_nCount);
    CreateHealLine(work, 15 * work.m_nCount + 180);
}

void CureSpell(CBChrWork& work) {
    // Odd counts start from 0 degrees and even ones from 180, so two opposite strands seem to turn
    // together, 12 degrees a move.
    const auto [x, y] = OnEllipse(work, 12 * work.m_nCount + (IsEven(work) ? 180 : 0), 50, 35);
    Spawn(Kind::CureSparkle, x, y);
    CountTo(work, 19);
}

void BraveSpell(CBChrWork& work) {
    // The inner ring runs from 0 up to 360 degrees while the outer runs from 540 down to 180. Each
    // closes a full turn in the nineteen moves.
    SpawnOnRing(work, Kind::BraveSparkle, 20 * work.m_nCount, 100, 80);
    SpawnOnRing(work, Kind::BraveSparkle, 540 - 20 * work.m_nCount, 160, 140);
    CountTo(work, 19);
}

void MimicSuccess(CBChrWork& work) {
    // The same opposed rings as in BraveSpell, but smaller and fed in turns, one sparkle a move.
    if (IsEven(work)) {
        SpawnOnRing(work, Kind::BraveSparkle, 20 * work.m_nCount, 30, 20);
    } else {
        SpawnOnRing(work, Kind::BraveSparkle, 540 - 20 * work.m_nCount, 60, 50);
    }
    CountTo(work, 13);
}

void Upsurge(CBChrWork& work) {
    Surge(work, Kind::BraveSparkle);
}

void DoubleAttack(CBChrWork& work) {
    Surge(work, Kind::RisingPower);
}

void SongCast(CBChrWork& work) {
    // Only a missing owner stops the song; a singer who is knocked back out of the attack still
    // gives both bursts of notes.
    if (!work.m_pParent) return work.Delete();
    if (!CountTo(work, 3)) {
        EfcLib::CreateOnpu(*work.m_pParent, *work.m_pParent, Kind::RisingSongNote, /*count=*/5, /*dy=*/30);
    }
}

void CopyModeLimit(CBChrWork& work) {
    if (!work.m_pParent) return work.Delete();
    if (CBChrWork* light = SpawnAt(Kind::OrbitingLight, work, work.m_pParent)) {
        // Nine lights start 24 degrees apart, from 300 down to 108. The angle must be set before
        // SetOrbitPosition places the light.
        light->m_nVect = 300 - 24 * work.m_nCount;
        SetOrbitPosition(*light);
    }
    CountTo(work, 9);
}

}  // namespace Routine
