// What is counted during a run, and how it is printed.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "playthrough/Forecast.h"

namespace playthrough {

// Of one place. Times are in frames.
struct Tally {
    int battles = 0;
    int defeats = 0;
    long long time = 0;
    long long levelling = 0;
    // The hardest won of its bosses: how long it took, and the least that was left of the party's hit points.
    long long bossTime = 0;
    double bossLife = 1;
    double gear = 1;  // on leaving: how much of it is as good as the shops met so far can offer
};

// Of the whole run.
struct Deeds {
    std::set<int> goodsSeen;
    int purchases = 0;
    int sales = 0;
    int syntheses = 0;
    int lots = 0;
    int punches = 0;
    int endings = 0;
    int reopenings = 0;
};

std::string Describe(const Spot& spot);
std::string Describe(const Foes& foes);

void PrintHeading();
// With the party's level and gold as they are now.
void PrintPlace(std::string_view name, const Tally& tally);
void PrintDeeds(const Deeds& deeds, long long frames);
// The chests still shut and the jewels still lying, by map and event.
void PrintTreasureLeft();

}  // namespace playthrough
