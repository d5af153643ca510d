// Finds the heroine's way to a tapped spot. It works on cells of 2x2 squares, and gives every cell from which the goal
// can be reached the direction of its next step. Arguments are squares.
#pragma once

#include <vector>

class CFieldRoute {
public:
    static constexpr int CODE_KEY = -2;   // of the key walk: a direction key that is still locked
    static constexpr int CODE_NONE = -1;  // no way from here; no direction given
    static constexpr int CODE_BLOCK = 0;  // a wall, or outside the map
    static constexpr int CODE_UP = 1;
    static constexpr int CODE_RIGHT = 2;
    static constexpr int CODE_DOWN = 3;
    static constexpr int CODE_LEFT = 4;
    static constexpr int CODE_END = 999999;

    // What it costs, in steps, to cross a cell with a solid work or with one to avoid.
    static constexpr int CHR_COUNT = 10000;
    static constexpr int GRD_COUNT = 10;

    void Init();  // drops the route and reads the current map's walls
    // A start inside a wall counts as found; the walk then stops at its first look-up.
    bool Create(int startX, int startY, int goalX, int goalY);
    void Release() { m_bExist = false; }  // GetCode still answers
    bool IsExist() const { return m_bExist; }
    int GetCode(int xSqu, int ySqu) const;

private:
    int CellAt(int x, int y) const;  // -1 outside
    int Neighbour(int cell, int dx, int dy) const;
    std::vector<int> WriteChrWork(int goal) const;
    std::vector<int> CreateCosts(int goal, const std::vector<int>& tolls) const;
    void Paint(int goal);

    int m_nMapXNum = 0;  // in cells
    int m_nMapYNum = 0;
    std::vector<int> m_aVect;
    bool m_bExist = false;
};
