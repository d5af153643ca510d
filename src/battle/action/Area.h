// Strikes with a shape or a twist of their own: rows, columns, the drain, self-destruction, thrown and delayed strikes.
#pragma once

class CBChrWork;

namespace Action {

// What a line attack tries on each one it strikes.
enum class LineExtra { None, Paralysis, Slow };

inline constexpr int NO_COLUMN = -1;

// The attack row from front to back. False when a reflection or a dango shield stopped it.
bool AttackLine(CBChrWork& self, int power, int attribute, LineExtra extra = LineExtra::None);
// The front character of each opposing row.
void AttackFrontAll(CBChrWork& self, int power, int attribute);
// Flashes the leftmost occupied column of the opposing grid, and gives it for AttackIssen to strike.
int CreateIssen(const CBChrWork& self);
void AttackIssen(CBChrWork& self, int column);
// Takes every foe down toward 1 HP.
void AttackHell(CBChrWork& self);

void AttackFire(CBChrWork& self, double x, double y);
void AttackThunder(CBChrWork& self, CBChrWork* target, int power);
void AttackAbsorb(CBChrWork& self);
void EffectSuicide(CBChrWork& self);
void AttackSuicide(CBChrWork& self, int power);

// Shots that strike by themselves.
void CreateHebinaShot(CBChrWork& self, double x, double y);
void CreateRockShot(CBChrWork& self);
void CreateKeyLimit(CBChrWork& self);

// Sword techniques: each leaves an effect on the target that strikes for self a little later.
void AttackStorm(CBChrWork& self, const CBChrWork& target);
void AttackDeathSword(CBChrWork& self, const CBChrWork* target);
void AttackMeteorSword(CBChrWork& self, const CBChrWork& target);

}  // namespace Action
