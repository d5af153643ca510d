// Emitters, mostly unseen, which scatter particles or launch shots on a schedule.
#pragma once

class CBChrWork;

namespace Routine {

// Fire and smoke.
void FireSpell(CBChrWork& work);
void FireStorm(CBChrWork& work);
void FireLimit(CBChrWork& work);
void SparkBurst(CBChrWork& work);
void Smoke(CBChrWork& work);
void Shatter(CBChrWork& work);

// Breaths.
void FireBreath(CBChrWork& work);
void BlackBreath(CBChrWork& work);
void DarkBreath(CBChrWork& work);
void PoisonBreath(CBChrWork& work);

// Conditions.
void PoisonSpell(CBChrWork& work);
void PoisonBurst(CBChrWork& work);
void PoisonCast(CBChrWork& work);
void ParalysisSpell(CBChrWork& work);
void YarnSpell(CBChrWork& work);
void Snow(CBChrWork& work);
void TimeLock(CBChrWork& work);
void InstantDeath(CBChrWork& work);
void CountDeath(CBChrWork& work);
void CountDeathLimit(CBChrWork& work);

// Wind, light and thunder.
void StormSpell(CBChrWork& work);
void PhotonSpell(CBChrWork& work);
void ThunderStrike(CBChrWork& work);

// Cutters. They only show the attack, whose own step strikes the row.
void Cutter(CBChrWork& work);
void ParalysisCutter(CBChrWork& work);
void YarnCutter(CBChrWork& work);

// Heals and buffs.
void HealSpell(CBChrWork& work);
void SpecialHeal(CBChrWork& work);
void CureSpell(CBChrWork& work);
void BraveSpell(CBChrWork& work);
void MimicSuccess(CBChrWork& work);
void Upsurge(CBChrWork& work);
void DoubleAttack(CBChrWork& work);
void SongCast(CBChrWork& work);
void CopyModeLimit(CBChrWork& work);

}  // namespace Routine
