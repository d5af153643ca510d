// Plans a journey on the world map: every point from which the goal can be reached learns its next point.
#pragma once

#include <array>

#include "data/PointTable.h"

class CRoute {
public:
    static constexpr int CODE_NONE = -1;
    static constexpr int CODE_END = 999999;

    void Init();
    bool Create(int start, int goal);
    int GetNext(int point) const;     // a point, CODE_END at the goal, or CODE_NONE
    int GetVect(int a, int b) const;  // degrees toward the goal along the path between a and b; -1 if it is not used

private:
    void Paint(int point, int next, int hops);

    std::array<int, PointTable::POINT_COUNT> m_aVect{};
    std::array<int, PointTable::POINT_COUNT> m_aCount{};
    bool m_bExist = false;
};
