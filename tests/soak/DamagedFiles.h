// Damaged slot and settings files, and a game to try them on. A specimen is the text of a slot, a line feed, and the
// text of the settings.
#pragma once

#include <optional>
#include <string_view>

#include "platform/headless/MemoryStore.h"
#include "soak/Session.h"

namespace soak {

// A sound slot, with the default settings.
std::string SpecimenOf(const Save& save);

// Mostly changes a field and makes the sum right again; sometimes damages the text itself.
std::string Damage(std::string_view specimen, Dice& dice);

class SpecimenGame {
public:
    // Loads both files. A slot that is not refused is continued, played at random for a while, saved and loaded again.
    // Throws Failure.
    void Try(std::string_view specimen);
    void PrintTally() const;

private:
    void Reset();

    platform::MemoryStore m_Store;
    std::optional<Session> m_Game;
    long long m_nTried = 0;
    long long m_nSlotsLoaded = 0;
    long long m_nSettingsLoaded = 0;
    long long m_nFrames = 0;
};

}  // namespace soak
