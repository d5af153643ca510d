#include "support/GameTest.h"

namespace {
constexpr int LOADING_FRAMES = 96;
}

void GameTest::Launch(int execMode, std::uint64_t seed) { game.emplace(store, execMode, seed); }

void GameTest::Boot(int execMode, std::uint64_t seed) {
    Launch(execMode, seed);
    game->Wait(LOADING_FRAMES);
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, int frames) {
    for (; !condition(); frames--) {
        if (frames == 0) return false;
        game->Wait(1);
    }
    return true;
}
