// Reads a compiled script ahead of the game and tells what would come of it: one outcome for each way through its
// choices, given the flags, the bag and the purse as they are. It takes every battle as won, and changes nothing.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <vector>

namespace playthrough {

// A cell of a floor, by its first square; on the world map `x` is the point.
struct Spot {
    int map = 0;
    int x = 0;
    int y = 0;

    auto operator<=>(const Spot&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy misreads the default
};

Spot Here();

// The stat rows of one battle's enemies, sorted.
using Foes = std::vector<int>;

struct Outcome {
    std::vector<int> picks;  // the labels of the options taken
    std::vector<int> set;    // the flags that it changes
    std::vector<int> cleared;
    std::vector<int> gained;  // items
    std::vector<int> spent;
    std::vector<int> goods;  // of the shop that it opens
    std::vector<Foes> battles;
    std::optional<Spot> destination;
    int goldPaid = 0;
    bool boss = false;
    bool rests = false;
    bool knocksOut = false;
    bool rollsRock = false;
    bool removesWork = false;  // the work that started it is out of the way afterwards
    bool synthesis = false;
    bool lottery = false;
    bool coinKing = false;
    bool staysInMenu = false;  // it comes round to a choice that it has already passed

    bool Sets(int flag) const;
};

// The circumstances in which a script starts.
struct Occasion {
    Spot spot;
    int work = -1;
    bool laterVisit = false;  // the flags of the present visit to a map will be clear by then
    bool journey = false;     // the point is only passed through
};

bool IsLastingFlag(int flag);
// Also takes a flag with GAME::EVFLAG_NOT.
bool IsFlagSet(int flag, bool laterVisit);

// Empty for a label without a script.
std::vector<Outcome> Forecast(int label, const Occasion& occasion);
// The same from a choice that is on the screen, given its options' labels.
std::vector<Outcome> ForecastChoice(std::span<const int> options, const Occasion& occasion);

}  // namespace playthrough
