/*
 * Keeps a work's place in two independent systems, pixels on the battle screen and squares plus
 * dots on the map, and answers questions about how it is drawn. MoveVect and TurnVect read m_nVect
 * as degrees, while MoveField overwrites it with a facing from 0 to 3, so a value left by one kind
 * of movement means something else to the other. SummonFrame does nothing until StartSummon has
 * set its counter. The display tests look at the last drawn position, not the current one.
 */
#include "actor/CBaseBChr.h"

#include <array>
#include <cmath>

#include "app/DefLib.h"
#include "base/Calc3D.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/Pictures.h"
#include "field/MapTable.h"

namespace {

constexpr int SUMMON_FRAMES = 10;
constexpr int CAT_SHADOW_SCALE = 65;

struct Step {
    int x;
    int y;
};
constexpr std::array<Step, 4> FACING_STEP = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

bool IsFacing(int facing) {
    return facing >= 0 && facing < static_cast<int>(FACING_STEP.size());
}

}  // namespace

void CBaseBChr::Init() {
    // Starting from a new record resets each field of this class that is not copied below,
    // including ones added later. The final assignment covers only this class's part, so fields of
    // the derived classes keep their values.
    CBaseBChr fresh;
    static_cast<CFlag&>(fresh) = *this;
    fresh.m_nWorkNo = m_nWorkNo;
    fresh.m_nDispX = m_nDispX;
    fresh.m_nDispY = m_nDispY;
    fresh.m_nFieldXSqu = m_nFieldXSqu;
    fresh.m_nFieldYSqu = m_nFieldYSqu;
    fresh.m_nBaseRatio = m_nBaseRatio;
    *this = fresh;
}

bool CBaseBChr::IsFlipH() const {
    return GetFlag(Def::BCHR_FLIPH) || GetFlag(IsLeft() ? Def::BCHR_IMG_RIGHT : Def::BCHR_IMG_LEFT);
}

int CBaseBChr::GetShadowPattern() const {
    return IsBigSize() ? Def::IMG_BIG_SHADOW : Def::IMG_SHADOW;
}

int CBaseBChr::GetShadowScale() const {
    return m_nChrH == Img::Cat ? CAT_SHADOW_SCALE : 100;
}

bool CBaseBChr::IsDisplay() const {
    return m_nDispX != Def::BCHRDISP_NONE || m_nDispY != Def::BCHRDISP_NONE;
}

bool CBaseBChr::IsOutside() const {
    // A work that has not been drawn yet does not count as outside, whatever its position.
    if (!IsDisplay()) return false;
    const double halfWidth = m_nImgWidth / 2.0;
    const double halfHeight = m_nImgHeight / 2.0;
    return m_nDispX + halfWidth < 0 || m_nDispX - halfWidth >= Def::SCR_WIDTH || m_nDispY + halfHeight < 0 ||
           m_nDispY - halfHeight >= Def::SCR_HEIGHT;
}

void CBaseBChr::SetPos(double x, double y) {
    m_nXPos = std::trunc(x);
    m_nYPos = std::trunc(y);
}

void CBaseBChr::MoveVect(double factor) {
    m_nXPos += Calc3D::DegSin(m_nVect) * m_nSpeed * factor;
    m_nYPos -= Calc3D::DegCos(m_nVect) * m_nSpeed * factor;
}

void CBaseBChr::TurnVect(int target, int maxStep) {
    SetVect(Calc3D::RadLimitsDeg(Calc3D::TurnAngleDeg(m_nVect, target, maxStep)));
}

int CBaseBChr::GetAnglePattern(int count, double degrees) {
    // Works in half sectors so that pattern 0 can straddle 0 degrees. With a count of 8 a half
    // sector is 22.5 degrees: 45 degrees gives half sector 2 and pattern 1, while 350 gives 15,
    // the last one, which wraps to pattern 0.
    const int halfSector = static_cast<int>(std::floor(degrees * (2 * count) / 360));
    return halfSector >= 2 * count - 1 ? 0 : (halfSector + 1) >> 1;
}

void CBaseBChr::StartSummon() {
    m_nSummon = SUMMON_FRAMES;
    m_nAlpha = 0;
}

void CBaseBChr::SummonFrame() {
    if (m_nSummon <= 0) return;
    --m_nSummon;
    // The first frame gives 10 and the tenth 100. After that the early return leaves the alpha to
    // others.
    m_nAlpha = 100 - m_nSummon * 100 / SUMMON_FRAMES;
}

void CBaseBChr::SetExpl(bool thenDelete) {
    BattleLib::CreateWhiteExpl(m_nXPos, m_nYPos, IsBigSize());
    DefLib::PlaySound(Def::SE_DEAD);
    if (thenDelete) Delete();
}

int CBaseBChr::GetFieldDrawX() const {
    return m_nFieldXSqu * GAME::MAPCHIP_SIZE + m_nFieldXDot + m_nAddX;
}

int CBaseBChr::GetFieldDrawY() const {
    return m_nFieldYSqu * GAME::MAPCHIP_SIZE + m_nFieldYDot + m_nAddY;
}

void CBaseBChr::MoveField(int facing, int dots) {
    if (!IsFacing(facing)) return;
    m_nVect = facing;
    const Step step = FACING_STEP[facing];
    int& dot = step.x != 0 ? m_nFieldXDot : m_nFieldYDot;
    int& square = step.x != 0 ? m_nFieldXSqu : m_nFieldYSqu;
    // One of the two is zero, so the sum is the direction along the moving axis, and one test
    // against the edge serves both ways.
    const int sign = step.x + step.y;

    dot += sign * dots;
    // Only the edge ahead is tested, and a call crosses two squares at most.
    for (int crossed = 0; crossed < 2 && dot * sign >= GAME::MAPCHIP_SIZE; ++crossed) {
        // Each crossing shifts one square's worth from the dot to the square, so the drawn
        // position does not jump.
        square += sign;
        dot -= sign * GAME::MAPCHIP_SIZE;
    }
}

void CBaseBChr::AddFieldPos(int dx, int dy) {
    // Division toward zero: the dot keeps its sign.
    m_nFieldXSqu += (m_nFieldXDot + dx) / GAME::MAPCHIP_SIZE;
    // Must follow the square's update, which needs the old dot.
    m_nFieldXDot = (m_nFieldXDot + dx) % GAME::MAPCHIP_SIZE;
    m_nFieldYSqu += (m_nFieldYDot + dy) / GAME::MAPCHIP_SIZE;
    m_nFieldYDot = (m_nFieldYDot + dy) % GAME::MAPCHIP_SIZE;
}

int CBaseBChr::CheckFieldHit(int facing) const {
    // An unknown facing gives no step, so the work's own square is tested.
    const Step step = IsFacing(facing) ? FACING_STEP[facing] : Step{0, 0};
    return MapTable::GetHitCode(MapTable::Get(m_nFieldXSqu + 2 * step.x, m_nFieldYSqu + 2 * step.y));
}
