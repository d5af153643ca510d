// Small questions about the field that the camera and world-map travel share.
#pragma once

namespace FieldLib {

int GetPosMode(int point);  // GAME::POSMODE_MOVE for the heroine's point and its open neighbours, else POSMODE_NAVI
bool IsNext(int a, int b);  // whether a path from a to b is open, by a's flags

double GetScrollX();
double GetScrollY();
// The scroll that puts the cell at this pixel in the middle of the game area.
int GetScrollCenterX(int x);
int GetScrollCenterY(int y);

}  // namespace FieldLib
