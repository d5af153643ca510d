/*
 * Answers whether a point can be reached in one step and which scroll centres a cell.
 */
#include "field/FieldLib.h"

#include <algorithm>

#include "app/Main.h"
#include "base/GAME.h"
#include "data/PointTable.h"
#include "player/PlayerLib.h"

namespace FieldLib {

int GetPosMode(int point) {
    const int here = PlayerLib::GetPos();
    // Asks from the target's side, so the flags of its own paths decide, not those of the
    // heroine's point.
    return point == here || IsNext(point, here) ? GAME::POSMODE_MOVE : GAME::POSMODE_NAVI;
}

bool IsNext(int a, int b) {
    return std::ranges::any_of(PointTable::CreateConnectTable(a), [b](const auto& way) { return way.point == b; });
}

double GetScrollX() {
    return Sys().m_fScrollX;
}

double GetScrollY() {
    return Sys().m_fScrollY;
}

int GetScrollCenterX(int x) {
    // A cell's centre lies one square in from its corner.
    return x + GAME::MAPCHIP_SIZE - Def::GAME_WIDTH / 2;
}

int GetScrollCenterY(int y) {
    return y + GAME::MAPCHIP_SIZE - Def::GAME_HEIGHT / 2;
}

}  // namespace FieldLib
