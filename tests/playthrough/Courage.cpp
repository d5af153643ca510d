#include "playthrough/Courage.h"

#include <algorithm>

#include "data/CBtlPrm.h"
#include "player/PlayerLib.h"

namespace playthrough {
namespace {

constexpr int TRIES_A_LEVEL = 2;
constexpr int HOPELESS_LEVELS = 10;  // to wait after a defeat that left the foes unscratched

int Level() {
    return PlayerLib::GetSaveData().GetLevel();
}

// A boss's level is about twice that of the party which it is made for.
int LooksFitFor(const Foes& foes) {
    int highest = 0;
    for (const int foe : foes) highest = std::max(highest, CBtlPrm::DATA_TABLE[foe].level);
    return (highest - 3) / 2;
}

}  // namespace

int Courage::Shortfall(const Outcome& outcome) const {
    int readyAt = 0;
    for (const Foes& foes : outcome.battles) {
        const auto defeat = m_Defeats.find(foes);
        readyAt = std::max(readyAt, defeat == m_Defeats.end() ? LooksFitFor(foes) : defeat->second.readyAt);
    }
    return readyAt - Level();
}

bool Courage::NeedsLevelling(const Outcome& outcome) const {
    return std::ranges::any_of(outcome.battles, [this](const Foes& foes) {
        const auto defeat = m_Defeats.find(foes);
        return defeat != m_Defeats.end() && defeat->second.level == Level() && defeat->second.tries >= TRIES_A_LEVEL;
    });
}

void Courage::Lost(const Foes& foes, double left) {
    Defeat& defeat = m_Defeats[foes];
    const int tries = defeat.level == Level() ? defeat.tries + 1 : 1;
    defeat = {Level(), tries, Level() + 1 + static_cast<int>(HOPELESS_LEVELS * left * left)};
}

}  // namespace playthrough
