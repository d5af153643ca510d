// Carries out single moves: steps by the arrow keys, with an eye on spikes and rolling rocks, and journeys by taps.
#pragma once

#include <span>

#include "playthrough/Planner.h"
#include "playthrough/Session.h"

namespace playthrough {

// Returns when the step is over or has started an event.
void TakeStep(Session& game, int code);
// Stands still until the best moment for crossing the spikes and vents with which the route begins.
void AwaitOpening(Session& game, std::span<const Move> route);

bool IsRockRolling();
// Takes one step, or waits a moment, so as to stay alive: along the route if that outruns the rock, else to cover.
void EvadeRock(Session& game, std::span<const Move> route);

// Sets out along the hops with which the route begins, as far as the game's own journey would go the same way.
void Travel(Session& game, std::span<const Move> route);
// Taps a point of the world map and agrees to go there.
void TapPoint(Session& game, int point);

}  // namespace playthrough
