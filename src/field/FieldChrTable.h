// Populates a town or dungeon: the heroine, the goal cursor, and work 202 + i for placement row i. This is the only
// step that turns flags into looks and labels, so a flag that changes later shows at the next population.
#pragma once

#include <span>

#include "data/FieldChrTableH.h"
#include "data/WorldData.h"

namespace FieldChrTable {

using namespace FieldChrTableH;

std::span<const WorldData::Row> GetData(int map);

// `mode` is one of UPMODE_.... The heroine is put on square (x, y). Set does nothing for the world map.
void Clear(int mode);
void Set(int map, int x, int y, int facing, int mode);
// The last step of Set: makes the works of `rows`, whose local events belong to `map`.
void PlaceRows(std::span<const WorldData::Row> rows, int map, int mode);

}  // namespace FieldChrTable
