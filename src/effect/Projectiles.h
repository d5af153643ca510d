// Things that fly at the opposing grid or fall on it. Their launchers are in effect/Shots.h.
#pragma once

class CBChrWork;

namespace Routine {

void PlainShot(CBChrWork& work);
void BreathPiece(CBChrWork& work);
void DarkShot(CBChrWork& work);
void SnakeShot(CBChrWork& work);
void KeyShot(CBChrWork& work);
void Bomb(CBChrWork& work);
void FallingObject(CBChrWork& work);
void FallingKey(CBChrWork& work);
void ColumnSlash(CBChrWork& work);

}  // namespace Routine
