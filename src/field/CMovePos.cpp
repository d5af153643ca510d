/*
 * Eases the field's scroll toward a target, or jumps there. The Start methods drop the old target
 * before they store a new one, so at most one kind is set at a time. The target is kept as the
 * scroll that centres it, and Frame covers part of the remaining way on each call. For a work that
 * scroll is worked out afresh every frame, because the work may move.
 */
#include "field/CMovePos.h"

#include <algorithm>
#include <cstdlib>

#include "actor/CBChrWork.h"
#include "app/GameLib.h"
#include "base/CVector2.h"
#include "base/GAME.h"
#include "data/PointTable.h"
#include "field/FieldLib.h"
#include "field/MapTable.h"

namespace {

constexpr double EASING = 0.4;  // the share of the remaining way that one frame covers
constexpr double MIN_STEP = 0.5;

// On a looping map the camera takes the shorter way, across the seam if need be.
int SteerTo(int target, double scroll, int mapSquares) {
    if (!GameLib::IsLoopField()) return target;
    const int size = mapSquares * GAME::MAPCHIP_SIZE;
    const int now = static_cast<int>(scroll);
    // On a map 1000 pixels wide, with the scroll at 950 and the target at 50, the candidates are
    // -950, 50 and 1050. The last is only 100 away, so the camera goes on across the seam.
    return std::min({target - size, target, target + size},
                    [now](int a, int b) { return std::abs(a - now) < std::abs(b - now); });
}

}  // namespace

void CMovePos::Reset() {
    m_nDstPos = -1;
    m_nDstXSqu = -1;
    m_nDstYSqu = -1;
    m_pDstBChr = nullptr;
}

void CMovePos::Start(int point) {
    Reset();
    m_nDstPos = point;
    m_nDstXScr = FieldLib::GetScrollCenterX(PointTable::GetXPos(point));
    m_nDstYScr = FieldLib::GetScrollCenterY(PointTable::GetYPos(point));
}

void CMovePos::StartSqu(int xSqu, int ySqu) {
    Reset();
    m_nDstXSqu = xSqu;
    m_nDstYSqu = ySqu;
    m_nDstXScr = FieldLib::GetScrollCenterX(xSqu * GAME::MAPCHIP_SIZE);
    m_nDstYScr = FieldLib::GetScrollCenterY(ySqu * GAME::MAPCHIP_SIZE);
}

// The scroll to aim for is first worked out in Frame; until then the stored one is still that of
// the previous target.
void CMovePos::StartChr(const CBChrWork* work) {
    Reset();
    m_pDstBChr = work;
}

void CMovePos::Set(int point) {
    Start(point);
    Flash();
}

void CMovePos::SetSqu(int xSqu, int ySqu) {
    StartSqu(xSqu, ySqu);
    Flash();
}

void CMovePos::Flash() {
    GameLib::AddWallScroll(m_nDstXScr - FieldLib::GetScrollX(), m_nDstYScr - FieldLib::GetScrollY());
}

bool CMovePos::IsMove() const {
    return m_pDstBChr != nullptr || m_nDstPos != -1 || m_nDstXSqu != -1;
}

void CMovePos::Frame() {
    if (!IsMove()) return;
    CVector2 way;
    way.x = GetMoveDistX() - static_cast<int>(FieldLib::GetScrollX());
    way.y = GetMoveDistY() - static_cast<int>(FieldLib::GetScrollY());
    // From 100 pixels away the steps are 40, 24 and so on; the cap takes effect beyond about 332
    // pixels. The length must be read before Normalize reduces the vector to a direction.
    const double step = std::min<double>(way.Magnitude() * EASING, MAX_MOVE_DIST);
    way.Normalize();
    // Under 1.25 pixels the step falls below MIN_STEP and the journey ends. Only a point is let
    // go; a square or a work remains the target.
    if (step < MIN_STEP || !GameLib::AddWallScroll(way.x * step, way.y * step)) m_nDstPos = -1;
}

int CMovePos::GetMoveDistX() {
    if (m_pDstBChr) m_nDstXScr = FieldLib::GetScrollCenterX(m_pDstBChr->GetFieldDrawX());
    return SteerTo(m_nDstXScr, FieldLib::GetScrollX(), MapTable::GetXNum());
}

int CMovePos::GetMoveDistY() {
    if (m_pDstBChr) m_nDstYScr = FieldLib::GetScrollCenterY(m_pDstBChr->GetFieldDrawY());
    return SteerTo(m_nDstYScr, FieldLib::GetScrollY(), MapTable::GetYNum());
}
