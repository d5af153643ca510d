// Particles: small works that drift, spin or fade by themselves. They make nothing and change nothing.
#pragma once

class CBChrWork;

namespace Routine {

// Put a circling particle in its place for its present count. A fragment's ellipse is `size` times 80 by 40 pixels.
void SetHealPosition(CBChrWork& fragment, int size);
void SetOrbitPosition(CBChrWork& light);

// Fire and smoke.
void FirePuff(CBChrWork& work);
void SmokePuff(CBChrWork& work);
void Spark(CBChrWork& work);
void FlyOffScreen(CBChrWork& work);
void MeteorDebris(CBChrWork& work);

// Poison and paralysis.
void PoisonParticle(CBChrWork& work);
void SmallPoisonParticle(CBChrWork& work);
void PoisonCloud(CBChrWork& work);
void PoisonSpark(CBChrWork& work);
void PoisonFragment(CBChrWork& work);
void ParalysisParticle(CBChrWork& work);
void ParalysisBolt(CBChrWork& work);
void YarnBall(CBChrWork& work);
void RisingParticle(CBChrWork& work);

// Death.
void DeathParticle(CBChrWork& work);
void LargeDeathParticle(CBChrWork& work);
void BouncingSkull(CBChrWork& work);
void CountDeathParticle(CBChrWork& work);
void Spore(CBChrWork& work);
void DarkBreathParticle(CBChrWork& work);
void Clock(CBChrWork& work);

// Heals, buffs and the song.
void HealFragment(CBChrWork& work);
void HealLine(CBChrWork& work);
void CureSparkle(CBChrWork& work);
void BraveSparkle(CBChrWork& work);
void SongNote(CBChrWork& work);
void RisingSongNote(CBChrWork& work);
void OrbitingLight(CBChrWork& work);
void MelonSummonSpark(CBChrWork& work);

// Light, lightning, wind and snow.
void LightDrop(CBChrWork& work);
void LightWave(CBChrWork& work);
void LightningSpark(CBChrWork& work);
void LightningRing(CBChrWork& work);
void WindBlade(CBChrWork& work);
void CutterTrail(CBChrWork& work);
void DelayedWind(CBChrWork& work);
void Snowflake(CBChrWork& work);

}  // namespace Routine
