// The searches by which an action picks whom it is for. All of them go through a side in slot order.
#pragma once

#include <vector>

class CBChrWork;

namespace Action {

bool IsHittable(const CBChrWork* chr);
// In use and not dead; unlike a hittable one, it may be hidden or still fading in.
bool IsAlive(const CBChrWork* chr);
// The work whose slot number a routine keeps in one of its work values; null for -1.
CBChrWork* WorkInSlot(double slot);

// Self's hittable allies (self among them), and its foes that are alive, each in a random order.
std::vector<CBChrWork*> ShuffledAllies(const CBChrWork& self);
std::vector<CBChrWork*> ShuffledFoes(const CBChrWork& self);

// A hittable foe at random, or null.
CBChrWork* SearchRandomTarget(const CBChrWork& self);
// A living foe at random, or null.
CBChrWork* SearchAliveTarget(const CBChrWork& self);
// A hittable foe, but if possible one that is not poisoned, that has no death countdown, that has one.
CBChrWork* SearchPoisonTarget(const CBChrWork& self);
CBChrWork* SearchKinokoTarget(const CBChrWork& self);
CBChrWork* SearchKinokoLimitTarget(const CBChrWork& self);

// The ally most in need of a heal, or of a cure for the conditions in the mask; self when there is none.
CBChrWork& SearchHealTarget(CBChrWork& self);
CBChrWork& SearchCondition(CBChrWork& self, int cureMask);
// A dead ally, or null. Claims its cell, so that the next search prefers another.
CBChrWork* SearchReviveTarget(const CBChrWork& self);

}  // namespace Action
