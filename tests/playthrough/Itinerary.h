// The order in which the player takes the world's places. What there is to do in each, it finds out for itself.
#pragma once

#include <string_view>
#include <vector>

namespace playthrough {

enum class Milestone { Ship, Barrier, Ending, All };

struct Place {
    static constexpr int NO_GOAL = -1;

    std::string_view name;
    Milestone toward;  // a run to an earlier one leaves the place out
    int goal;          // the flag that must be set before going on
    std::vector<int> points;
    std::vector<int> maps;
};

const std::vector<Place>& Itinerary();

}  // namespace playthrough
