/*
 * Tracks one pointer from press to release. Frame measures the drag while the press lasts; after
 * the release the last vector stays, and GetMoveVect wears it down.
 */
#include "input/CMouseManage.h"

#include <algorithm>
#include <cmath>

#include "app/DefLib.h"

namespace {

// A speed of 10 becomes 9, while 2.1 would become 1.89 and so stops at 0.
double Decay(double speed) {
    constexpr double FRICTION = 0.9;
    constexpr double SLOWEST = 2;
    const double slower = speed * FRICTION;
    return std::abs(slower) < SLOWEST ? 0 : slower;
}

}  // namespace

void CMouseManage::Frame(int x, int y) {
    m_nMouseX = x;
    m_nMouseY = y;
    if (!m_bPush) return;

    // A finger has no position before it lands, so the press point is that of the first frame after the event.
    if (++m_nPushCount < 2) MovePushPoint();

    m_vPower.Clear();
    if (m_bDrag) {
        m_vPower.x = m_nPushXPos - x;
        m_vPower.y = m_nPushYPos - y;
    } else {
        m_bDrag = std::abs(x - m_nPushXPos) >= DRAG_START_DIST || std::abs(y - m_nPushYPos) >= DRAG_START_DIST;
    }
    // The press point follows the drag, so each vector covers one frame. Pressed at 100, a move to
    // 124 starts the drag with no vector yet, and 130 then gives -6.
    if (m_bDrag) MovePushPoint();
}

void CMouseManage::SetMouseDown() {
    m_bPush = true;
    m_bDrag = false;
    m_nPushCount = 0;
    MovePushPoint();
    m_vPower.Clear();
}

void CMouseManage::SetMouseUp() {
    // A drag makes no click, nor does a press that EndPush has already ended.
    if (m_bPush && !m_bDrag) {
        m_bClick = true;
        m_nClickX = m_nMouseX;
        m_nClickY = m_nMouseY;
    }
    m_bPush = false;
    m_bDrag = false;
}

CVector2 CMouseManage::GetMoveVect() {
    const CVector2 current = m_vPower;
    m_vPower.x = Decay(m_vPower.x);
    m_vPower.y = Decay(m_vPower.y);
    return current;
}

bool CMouseManage::IsClick() const {
    DefLib::SetLastCtrl_Mouse();
    return m_bClick;
}

void CMouseManage::SetGestureZoom(double scaleX, double scaleY, double offsetX, double offsetY) {
    m_bZoom = true;
    m_fZoomScale = std::max(scaleY, scaleX);
    m_fZoomOffsX = offsetX;
    m_fZoomOffsY = offsetY;
}

void CMouseManage::MovePushPoint() {
    m_nPushXPos = m_nMouseX;
    m_nPushYPos = m_nMouseY;
}
