/*
 * Looks up chips and their properties in WorldData, for the current map that Unpack selects in
 * Sys().m_pMap or for the world map directly.
 */
#include "field/MapTable.h"

#include <utility>

#include "app/Main.h"
#include "base/GAME.h"

namespace MapTable {
namespace {

using WorldData::Ground;
using WorldData::Map;

// Stands in where there is no map, so that lookups find no chips and a size to read instead of a
// null pointer.
constexpr Map NO_MAP;
constexpr int NO_CHIP = 0;

const Map& World() {
    return WorldData::Maps()[GAME::MAPNO_WORLDMAP];
}

const Map& Current() {
    return Sys().m_pMap ? *Sys().m_pMap : NO_MAP;
}

bool Loops(const Map& map) {
    // Compares addresses, so it needs the table's own entry; a copy of the world map would not
    // loop.
    return &map == &World() || &map == &WorldData::Maps()[GAME::MAPNO_STAFFROLL];
}

int Wrap(int value, int size) {
    // The remainder of a negative number is negative, hence the second step: for size 100, -1
    // becomes 99.
    return (value % size + size) % size;
}

int ChipAt(const Map& map, int x, int y) {
    // Tested first, so a map without chips never reaches the wrapping, where a size of 0 would
    // divide by zero.
    if (map.chips.empty()) return NO_CHIP;
    if (x < 0 || x >= map.width || y < 0 || y >= map.height) {
        if (!Loops(map)) return NO_CHIP;
        x = Wrap(x, map.width);
        y = Wrap(y, map.height);
    }
    return map.chips[y * map.width + x];
}

WorldData::Chip Properties(int chip) {
    const auto chips = WorldData::Chips();
    // An unknown chip gets the default properties instead of reading past the table.
    return chip >= 0 && std::cmp_less(chip, chips.size()) ? chips[chip] : WorldData::Chip{};
}

}  // namespace

void Init() {
    Unpack(GAME::MAPNO_WORLDMAP);
}

void Unpack(int map) {
    Sys().m_pMap = map >= 0 && map < WorldData::MAP_COUNT ? &WorldData::Maps()[map] : &NO_MAP;
}

int Get(int x, int y) {
    return ChipAt(Current(), x, y);
}

int GetW(int x, int y) {
    return ChipAt(World(), x, y);
}

int GetXNum() {
    return Current().width;
}

int GetYNum() {
    return Current().height;
}

int GetWorldXNum() {
    return World().width;
}

int GetWorldYNum() {
    return World().height;
}

int GetHitCode(int chip) {
    return Properties(chip).ground == Ground::Blocked ? WALL : NONE;
}

bool IsLava(int chip) {
    return Properties(chip).ground == Ground::Lava;
}

bool IsIce(int chip) {
    return Properties(chip).ground == Ground::Ice;
}

const WorldData::Structure* GetStructure(int chip) {
    const int structure = Properties(chip).structure;
    // Structure number 0 means none, so entry 0 of the table is never handed out.
    return structure == 0 ? nullptr : &WorldData::Structures()[structure];
}

}  // namespace MapTable
