/*
 * Draws a one-pixel frame and, inside it, a bar whose width follows the percentage.
 */
#include "app/CLoadBar.h"

#include <cmath>

#include "app/DefLib.h"
#include "base/Def.h"

namespace {

constexpr platform::Argb FRAME_COLOR = Def::COLOR_WHITE;
constexpr platform::Argb BODY_COLOR = 0xFF0000FF;

}  // namespace

void CLoadBar::Create(int x, int y, int width, int height) {
    m_Frame = {static_cast<double>(x), DefLib::ConvDisplayYPos(y), static_cast<double>(width),
               static_cast<double>(height)};
}

void CLoadBar::Draw(int percent) {
    Clear();
    AddShape({m_Frame, Def::COLOR_BLACK, FRAME_COLOR, 1});

    // The frame takes a pixel on each side: at width 52, 33 percent gives 33 * 50 / 100 = 16.5,
    // cut to 16. Reversed at x 10, that bar starts at 45 and ends at 61.
    const double fill = std::trunc(percent * (m_Frame.w - 2) / 100);
    const double left = m_bRev ? m_Frame.x + m_Frame.w - 1 - fill : m_Frame.x + 1;
    AddShape({{left, m_Frame.y + 1, fill, m_Frame.h - 2}, BODY_COLOR, Def::COLOR_BLACK, 1});
}
