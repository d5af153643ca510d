#include "effect/Transfers.h"

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Targets.h"
#include "data/Kind.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"

namespace Routine {
namespace {

using namespace Effect;

// The owner rule, and the end of the work when the character in its first work value has died.
bool CheckParentTarget(CBChrWork& work) {
    if (!work.IsParentCounter() && Action::IsAlive(Action::WorkInSlot(work.m_nWork1))) return false;
    work.Delete();
    return true;
}

double SquaredDistance(const CBChrWork& a, const CBChrWork& b) {
    const double dx = a.m_nXPos - b.m_nXPos;
    const double dy = a.m_nYPos - b.m_nYPos;
    return dx * dx + dy * dy;
}

// The nearer it is the tighter it turns, or it would circle its owner for ever.
void TurnHome(CBChrWork& ball, const CBChrWork& owner) {
    int step = 20;
    for (const int nearer : {20000, 40000, 60000}) {
        if (SquaredDistance(ball, owner) < nearer) step += 20;
    }
    ball.TurnVect(Heading(ball.m_nXPos, ball.m_nYPos, owner.m_nXPos, owner.m_nYPos), step);
}

void Arrive(CBChrWork& ball, CBChrWork& owner) {
    EfcLib::CreateLightDrop(ball);
    EfcLib::CreateLightDrop(ball);
    const auto amount = static_cast<int>(ball.m_nWork3);
    if (amount > 0) {
        BattleLib::CreateDamageNumber(owner.m_nWorkNo, -amount, owner.m_nXPos, owner.m_nYPos + GAME::DMGFIG_YPOS,
                                      GAME::RATIO_DEFAULT, ball.m_nDmgCount, GAME::DMGFIGMODE_NORMAL,
                                      /*withRatio=*/true);
        owner.Heal(amount);
    }
    ball.Delete();
}

}  // namespace

// Sends four lights from the victim to its owner. The first carries all the drained HP.
void Absorb(CBChrWork& work) {
    if (EndWithOwner(work) || CountTo(work, 2)) return;
    for (int i = 0; i < 4; ++i) {
        CBChrWork* ball = SpawnAt(Kind::AbsorbBall, work, work.m_pParent);
        if (!ball) return;
        ball->m_nVect = 45 + 90 * i;
        ball->m_nWork1 = work.m_nWork1;
        ball->m_nWork2 = DefLib::Rand(2);
        ball->m_nWork3 = i == 0 ? work.m_nWork2 : 0;
    }
}

void AbsorbBall(CBChrWork& work) {
    if (EndWithOwner(work) || CountTo(work, 28)) return;
    CBChrWork& owner = *work.m_pParent;
    const bool backwards = work.m_nWork2 == 1;
    work.m_nChrV = backwards ? 8 - work.m_nCount % 9 : work.m_nCount % 9;
    if (work.m_nCount >= 3) TurnHome(work, owner);
    for (int step = 0; step < 2; ++step) {
        work.MoveVect();
        if (SquaredDistance(work, owner) < 70) return Arrive(work, owner);
    }
}

// Lifts a pale copy off the monster whose skill is being learned.
void Mimic(CBChrWork& work) {
    constexpr int GLIDE_MOVES = 20;
    if (CheckParentTarget(work) || CountTo(work, GLIDE_MOVES) || work.m_nCount != 1) return;
    const CBChrWork& target = *Action::WorkInSlot(work.m_nWork1);
    CBChrWork* copy = SpawnAt(Kind::MimicCopy, target, work.m_pParent);
    if (!copy) return;
    copy->m_nChrH = target.m_nChrH;
    copy->m_nChrL = target.m_nChrL;
    copy->m_nAlpha = 70;
    if (target.GetFlag(Def::BCHR_IMG_RIGHT)) copy->SetFlag(Def::BCHR_FLIPH);
    copy->m_nWork1 = target.m_nWorkNo;
    copy->m_nWork2 = (work.m_nXPos - target.m_nXPos) / GLIDE_MOVES;
    copy->m_nWork3 = (work.m_nYPos - target.m_nYPos) / GLIDE_MOVES;
}

void MimicCopy(CBChrWork& work) {
    if (CheckParentTarget(work) || CountTo(work, 19)) return;
    if (work.m_nAlpha > 30) work.m_nAlpha -= 3;
    work.m_nXPos += work.m_nWork2;
    work.m_nYPos += work.m_nWork3;
}

void FleeingCopy(CBChrWork& work) {
    work.m_nXPos += work.m_nWork1;
    if (work.IsOutside()) work.Delete();
}

}  // namespace Routine
