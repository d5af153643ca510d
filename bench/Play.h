// A game for the benchmarks to time: the real content on the headless host, continued from one of the saves that
// the automatic player left along the story, with its saves in memory.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drive/Driver.h"
#include "platform/headless/MemoryStore.h"

namespace bench {

// A square of a map other than the world's.
struct Place {
    int map = 0;
    int xSqu = 0;
    int ySqu = 0;
};

class Play {
public:
    // Continues the save whose file name is `save` (in tests/soak/saves), at `place` if one is given, and waits until
    // the heroine can walk. No monster comes out to meet her.
    explicit Play(const std::string& save, std::optional<Place> place = std::nullopt);
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    // One frame as a host runs it: the game's logic, then the whole 800x480 picture.
    void Frame() {
        game->Wait(1);
        game->Picture();
    }
    // Runs frames until the condition holds; false when it still does not after `frames`.
    template <class Condition>
    [[nodiscard]] bool WaitUntil(Condition condition, int frames) {
        for (; !condition(); --frames) {
            if (frames == 0) return false;
            game->Wait(1);
        }
        return true;
    }

    platform::MemoryStore store;
    std::optional<Driver> game;
};

// The squares at the corners of a map's open cells, row by row; with `free`, only those that no row stands on.
std::vector<std::pair<int, int>> OpenSquares(int map, bool free);
// The map with the most people, chests, doors and traps on it, and a free square on it to start from.
Place FullestFloor();

}  // namespace bench
