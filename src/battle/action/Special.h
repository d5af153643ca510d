// Limits and special skills that bring something new into the battle, or take self out of it.
#pragma once

class CBChrWork;

namespace Action {

// Reinforcements. They fade in on free cells of the enemy grid and are worth half their usual rewards.
void CreateDamaLimit();
void CreateRockLimit(const CBChrWork& self);
void CreateDevilLimit(CBChrWork& self);
void CreateAnciAttack(CBChrWork& self);

// Effects that go on to act for self.
void CreateAnciLimit(CBChrWork& self);
void CreateAirdLimit(CBChrWork& self);
void CreateBahaParent(CBChrWork& self);
void CreateBlackBreath(CBChrWork& self);
void AttackWoodLimit(CBChrWork& self);
void StartBrisLimit(CBChrWork& self);

// The anima stands in for self, who can be neither seen nor hit, from its summoning until self comes back.
void CreateAnima(CBChrWork& self);
void EffectAnimaWave(CBChrWork& self);
void DismissAnima(const CBChrWork& self);

// Tries to learn the locked target's attack.
bool AttackMimic(const CBChrWork& self);
// Frees self's work and leaves a copy walking off the screen.
void AttackRunaway(CBChrWork& self);

}  // namespace Action
