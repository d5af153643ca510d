// The operations of PointTable that read the running game.
#include "base/GAME.h"
#include "base/Rect.h"
#include "data/PointTable.h"
#include "player/PlayerLib.h"

namespace PointTable {

// Zero away from the world map, which makes CheckHit find nothing there.
int GetCount() {
    return PlayerLib::IsWorldMap() ? POINT_COUNT : 0;
}

// Returns -1 for a miss; where boxes overlap, the lowest point number wins.
int CheckHit(double x, double y) {
    const int count = GetCount();
    for (int point = 0; point < count; ++point) {
        Rect box;
        box.Set(GetXPos(point), GetYPos(point), GAME::MAPPOINT_CHIP_SIZE, GAME::MAPPOINT_CHIP_SIZE);
        if (box.IsHitPoint(x, y)) return point;
    }
    return -1;
}

std::vector<Way> CreateConnectTable(int point) {
    std::vector<Way> ways;
    for (int slot = 0; slot < MAX_CONNECT; ++slot) {
        const int to = GetConnectPos(point, slot);
        // An unused slot holds -1 and must be ruled out before its flag is read. The way back has
        // its own flag.
        if (to != -1 && PlayerLib::GetFlag(GetConnectFlag(point, slot))) ways.push_back({to, GetVect(point, to)});
    }
    return ways;
}

}  // namespace PointTable
