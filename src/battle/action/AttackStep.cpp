/*
 * Plays an attack one step per call: the pose, the shift forward and the action code are read at
 * m_nAttackPtr, which then moves on. Codes from ATKCODE_ATTACK_START up strike, smaller positive
 * ones run a prelude, and zero only shows the pose. SetAttackPattern gives true once the end mark
 * is reached.
 */
#include "battle/action/AttackStep.h"

#include "actor/CBChrWork.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Codes.h"
#include "data/ATTACK.h"

namespace Action {
namespace {

Aim TakeAim(const CBChrWork& self) {
    if (CBChrWork* target = self.GetTarget()) return {target, target->m_nXPos, target->m_nYPos};
    // Without a target, the aim falls where the attacked row was last struck, or on its middle
    // column if it hasn't been.
    const double x = BattleLib::GetDefaultXPos(self);
    const double y = BattleLib::GetAttackY(self);
    return {nullptr, x, y};
}

}  // namespace

bool SetAttackPattern(CBChrWork& self) {
    const int step = self.m_nAttackPtr;
    const int pose = self.GetAttackPattern(step);
    // Checked first, so the shift and code beside an end mark are never used.
    if (pose == ATTACK::ED) {
        self.EndAttack();
        return true;
    }
    if (pose != ATTACK::N) self.m_nChrV = pose == ATTACK::A ? self.m_nAria : pose;
    self.m_fFront += self.GetAttackFront(step);
    self.SetFlag(Def::BCHR_ATTACK_START);

    const int code = self.GetAttackTable(step);
    if (code >= GAME::ATKCODE_ATTACK_START) {
        RunStrike(self, code, TakeAim(self));
    } else if (code > 0) {
        RunPrelude(self, code, TakeAim(self));
    }
    // Also when the code has moved the pointer, as the song and a knock-back do.
    ++self.m_nAttackPtr;
    return false;
}

}  // namespace Action
