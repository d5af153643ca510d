// Which battles the player will risk. It goes by the monsters' levels until it has lost to them, and then by how badly.
#pragma once

#include <map>

#include "playthrough/Forecast.h"

namespace playthrough {

class Courage {
public:
    // By how many levels the party seems too weak for the outcome's battles; 0 or less if it is ready.
    int Shortfall(const Outcome& outcome) const;
    // Whether another try at this level is pointless.
    bool NeedsLevelling(const Outcome& outcome) const;
    // `left` is the share of the foes' hit points that they still had.
    void Lost(const Foes& foes, double left);

private:
    struct Defeat {
        int level = 0;
        int tries = 0;  // at that level
        int readyAt = 0;
    };

    std::map<Foes, Defeat> m_Defeats;
};

}  // namespace playthrough
