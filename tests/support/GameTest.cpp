/*
 * Runs a game from launch through loading to an idle scene; a new launch destroys the previous
 * driver first, so that game has closed on the shared store before the next one starts on it.
 */
#include "support/GameTest.h"

#include "app/CScenaManage.h"
#include "app/Main.h"
#include "display/CFade.h"

namespace {
constexpr int LOADING_FRAMES = 96;
}

void GameTest::Launch(int execMode, std::uint64_t seed) {
    game.emplace(store, execMode, seed);
}

void GameTest::Boot(int execMode, std::uint64_t seed) {
    Launch(execMode, seed);
    game->Wait(LOADING_FRAMES);
}

void GameTest::BootIdle(int execMode) {
    constexpr int SETTLING_FRAMES = 16;  // the title's windows close, and the pointer is heard again
    Boot(execMode);
    Sys().m_Scena->Start(Def::SCENA_SUBFRAME);
    Sys().m_Fade->None();
    game->Wait(SETTLING_FRAMES);
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, int frames) {
    // Tested before the first frame, so a condition that already holds costs none.
    for (; !condition(); frames--) {
        if (frames == 0) return false;
        game->Wait(1);
    }
    return true;
}
