// Composes the battle screen: backdrop, grids, works in depth order, bars and figures.
#pragma once

class CBChrManage;
class CDrawDisplay;

namespace BattleScreen {

// Draws one frame over the canvas's background picture. It also fixes each work's display position, which the
// routines read, so it must run even when nobody is looking.
void Display(CDrawDisplay& canvas, CBChrManage& pool);

}  // namespace BattleScreen
