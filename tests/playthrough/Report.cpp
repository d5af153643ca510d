/*
 * Formats places, foes and tallies as text and prints the run's table and closing summary.
 * PrintHeading and PrintPlace share one row format, so their columns line up. Level, gold, coins
 * and flags are read from the live game at the moment of printing, while the counts come from the
 * caller.
 */
#include "playthrough/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/Def.h"
#include "base/GAME.h"
#include "data/CBtlPrm.h"
#include "data/Kind.h"
#include "data/WorldData.h"
#include "platform/Codec.h"
#include "player/PlayerLib.h"

namespace playthrough {
namespace {

// Ten columns: a heading or a place has to supply ten values in this order.
constexpr std::string_view ROW = "{:<26} {:>5} {:>7} {:>7} {:>8} {:>9} {:>8} {:>5} {:>6} {:>7}\n";

// Fractions of a second are dropped: 3725 seconds give 1:02:05.
std::string Clock(long long frames) {
    const long long seconds = frames / Def::SYSTEM_FRAME;
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string Describe(const Spot& spot) {
    // On the world map x holds the number of a point, and y is not used.
    if (spot.map == GAME::MAPNO_WORLDMAP) return fmt::format("point {}", spot.x);
    return fmt::format("map {} at {},{}", spot.map, spot.x, spot.y);
}

std::string Describe(const Foes& foes) {
    std::string names;
    for (const int foe : foes) names += (names.empty() ? "" : " ") + platform::ToUtf8(CBtlPrm::GetName(foe));
    return names;
}

void PrintHeading() {
    fmt::print(ROW, "place", "level", "battles", "defeats", "time", "levelling", "gold", "gear", "boss", "HP left");
}

void PrintPlace(std::string_view name, const Tally& tally) {
    // The time stays 0 until a boss has been beaten, and then the last two columns are left blank.
    const bool boss = tally.bossTime > 0;
    fmt::print(ROW, name, PlayerLib::GetSaveData().GetLevel(), tally.battles, tally.defeats, Clock(tally.time),
               Clock(tally.levelling), PlayerLib::GetGold(), fmt::format("{:.0f}%", 100 * tally.gear),
               boss ? fmt::format("{} s", tally.bossTime / Def::SYSTEM_FRAME) : "",
               boss ? fmt::format("{:.0f}%", 100 * tally.bossLife) : "");
    // Shows each place as soon as it is done, even when the output goes to a file or a pipe.
    std::fflush(stdout);
}

void PrintTreasureLeft() {
    std::string left;
    for (int map = 0; map < WorldData::MAP_COUNT; ++map) {
        // A row counts if it is a kind of treasure and its gate is a lasting flag. It is still
        // there as long as that flag is not set.
        for (const WorldData::Row& row : WorldData::Maps()[map].rows) {
            constexpr std::array TREASURE = {Kind::TRE, Kind::TREM, Kind::BOX, Kind::MAG1, Kind::MAG2};
            if (std::ranges::count(TREASURE, row.kind) == 0 || !IsLastingFlag(row.gate)) continue;
            if (!PlayerLib::GetFlag(row.gate)) left += fmt::format(" {}/{}", map, row.event);
        }
    }
    fmt::print("Treasure left:{}\n", left.empty() ? " none" : left);
}

void PrintDeeds(const Deeds& deeds, long long frames) {
    fmt::print("Arrived after {} of game time, having closed and continued the game {} times.\n", Clock(frames),
               deeds.reopenings);
    fmt::print("Purchases {}, sales {}, syntheses {}, lots {}, punches {}, coins handed in {}, endings {}.\n",
               deeds.purchases, deeds.sales, deeds.syntheses, deeds.lots, deeds.punches, PlayerLib::GetCoin(),
               deeds.endings);
}

}  // namespace playthrough
