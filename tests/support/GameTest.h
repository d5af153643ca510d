// The one fixture: a real game on the headless host, with its saves in memory. Its state is reached through Sys().
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "base/Def.h"
#include "drive/Driver.h"
#include "platform/headless/MemoryStore.h"

class GameTest : public testing::Test {
protected:
    // Closes the running game, if any, and starts another on the same store; Launch stops before its first frame,
    // Boot when loading is over and the title has begun.
    void Launch(int execMode = Def::EXECMODE_WEB, std::uint64_t seed = 1);
    void Boot(int execMode = Def::EXECMODE_WEB, std::uint64_t seed = 1);
    // Boots into a scene that does nothing, for a test that opens windows itself.
    void BootIdle(int execMode = Def::EXECMODE_WEB);

    // Runs frames until the condition holds; false when it still does not after `frames`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int frames = 2400);

    platform::MemoryStore store;
    std::optional<Driver> game;
};
