// The world as the build compiles it from content/world/: every map's chips and placement rows, and what each chip
// is like. The definitions are generated. The game reads them through MapTable and FieldChrTable.
#pragma once

#include <cstdint>
#include <span>

namespace WorldData {

inline constexpr int MAP_COUNT = 158;
inline constexpr int MAX_ROWS = 42;

// One person, chest, door or trap of a map. Row i becomes field work 202 + i.
struct Row {
    int kind = 0;
    int x = 0;  // in squares
    int y = 0;
    int event = -1;  // -1, a number local to the map, or a common label from GAME::LABEL_MATERIAL up
    int gate = 0;    // the flag that says the row is done; GAME::EVFLAG_NOT inverts it
};

struct Map {
    int width = 0;  // in squares; 0 for a map that has not been written
    int height = 0;
    std::span<const std::uint16_t> chips;  // width * height, row by row
    std::span<const Row> rows;
};

enum class Ground : std::uint8_t { Open, Blocked, Lava, Ice };

struct Chip {
    Ground ground = Ground::Blocked;
    std::uint8_t structure = 0;  // index into Structures(); 0 for none
};

// A picture drawn over the characters wherever its chip lies, such as the crown of a tree.
struct Structure {
    int image = 0;
    int pattern = 0;
    int dx = 0;  // from the chip, in screen pixels
    int dy = 0;
};

std::span<const Map> Maps();  // MAP_COUNT of them, by map number
std::span<const Chip> Chips();
std::span<const Structure> Structures();

}  // namespace WorldData
