// The points of the world map and the paths between them. The heroine always stands on a point; a path is open while
// its flag is set. The world loops both ways. A point argument is 0 to POINT_COUNT - 1.
#pragma once

#include <string_view>
#include <vector>

namespace PointTable {

inline constexpr int POINT_COUNT = 231;
inline constexpr int MAX_CONNECT = 4;
inline constexpr int WORLD_SQUARES = 140;  // the world's width and its height

// Icons: the frames of the point picture.
inline constexpr int PT = 0;  // a spot on a path
inline constexpr int TN = 1;  // town
inline constexpr int TW = 2;  // tower
inline constexpr int DN = 3;  // cave, labyrinth or shrine
inline constexpr int WD = 4;  // wood, hamlet or island
inline constexpr int CS = 5;  // castle
inline constexpr int SE = 6;  // calm sea
inline constexpr int S2 = 7;  // rough sea

int GetIcon(int point);
bool IsSea(int point);
std::u16string_view GetPlace(int point);
int GetEnemy(int point);  // the encounter group, -1 for none
int GetBG(int point);

// The top left corner of the point's box, in squares and in pixels.
int GetXSqu(int point);
int GetYSqu(int point);
int GetXPos(int point);
int GetYPos(int point);
// The same, moved by a whole world where that brings it nearer to `reference`.
int GetXPosLoop(int point, int reference);
int GetYPosLoop(int point, int reference);

int GetVect(int from, int to);                          // whole degrees, 0 up, the short way round the world
bool IsDraw(int boxX, int boxY, int viewX, int viewY);  // whether a point's box shows on the screen

// The first slot that holds -1 ends a point's paths. A path's two ends may name different flags.
int GetConnectPos(int point, int slot);
int GetConnectFlag(int point, int slot);

// These read the running game, and are defined in field/.

struct Way {
    int point = 0;
    int degrees = 0;
};

int GetCount();                                  // 0 off the world map
int CheckHit(double x, double y);                // the point at a world position, or -1; does not wrap
std::vector<Way> CreateConnectTable(int point);  // the paths that are open by this point's own flags

}  // namespace PointTable
