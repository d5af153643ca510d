// Finds the nearest thing worth doing, and the way there: over floors, stairs, mirrors, doors and guards, across the
// world map, and by the warp stone.
#pragma once

#include <climits>
#include <functional>
#include <optional>
#include <vector>

#include "playthrough/Floor.h"
#include "playthrough/Forecast.h"

namespace playthrough {

// Where a script starts: a row of a floor, or with map 0 a point.
struct Site {
    int map = 0;
    int index = 0;
    bool live = false;  // on the floor that she stands on

    auto operator<=>(const Site&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy misreads the default
};

struct Move {
    enum Type { STEP, HOP, ENTER, WARP };

    Type type = STEP;
    int value = 0;  // a direction's code, a neighbouring point, the point itself, or a label of the warp list
    Spot toward;    // the cell or point that it is aimed at
    bool painful = false;
    // The script that it starts, if any, and how that is to come out.
    Site site = {};
    std::optional<Outcome> outcome = {};
};

struct Wish {
    // Either a script's outcome or a spot to stand on.
    std::function<bool(const Site&, const Outcome&)> wants = {};
    std::function<bool(const Spot&)> arrives = {};
    // Whether its battles may be risked, on the way as well as at the end.
    std::function<bool(const Outcome&)> dares = {};
    int reach = INT_MAX;  // in steps
};

// Empty when she is there already.
std::optional<std::vector<Move>> Plan(const Wish& wish);

// The best of the outcomes that the wish wants, or null.
const Outcome* BestWanted(const Wish& wish, const Site& site, const std::vector<Outcome>& outcomes);
// The one that gets out of the script with the least ado. There must be one.
const Outcome& Mildest(const std::vector<Outcome>& outcomes);

}  // namespace playthrough
