// A work's frame, and the five states of a fighter.
#include "actor/CBChrWork.h"

#include <array>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "battle/action/AttackStep.h"
#include "data/AbiTable.h"
#include "data/Kind.h"
#include "effect/Routines.h"
#include "effect/Shots.h"
#include "player/PlayerLib.h"

namespace {

constexpr double LUNGE_DECAY = 0.9;

// The knock-back, step by step. It starts at the second entry and ends on the zero.
constexpr std::array DAMAGE_MOVE_TABLE = {-8, -14, -18, -21, -23, -24, -24, -23, -21, -18, -14, -8, 0};
constexpr std::array DAMAGE_MOVE_TABLE_HALF = {-4, -9, -12, -12, -9, -4, 0};

// The twirl after an attack. Each pose is held for two steps.
struct StepPose {
    int frame;
    int dx;
    int dy;
};
constexpr std::array<StepPose, 6> STEP_POSES = {
    {{6, 0, 0}, {7, 0, 0}, {8, 23, 0}, {9, 0, 6}, {10, 0, 0}, {11, -22, -2}}};
// Steps count from 1 and each pose lasts two, so step 3 is the first showing of the second pose
// and the sword leaves just once.
constexpr int STEP_THROW = 3;
constexpr int STEP_SWORD_OFFSET = 20;

// The heroine's and the goal marker's slots have no flag.
constexpr int NO_VISIT_FLAG = -1;

int GetVisitFlagNo(int slot) {
    // Slots map onto the flags one to one, counted from FIELD_CHR_START. A slot that lands outside
    // the flag range gets NO_VISIT_FLAG, and the callers then do nothing or answer false.
    const int flag = slot - GAME::FIELD_CHR_START + GAME::FLAG_VISIT_START;
    return flag >= GAME::FLAG_VISIT_START && flag <= GAME::FLAG_VISIT_END ? flag : NO_VISIT_FLAG;
}

}  // namespace

void CBChrWork::Move() {
    if (BattleLib::IsBattleStart()) BattleFrame();
    Anim();
    SummonFrame();
    // The state is read after the timers have run, so a change they make to it counts in this same
    // frame.
    switch (GetAlgo()) {
        case GAME::ALGO_NORMAL: Move_Normal(); break;
        case GAME::ALGO_ATTACK: Move_Attack(); break;
        case GAME::ALGO_DAMAGE: Move_Damage(); break;
        case GAME::ALGO_WALK: Move_Walk(); break;
        case GAME::ALGO_STEP: Move_Step(); break;
        default: RunRoutine(*this); break;
    }
}

void CBChrWork::SetDispPos(int scrollX, int scrollY) {
    m_nDispX = GetBattleXPos() + m_nAddX - scrollX + m_nDispOffsX;
    m_nDispY = m_nYPos + m_nAddY - scrollY + m_nDispOffsY;
    m_nDispOffsX = m_nDispOffsY = 0;
}

std::span<CBChrWork> CBChrWork::OwnSide() const {
    return Sys().m_BChr->Slots(GetAllPlayer_Start(), GetAllPlayer_End());
}

std::span<CBChrWork> CBChrWork::OpposingSide() const {
    return Sys().m_BChr->Slots(GetAllEnemy_Start(), GetAllEnemy_End());
}

void CBChrWork::SetVisit() const {
    const int flag = GetVisitFlagNo(m_nWorkNo);
    // BCHR_NO_VISIT only stops the mark from being set; IsVisit and ResetVisit ignore it.
    if (flag != NO_VISIT_FLAG && !GetFlag(Def::BCHR_NO_VISIT)) PlayerLib::SetFlag(flag);
}

void CBChrWork::ResetVisit() const {
    const int flag = GetVisitFlagNo(m_nWorkNo);
    if (flag != NO_VISIT_FLAG) PlayerLib::ResetFlag(flag);
}

bool CBChrWork::IsVisit() const {
    const int flag = GetVisitFlagNo(m_nWorkNo);
    return flag != NO_VISIT_FLAG && PlayerLib::GetFlag(flag);
}

void CBChrWork::Move_Normal() {
    // A lunge of 10 becomes 9, 8.1, 7.29 and so on. GetBattleXPos adds this distance to the
    // standing place, so the fighter glides home.
    m_fFront *= LUNGE_DECAY;
}

void CBChrWork::Move_Attack() {
    if (IsMove() && !IsDead()) Action::SetAttackPattern(*this);
}

// Expects m_nAttackPtr to be 0 on entry. Negative values push the fighter away from the foe: the
// full table displaces it for eleven steps and ends on the twelfth, the half table for five and
// ends on the sixth. An index past the table reads as 0 and ends the state too.
void CBChrWork::Move_Damage() {
    using Table = std::span<const int>;
    const Table table = GetAbility(AbiTable::K_DMAG) > 0 ? Table(DAMAGE_MOVE_TABLE_HALF) : Table(DAMAGE_MOVE_TABLE);
    ++m_nAttackPtr;
    m_fFront = m_nAttackPtr < std::ssize(table) ? table[m_nAttackPtr] : 0;
    if (m_fFront != 0) return;
    SetAlgo(GAME::ALGO_NORMAL);
    ResetFlag(Def::BCHR_NOANIM);
}

void CBChrWork::Move_Walk() {
    m_nXPos += m_nWork1;
    // The count is tested after the move, so counts of 0 and 1 both walk one step.
    if (--m_nCount <= 0) SetAlgo(GAME::ALGO_NORMAL);
}

void CBChrWork::Move_Step() {
    m_fFront *= LUNGE_DECAY;
    const int step = static_cast<int>(++m_nWork1);
    // Steps 1 to 12 map to poses 0 to 5. Step 13, or a counter that started below 0, ends the
    // twirl before the table is indexed.
    if (step < 1 || step > 2 * std::ssize(STEP_POSES)) {
        m_nChrV = 0;
        ResetFlag(Def::BCHR_NOANIM);
        SetAlgo(GAME::ALGO_NORMAL);
        return;
    }
    const StepPose& pose = STEP_POSES[(step - 1) / 2];
    SetFlag(Def::BCHR_NOANIM);
    m_nChrV = pose.frame;
    m_nDispOffsX = pose.dx;
    m_nDispOffsY = pose.dy;
    if (step == STEP_THROW) CreateStepSword();
}

void CBChrWork::CreateStepSword() {
    // The locked or front target comes first, then the last one struck. With neither, no sword
    // flies and no sound plays.
    const CBChrWork* target = GetTarget();
    if (target == nullptr) target = m_pAttackTgt;
    if (target == nullptr) return;
    Action::CreateBattleShotP(*this, *this, target->m_nXPos, target->m_nYPos, Kind::StepSword, STEP_SWORD_OFFSET);
    DefLib::PlaySound(Def::SE_CUTTER);
}
