// The chips of the current map, and what they are like.
#pragma once

#include "data/WorldData.h"

namespace MapTable {

// Hit codes.
inline constexpr int NONE = 0;
inline constexpr int WALL = 1;

void Init();           // makes the world map current
void Unpack(int map);  // a number that is no map gives an empty one

// Any square may be asked for. The world and the credits' map wrap; beyond the others lies chip 0, which blocks.
int Get(int x, int y);
int GetW(int x, int y);  // of the world map, whatever map is current

// In squares.
int GetXNum();
int GetYNum();
int GetWorldXNum();
int GetWorldYNum();

int GetHitCode(int chip);
bool IsLava(int chip);
bool IsIce(int chip);
const WorldData::Structure* GetStructure(int chip);  // null for most chips

}  // namespace MapTable
