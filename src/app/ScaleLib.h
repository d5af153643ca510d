// Conversions between the 800x480 screen and the half-resolution canvas in which field and battle are drawn.
#pragma once

#include "base/Def.h"

namespace ScaleLib {

// The size of the wall canvas, and the scale at which it is shown.
constexpr int GetScreenWidth() {
    return Def::WALLBMP_WIDTH * 100 / Def::DISPLAY_SCALE;
}
constexpr int GetScreenHeight() {
    return Def::WALLBMP_HEIGHT * 100 / Def::DISPLAY_SCALE;
}
constexpr double GetScreenScale() {
    return Def::DISPLAY_SCALE * 0.01;
}

// From screen units to canvas pixels.
constexpr double GetImageSize() {
    return 100.0 / Def::DISPLAY_SCALE;
}
constexpr double GetXPos(double x) {
    return Def::DISPLAY_SCALE == 100 ? x : x * 0.5;
}
constexpr double GetYPos(double y) {
    return GetXPos(y);
}

}  // namespace ScaleLib
