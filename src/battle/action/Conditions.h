// The actions that inflict conditions. A try rolls against the target's resistance and then against its own rate, in
// percent; a dango shield absorbs it and bursts. With `reflect` the target may turn it back.
#pragma once

class CBChrWork;

namespace Action {

// Single tries, true when the condition took hold.
bool Poison(CBChrWork& self, CBChrWork* target, int rate, bool reflect = true);
bool Para(CBChrWork& self, CBChrWork* target, int rate, bool reflect = true);
bool Freeze(CBChrWork& self, CBChrWork* target, int rate);
bool Death(CBChrWork& self, CBChrWork* target, int rate, bool reflect = true);
// True when the rolls were made, whether or not they locked the target.
bool Key(CBChrWork& self, CBChrWork* target, int rate, bool reflect = true);

// Freezes self without a roll, as an ice floor does at the start of a battle.
bool FloorFreeze(CBChrWork& self);

// On one character.
void AttackPoison(CBChrWork& self, int effect, int rate, double x, double y);
bool AttackPara(CBChrWork& self, CBChrWork* target, int effect, int rate, bool reflect = true);
CBChrWork* AttackFreeze(CBChrWork& self, CBChrWork* target, int power, int attribute, int rate);
void AttackYarn(CBChrWork* target, int effect, int rate);  // neither reflected nor shielded
void AttackKinoko(CBChrWork& self, CBChrWork* target, int frames);
void AttackIfu(CBChrWork& self, CBChrWork* target, bool reflect);
void AttackDeath(CBChrWork& self, CBChrWork* target);
void AttackFishLimit(CBChrWork& self, CBChrWork* target);
void AttackNonet(CBChrWork& self);

// On the whole opposing side.
void AttackPoisonAll(CBChrWork& self, int rate, bool knockBack);
void AttackParaAll(CBChrWork& self, int rate);
void DeathAll(CBChrWork& self, int rate);
void AttackPoisonBreak(CBChrWork& self);
void SlowAll(CBChrWork& self);
// Starts the death countdown of one more foe at each call.
void InvokeKinokoLimit(CBChrWork& self);

}  // namespace Action
