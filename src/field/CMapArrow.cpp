#include "field/CMapArrow.h"

#include <cstdlib>

#include "actor/CBaseBChr.h"
#include "base/Def.h"
#include "data/PointTable.h"
#include "field/CRoute.h"
#include "player/PlayerLib.h"

namespace {

constexpr int DIRECTIONS = 2 * Def::PAT_MAP_ARROW_COUNT;
constexpr int QUARTER = DIRECTIONS / 4;
constexpr int STRAIGHT_WITHIN = 2;  // degrees

// The four straight pictures are kept for paths that really are straight; any other leans its way.
int PathPattern(int degrees) {
    const int pattern = CBaseBChr::GetAnglePattern(DIRECTIONS, degrees);
    if (pattern % QUARTER != 0) return pattern;
    const int straight = pattern / QUARTER * 90;
    if (std::abs(degrees - straight) <= STRAIGHT_WITHIN) return pattern;
    if (pattern == 0) return degrees < 180 ? 1 : DIRECTIONS - 1;
    return degrees < straight ? pattern - 1 : pattern + 1;
}

}  // namespace

CMapArrow::CMapArrow(int pos1, int pos2, int flag)
    : m_nPos1(pos1), m_nPos2(pos2), m_nAngle(PathPattern(PointTable::GetVect(pos1, pos2))), m_nFlag(flag) {
    const int x = PointTable::GetXPos(pos1);
    const int y = PointTable::GetYPos(pos1);
    m_nXPos = (x + PointTable::GetXPosLoop(pos2, x)) >> 1;
    m_nYPos = (y + PointTable::GetYPosLoop(pos2, y)) >> 1;
}

bool CMapArrow::IsSame(int a, int b) const {
    return (m_nPos1 == a && m_nPos2 == b) || (m_nPos1 == b && m_nPos2 == a);
}

bool CMapArrow::IsMove() const {
    return PlayerLib::GetFlag(m_nFlag);
}

int CMapArrow::GetImage() const {
    if (!IsMove()) return Def::IMG_MAP_ARROW_FLAG;
    return IsRoute() ? Def::IMG_MAP_ARROW_ROUTE : Def::IMG_MAP_ARROW;
}

// Only the route's picture has frames for all sixteen directions; in the others a path and its opposite share one.
int CMapArrow::GetDrawAngle() const {
    return IsRoute() ? m_nRoute : m_nAngle % Def::PAT_MAP_ARROW_COUNT;
}

void CMapArrow::SetRoute(const CRoute& route) {
    const int degrees = route.GetVect(m_nPos1, m_nPos2);
    if (degrees == -1) return ClearRoute();
    m_nRoute = CBaseBChr::GetAnglePattern(DIRECTIONS, degrees);
}
