// What the planner knows of one floor: its ground, and what stands on it. The floor under the heroine is read from the
// live works; any other is worked out from its rows and the flags, as it will be on the next visit.
#pragma once

#include <optional>
#include <vector>

#include "data/WorldData.h"
#include "playthrough/Forecast.h"

namespace playthrough {

// A person, chest, stair, trap or grain.
struct Thing {
    int row = 0;
    int kind = 0;
    int label = -1;
    bool solid = false;
    bool harmful = false;
};

class Floor {
public:
    Floor(int map, bool live);

    int Map() const { return m_nMap; }
    int CellCount() const { return static_cast<int>(m_aThing.size()); }
    // -1 outside the floor.
    int CellAt(int xSqu, int ySqu) const;
    Spot SpotOf(int cell) const;
    WorldData::Ground GroundAt(int cell) const;
    // Of several, the one that the game would find.
    const std::optional<Thing>& ThingAt(int cell) const { return m_aThing[cell]; }
    // Whether a solid thing can be walked over once its script has come out this way.
    bool GivesWay(const Thing& thing, const Outcome& outcome) const;

private:
    void Put(int xSqu, int ySqu, const Thing& thing);

    int m_nMap;
    const WorldData::Map& m_Data;
    std::vector<std::optional<Thing>> m_aThing;
};

}  // namespace playthrough
