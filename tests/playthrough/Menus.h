// Works the field's menus. Each function starts and ends on the field.
#pragma once

#include "playthrough/Forecast.h"
#include "playthrough/Session.h"

namespace playthrough {

// Uses AP bags, absorbs jewels, learns, dresses and arranges, for as long as any of it is due. `foes` are those of a
// battle just ahead, if any.
void TendParty(Session& game, const Foes& foes);
// Feeds the fighters who are below this share of their hit points, while the food lasts.
void Eat(Session& game, double below);
// `label` is one of the warp list's. A point of the world map is then on offer to be entered.
void UseWarpStone(Session& game, int label);

}  // namespace playthrough
