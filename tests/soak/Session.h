// What the trials share: their dice, the saves they start from, and a game that is watched in every frame.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Def.h"
#include "drive/Driver.h"
#include "platform/Bitmap.h"
#include "platform/FileStore.h"

namespace soak {

// Ends a trial. Its text says what went wrong.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const std::string& otherwise);

class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_Engine(seed) {}

    int Below(std::size_t limit) { return static_cast<int>(m_Engine() % limit); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool OneIn(int count) { return Below(count) == 0; }
    template <class Range>
    auto& Pick(const Range& range) {
        return std::data(range)[Below(std::size(range))];
    }

private:
    std::mt19937_64 m_Engine;
};

struct Save {
    std::string path;
    std::string text;  // of the record
};

// The main copies of the slots anywhere below a folder, in the order of their paths. Fails if there is none.
std::vector<Save> ReadSaves(const std::string& folder);
std::string SlotName(int slot, bool backup = false);
std::string SettingsName();
platform::Store::Values AsObject(const std::string& text);
std::unique_ptr<platform::FileStore> OpenFolder(const std::string& folder);
void WriteSlot(platform::Store& store, const platform::Store::Values& object);  // the first slot

inline constexpr std::array MODES = {Def::EXECMODE_WEB, Def::EXECMODE_ANDROID, Def::EXECMODE_IPHONE};

class Session {
public:
    // Runs the game as far as its title.
    Session(platform::Store& store, int execMode, std::uint64_t seed);

    // Continues the first slot, without going through the title's menus.
    void Continue();
    // Fails if the game has stopped, or could not save.
    void Wait(int frames = 1);
    // Drawing takes most of a frame's time, so the game is given a canvas without pixels, except in one frame of
    // `interval`. Then the whole picture is made too. 0 is never.
    void DrawEvery(int interval) { m_nDrawInterval = interval; }
    void Shot(const std::string& path);

    Driver& Game() { return m_Driver; }
    long long Now() const { return m_Driver.FramesRun(); }

private:
    void RunFrame(bool draw);

    Driver m_Driver;
    platform::Bitmap m_Canvas;
    int m_nDrawInterval = 0;
};

}  // namespace soak
