// The arrow drawn midway along one path of the world map: closed, open, or pointing the way of a planned journey.
#pragma once

class CRoute;

class CMapArrow {
public:
    static constexpr int ROUTE_NONE = -1;

    CMapArrow(int pos1, int pos2, int flag);

    bool IsSame(int a, int b) const;
    bool IsMove() const;  // the path is open now
    int GetImage() const;
    int GetDrawAngle() const;  // the frame of that picture

    void SetRoute(const CRoute& route);
    void ClearRoute() { m_nRoute = ROUTE_NONE; }
    bool IsRoute() const { return m_nRoute != ROUTE_NONE; }

    // The top left of its box, in world pixels. Across the world's edge it may lie outside the map.
    int m_nXPos = 0;
    int m_nYPos = 0;

private:
    int m_nPos1 = 0;
    int m_nPos2 = 0;
    int m_nAngle = 0;  // one of 16 directions, from the first point to the second
    int m_nFlag = 0;
    int m_nRoute = ROUTE_NONE;
};
