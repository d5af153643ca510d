// Bombs and pots. They are thrown at one step of an attack, stick to whoever they meet, and are set off at a later one.
#pragma once

#include <span>

class CBChrWork;

namespace Action {

// A bomb keeps the slot of the character it sticks to in its second work value, and this until then.
inline constexpr int NOT_STUCK = -1;

// One bomb each at up to `count` foes.
void CreateButaShot(CBChrWork& self, int kind, int count);
// `count` pots of the given kinds in turn. With `oneEach` no foe gets two.
void CreateTuboShot(CBChrWork& self, std::span<const int> kinds, int count, bool oneEach);
// Sets off every stuck bomb, whoever threw it, and removes those still flying.
void AttackButa(CBChrWork& self);

}  // namespace Action
