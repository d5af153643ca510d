// The way that a tap on the field asks for, on the map where it takes longest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Main.h"
#include "base/GAME.h"
#include "bench/Benchmarks.h"
#include "bench/Play.h"
#include "data/WorldData.h"
#include "field/CFieldRoute.h"
#include "player/PlayerLib.h"

namespace bench {
namespace {

// The cells tried as goals on each map, spread over its open cells, and the best of how many tries counts.
constexpr int GOALS_PER_MAP = 24;
constexpr int TRIES = 5;
constexpr int FINALISTS = 6;

struct Tap {
    int map = 0;
    std::pair<int, int> start;  // in squares
    std::pair<int, int> goal;
    double seconds = 0;
};

void Enter(int map, std::pair<int, int> square) {
    PlayerLib::SetMap(map, square.first, square.second, GAME::FIELDMOVE_DOWN);
}

double Time(const Tap& tap, int tries) {
    CFieldRoute& route = *Sys().m_FieldRoute;
    double best = 1e9;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(route.Create(tap.start.first, tap.start.second, tap.goal.first, tap.goal.second));
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    return best;
}

// Tries goals on every map we ship, from a start in the middle of each, and times the slowest few again.
Tap FindWorst() {
    std::vector<Tap> taps;
    for (int map = 0; map < WorldData::MAP_COUNT; ++map) {
        const WorldData::Map& floor = WorldData::Maps()[map];
        if (map == GAME::MAPNO_WORLDMAP || map == GAME::MAPNO_STAFFROLL || floor.width == 0) continue;
        const auto squares = OpenSquares(map, false);
        if (squares.empty()) continue;
        const auto start = squares[squares.size() / 2];
        Enter(map, start);
        Tap slowest{map, start, start};
        const std::size_t step = std::max<std::size_t>(1, squares.size() / GOALS_PER_MAP);
        for (std::size_t goal = 0; goal < squares.size(); goal += step) {
            Tap tap{map, start, squares[goal]};
            tap.seconds = Time(tap, 1);
            if (tap.seconds > slowest.seconds) slowest = tap;
        }
        taps.push_back(slowest);
    }
    std::ranges::sort(taps, std::ranges::greater{}, &Tap::seconds);
    taps.resize(std::min<std::size_t>(taps.size(), FINALISTS));
    for (Tap& tap : taps) {
        Enter(tap.map, tap.start);
        tap.seconds = Time(tap, TRIES);
    }
    return *std::ranges::max_element(taps, {}, &Tap::seconds);
}

}  // namespace

void WorstTapRoute(benchmark::State& state) {
    Play play("7-all-done.sav");
    static const Tap worst = FindWorst();
    Enter(worst.map, worst.start);
    CFieldRoute& route = *Sys().m_FieldRoute;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            route.Create(worst.start.first, worst.start.second, worst.goal.first, worst.goal.second));
    }
    state.counters["map"] = worst.map;
    const WorldData::Map& floor = WorldData::Maps()[worst.map];
    const int cells = floor.width / 2 * (floor.height / 2);
    state.counters["cells"] = cells;
}

}  // namespace bench
