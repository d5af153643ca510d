/*
 * Applies one frame of a scroll or zoom to the view, then weakens the motion until it frees
 * itself.
 */
#include "input/CCtrlEvent.h"

#include <algorithm>

#include "app/GameLib.h"
#include "base/Calc3D.h"

void CCtrlEvent::Frame() {
    constexpr double ZOOM_RATE = 0.01;
    constexpr double FRICTION = 0.9;
    constexpr double WEAKEST = 0.1;

    const double scale = GameLib::GetWallScale();
    if (m_nMode == MODE_MOVE) {
        // At scale 1 the gain is 1, at 0.5 it is 2.
        const double gain = 1 + (1 - scale) * 2;  // a zoomed-out view scrolls faster
        GameLib::AddWallScroll(Calc3D::DegSin(m_nVect) * m_fPower * gain, -Calc3D::DegCos(m_nVect) * m_fPower * gain);
    } else if (m_nMode == MODE_ZOOMIN) {
        GameLib::SetWallScale(std::min(scale + m_fPower * ZOOM_RATE, MAX_ZOOM_IN));
    } else if (m_nMode == MODE_ZOOMOUT) {
        GameLib::SetWallScale(std::max(scale - m_fPower * ZOOM_RATE, MAX_ZOOM_OUT));
    }

    // A power of 1 lasts 22 frames before it falls below 0.1.
    m_fPower *= FRICTION;
    if (m_fPower < WEAKEST) Delete();
}
