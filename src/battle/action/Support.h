// The actions that help self's own side: heals, cures, revival, the song, shields and buffs.
#pragma once

class CBChrWork;

namespace Action {

// Heals. They do nothing once the fight is over. A null target means the ally who needs it most; with `cureExtras` the
// healer's abilities also cure and regenerate.
void AttackHeal(CBChrWork& self, CBChrWork* target, int power, bool cureExtras, int effect);
void AttackHealAll(CBChrWork& self, int power);
void KearugaAttack(CBChrWork& self);
void AttackCure(CBChrWork& self);
// Only heals a target that someone else has revived meanwhile.
void Revive(CBChrWork& self, CBChrWork& target, int power);

// One verse of the song: its notes fly to one or two allies, who are then healed. The verse repeats until the battle
// ends or the singer is knocked back.
void AttackSong_Effect(CBChrWork& self);
void AttackSong_Attack(CBChrWork& self);

void AttackDango(CBChrWork& self);
void AttackDangoAll(CBChrWork& self);
void AttackThCounter(CBChrWork& self);
void AttackThunderShield(CBChrWork& self);
void AttackReflex(CBChrWork& self);
void AttackSpeed(CBChrWork& self);
void AttackBraveAll(CBChrWork& self, int percent);
void AttackIron(CBChrWork& self);

}  // namespace Action
