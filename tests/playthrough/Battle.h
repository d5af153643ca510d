// Fighting: whom each member should strike, and when. The player gives one order at a time, at a brisk human pace.
#pragma once

#include "playthrough/Forecast.h"
#include "playthrough/Session.h"

namespace playthrough {

// Those who stand against the party now.
Foes LiveFoes();
// What is left of a side's hit points, 0 to 1. `side` is Def::BSEARCH_PLAYER or Def::BSEARCH_ENEMY.
double LifeLeft(int side);
// Gives the order that is due, if any. A few frames pass either way.
void GiveOrder(Session& game);
// Holds the key for running away, for some seconds or until the battle is over.
void Flee(Session& game);

}  // namespace playthrough
