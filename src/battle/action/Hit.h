// How a strike is resolved: who takes it after reflection, its ratio and damage, and what a landed hit does.
// Throughout the attack actions `self` is the one who acts, and a target may be null.
#pragma once

class CBChrWork;

namespace Action {

inline constexpr int NO_SOUND = -1;

inline constexpr int ATFLAG_NONE = 0;
inline constexpr int ATFLAG_PARA = 1;  // a hit that does damage also tries to paralyse

struct StrikeOptions {
    int flags = ATFLAG_NONE;
    bool redirect = true;  // false: no reflection test, and the base ratio stays as the caller set it
    bool extras = true;    // whether a sword technique may follow
};

// The reflection test. Gives the target, or whoever takes the strike that it turned back, and sets self's base ratio.
CBChrWork* CnvReflex(CBChrWork& self, CBChrWork* target, int attribute);
// The reflection test of a strike: also notes where the row was last hit, and gives null once the party is fleeing.
CBChrWork* GetTarget(CBChrWork& self, CBChrWork* target, int attribute);
// The damage ratio in percent. Rolls for a critical hit as well, and leaves the outcome in self.
int CalcRatio(CBChrWork& self, CBChrWork& target, int attribute, int baseRatio);

// A full strike. These give the character that was struck, which is self after a reflection, or null.
CBChrWork* AttackDamage(CBChrWork& self, CBChrWork* target, int power, int attribute, StrikeOptions options = {});
// On the current target, with an effect at (x, y) whether or not anyone is there.
CBChrWork* Attack(CBChrWork& self, int power, int effect, int attribute, double x, double y);
// On the locked target.
CBChrWork* AttackCont(CBChrWork& self, int power, int attribute);
// On every foe, counting as one hit of the combo.
void AttackAll(CBChrWork& self, int power, int attribute, int sound = NO_SOUND);
// A fixed amount, scaled by the ratio alone, on the current target. Gives that target even when it reflected.
CBChrWork* AttAttack(CBChrWork& self, int amount, int effect, int attribute, double x, double y);
// A projectile's hit, with its owner's strength but none of the owner's follow-ups.
void AttackShot(CBChrWork& shot, CBChrWork* target, int power, int attribute);

// The victim takes a hit: figure, combo, HP, death, counters and knock-back.
void SetDamage(CBChrWork& victim, CBChrWork& striker, int damage, int ratio, bool critical);
// The knock-back, which costs the victim the rest of its attack and the effects that belong to it.
void SetDamagePattern(CBChrWork& victim);

// Whether the running attack is one that no scythe, sidestep or companion's shot follows.
bool IsHealAction(const CBChrWork& self);

}  // namespace Action
