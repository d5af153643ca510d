/*
 * Runs one step of a work by switching on its algo and handing it to the matching routine. The
 * routines are plain functions that get nothing but the work, so whatever they must remember
 * between calls, such as a count, a phase or an owner, is kept in its fields. The same field can
 * mean different things under different algos: m_nAria is a direction for a rock, a number of
 * pictures for a wind blade and an attribute for a plain shot. The groups below follow the headers
 * that declare the routines.
 */
#include "effect/Routines.h"

#include "actor/CBChrWork.h"
#include "data/Algo.h"
#include "effect/Circles.h"
#include "effect/DelayedHits.h"
#include "effect/Emitters.h"
#include "effect/FieldRoutines.h"
#include "effect/Markers.h"
#include "effect/Particles.h"
#include "effect/Projectiles.h"
#include "effect/Spells.h"
#include "effect/StageProps.h"
#include "effect/Summons.h"
#include "effect/Transfers.h"

// Routines count their own calls, so a second call in the same frame would run an effect at double
// speed. Many of them delete their work when it is done, so the caller must not take for granted
// that the work is still in use afterwards.
void RunRoutine(CBChrWork& work) {
    using namespace Routine;
    // The algo is read once, so a routine that changes it takes effect at the next call. The
    // labels share their names with the routines, and the Algo:: prefix is what keeps the two
    // apart.
    switch (work.GetAlgo()) {
        // FieldRoutines.h
        case Algo::PropSink: return PropSink(work);
        // A script may put one of these on a work that already exists, so its fields can still
        // hold what an earlier routine left in them.
        case Algo::PropOpen: return PropOpen(work);
        case Algo::PropOpenAndFade: return PropOpenAndFade(work);
        case Algo::PropPressed: return PropPressed(work);
        case Algo::PropSinkSlowly: return PropSinkSlowly(work);
        case Algo::PropOpenQuickly: return PropOpenQuickly(work);
        case Algo::PropFadeOut: return PropFadeOut(work);
        case Algo::PropMagicCircle: return PropMagicCircle(work);
        case Algo::PropRise: return PropRise(work);
        case Algo::PropSlideLeft: return PropSlideLeft(work);
        case Algo::PropSlideUp: return PropSlideUp(work);
        case Algo::PropStepForward: return PropStepForward(work);
        case Algo::PropRollOver: return PropRollOver(work);
        case Algo::PropLift: return PropLift(work);
        case Algo::PropFlyAway: return PropFlyAway(work);
        case Algo::BallEmitter: return BallEmitter(work);
        case Algo::BallLightning: return BallLightning(work);
        case Algo::Spikes: return Spikes(work);
        case Algo::FastSpikes: return FastSpikes(work);
        case Algo::WhirlwindVent: return WhirlwindVent(work);
        case Algo::Whirlwind: return Whirlwind(work);
        case Algo::FieldFire: return FieldFire(work);
        case Algo::SteamVent: return SteamVent(work);
        // A rock that meets a wall sets its own algo to ALGO_NONE, which ends the rolling without
        // deleting the rock.
        case Algo::RollingRock: return RollingRock(work);
        // Shares MoveRock with RollingRock and differs in its speed tables. Once rolling, the fast
        // rock covers 80 pixels in three calls (27 + 27 + 26), the normal one in five of 16.
        case Algo::FastRollingRock: return FastRollingRock(work);

        // Transfers.h
        case Algo::Absorb: return Absorb(work);
        case Algo::AbsorbBall: return AbsorbBall(work);
        case Algo::Mimic: return Mimic(work);
        case Algo::MimicCopy: return MimicCopy(work);
        case Algo::FleeingCopy: return FleeingCopy(work);

        // Emitters.h
        case Algo::FireSpell: return FireSpell(work);
        // The order of the cases is free, since each one returns and none falls through to the
        // next. A new kind can go into whichever group declares its routine.
        case Algo::FireStorm: return FireStorm(work);
        case Algo::FireLimit: return FireLimit(work);
        case Algo::SparkBurst: return SparkBurst(work);
        case Algo::Smoke: return Smoke(work);
        case Algo::Shatter: return Shatter(work);
        case Algo::FireBreath: return FireBreath(work);
        case Algo::BlackBreath: return BlackBreath(work);
        case Algo::DarkBreath: return DarkBreath(work);
        case Algo::PoisonBreath: return PoisonBreath(work);
        case Algo::PoisonSpell: return PoisonSpell(work);
        case Algo::PoisonBurst: return PoisonBurst(work);
        case Algo::PoisonCast: return PoisonCast(work);
        case Algo::ParalysisSpell: return ParalysisSpell(work);
        case Algo::YarnSpell: return YarnSpell(work);
        case Algo::Snow: return Snow(work);
        case Algo::TimeLock: return TimeLock(work);
        case Algo::InstantDeath: return InstantDeath(work);
        case Algo::CountDeath: return CountDeath(work);
        case Algo::CountDeathLimit: return CountDeathLimit(work);
        case Algo::StormSpell: return StormSpell(work);
        case Algo::PhotonSpell: return PhotonSpell(work);
        case Algo::ThunderStrike: return ThunderStrike(work);
        case Algo::Cutter: return Cutter(work);
        case Algo::ParalysisCutter: return ParalysisCutter(work);
        case Algo::YarnCutter: return YarnCutter(work);
        case Algo::HealSpell: return HealSpell(work);
        case Algo::SpecialHeal: return SpecialHeal(work);
        case Algo::CureSpell: return CureSpell(work);
        case Algo::BraveSpell: return BraveSpell(work);
        case Algo::MimicSuccess: return MimicSuccess(work);
        case Algo::Upsurge: return Upsurge(work);
        case Algo::DoubleAttack: return DoubleAttack(work);
        case Algo::SongCast: return SongCast(work);
        case Algo::CopyModeLimit: return CopyModeLimit(work);

        // DelayedHits.h
        case Algo::DeathSword: return DeathSword(work);
        // A routine that is declared in an included header but has no case here still compiles; it
        // is just not run from this switch.
        case Algo::StormSword: return StormSword(work);
        case Algo::MeteorSword: return MeteorSword(work);
        case Algo::Moonlight: return Moonlight(work);
        case Algo::Ember: return Ember(work);
        case Algo::ChainLightning: return ChainLightning(work);
        case Algo::IcePillar: return IcePillar(work);
        case Algo::PoisonLimit: return PoisonLimit(work);
        case Algo::RootCounter: return RootCounter(work);
        case Algo::CannonBlast: return CannonBlast(work);
        case Algo::PoisonExplosion: return PoisonExplosion(work);
        case Algo::Scythe: return Scythe(work);

        // Particles.h
        case Algo::FirePuff: return FirePuff(work);
        case Algo::SmokePuff: return SmokePuff(work);
        case Algo::Spark: return Spark(work);
        // Both kinds only fly along their heading until they leave the screen, so any difference
        // between them comes from what their creator put in the work.
        case Algo::Fragment:
        case Algo::DragonFire: return FlyOffScreen(work);
        case Algo::MeteorDebris: return MeteorDebris(work);
        case Algo::PoisonParticle: return PoisonParticle(work);
        case Algo::SmallPoisonParticle: return SmallPoisonParticle(work);
        case Algo::PoisonCloud: return PoisonCloud(work);
        case Algo::PoisonSpark: return PoisonSpark(work);
        case Algo::PoisonFragment: return PoisonFragment(work);
        case Algo::ParalysisParticle: return ParalysisParticle(work);
        case Algo::ParalysisBolt: return ParalysisBolt(work);
        case Algo::YarnBall: return YarnBall(work);
        // One algo covers five variants, told apart by m_nAria inside the routine, so a new
        // variant needs no case here.
        case Algo::RisingParticle: return RisingParticle(work);
        case Algo::DeathParticle: return DeathParticle(work);
        case Algo::LargeDeathParticle: return LargeDeathParticle(work);
        case Algo::BouncingSkull: return BouncingSkull(work);
        case Algo::CountDeathParticle: return CountDeathParticle(work);
        case Algo::Spore: return Spore(work);
        case Algo::DarkBreathParticle: return DarkBreathParticle(work);
        case Algo::Clock: return Clock(work);
        case Algo::HealFragment: return HealFragment(work);
        case Algo::HealLine: return HealLine(work);
        case Algo::CureSparkle: return CureSparkle(work);
        case Algo::BraveSparkle: return BraveSparkle(work);
        case Algo::SongNote: return SongNote(work);
        case Algo::RisingSongNote: return RisingSongNote(work);
        // Needs an owner to circle: without one the light is deleted at once.
        case Algo::OrbitingLight: return OrbitingLight(work);
        case Algo::MelonSummonSpark: return MelonSummonSpark(work);
        case Algo::LightDrop:
        case Algo::LightSpark: return LightDrop(work);
        case Algo::LightWave: return LightWave(work);
        case Algo::LightningSpark: return LightningSpark(work);
        case Algo::LightningRing: return LightningRing(work);
        case Algo::WindBlade: return WindBlade(work);
        case Algo::CutterTrail: return CutterTrail(work);
        // The routine only passes the work on to its own StormPattern, so the movement has to be
        // changed there.
        case Algo::DelayedWind: return DelayedWind(work);
        case Algo::Snowflake: return Snowflake(work);

        // Projectiles.h
        case Algo::PlainShot: return PlainShot(work);
        case Algo::BreathPiece: return BreathPiece(work);
        case Algo::DarkShot: return DarkShot(work);
        case Algo::SnakeShot: return SnakeShot(work);
        case Algo::KeyShot: return KeyShot(work);
        // A stuck bomb still comes through here on each call, which is how it notices that its
        // carrier can no longer be hit.
        case Algo::Bomb: return Bomb(work);
        case Algo::FallingObject: return FallingObject(work);
        case Algo::FallingKey: return FallingKey(work);
        case Algo::ColumnSlash: return ColumnSlash(work);

        // Summons.h
        case Algo::Doll: return Doll(work);
        case Algo::Anima: return Anima(work);
        case Algo::Dragon: return Dragon(work);
        case Algo::DragonBreath: return DragonBreath(work);
        case Algo::WindSummon: return WindSummon(work);
        case Algo::AzarLimit: return AzarLimit(work);

        // StageProps.h
        case Algo::ChestOpening: return ChestOpening(work);
        case Algo::ChestOpen: return ChestOpen(work);
        case Algo::ThrownGlasses: return ThrownGlasses(work);
        case Algo::ShardArch: return ShardArch(work);
        case Algo::Jumper: return Jumper(work);
        case Algo::EventFireSpell: return EventFireSpell(work);
        case Algo::BurningProp: return BurningProp(work);

        // Circles.h
        case Algo::FireCircle: return FireCircle(work);
        case Algo::DeathCircle: return DeathCircle(work);
        case Algo::CurseCircle: return CurseCircle(work);
        case Algo::ParalysisCircle: return ParalysisCircle(work);
        case Algo::MushroomCircle: return MushroomCircle(work);

        // Spells.h
        case Algo::IceCrystal: return IceCrystal(work);
        case Algo::AbsoluteZero: return AbsoluteZero(work);
        // The routine is not told which of the two labels led to it. It can treat them differently
        // only by what it reads from the work.
        case Algo::WaterPistol:
        case Algo::AzarBubble: return WaterJet(work);
        case Algo::WaterBurst: return WaterBurst(work);
        case Algo::WindGust: return WindGust(work);
        case Algo::Lightning: return Lightning(work);
        case Algo::ThunderShieldCast: return ThunderShieldCast(work);
        case Algo::AbyssSlash:
        case Algo::FearSlash: return SwordSlash(work);
        case Algo::CurseSlash: return CurseSlash(work);
        case Algo::LightSlash: return LightSlash(work);
        case Algo::WoodSpike: return WoodSpike(work);
        case Algo::Punch: return Punch(work);
        case Algo::MagicBoardLayer: return MagicBoardLayer(work);
        case Algo::UltimaLayer: return UltimaLayer(work);
        case Algo::CurseCarrier: return CurseCarrier(work);
        case Algo::ScreenDimmer: return ScreenDimmer(work);

        // Markers.h
        case Algo::Figure: return Figure(work);
        // The same hop as Figure, with 34 heights instead of 13, so a word stays up longer. Both
        // must start with a count of 0, because that is when the height to hop from is stored.
        case Algo::StatusWord: return StatusWord(work);
        case Algo::WhiteExplosion: return WhiteExplosion(work);
        case Algo::InvokeRing: return InvokeRing(work);
        case Algo::GunFlash:
        case Algo::WaterSplash: return Flash(work);
        case Algo::HitFlash: return HitFlash(work);
        // The owner is optional here. A blast made at any size but the default skips the doubling
        // and plays its pictures from the first call.
        case Algo::Blast: return Blast(work);
        case Algo::FearBurst: return FearBurst(work);
        // At its fifth call this one can create a white explosion, so a new work may appear while
        // this one is being run.
        case Algo::ReviveLight: return ReviveLight(work);
        // These seven kinds are deleted at their first call. They need their labels: under the
        // default they would be left alone, and nothing here would ever remove them.
        case Algo::StabFlash:
        case Algo::Laser:
        case Algo::LaserBeam:
        case Algo::MimicSpark:
        case Algo::SmallStorm:
        case Algo::CurseChain:
        case Algo::DelayedStorm: return Vanish(work);

        // Any other algo leaves the work as it is, neither moved nor deleted. Because a default is
        // present, compilers do not usually warn about an enumerator without a case, so a
        // forgotten one shows up only as a work that stands still.
        default: return;
    }
}
