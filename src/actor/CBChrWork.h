// The one actor record: a party member, an enemy, an effect, a figure or a field character. Its algo number says
// what it does each frame: one of the five states of a fighter, or a behaviour routine (effect/Routines.h).
#pragma once

#include <span>

#include "actor/CBattleChr.h"

class CBChrWork : public CBattleChr {
public:
    // Battle timers, idle animation, fade-in, then the state or routine: a frame set there wins over the idle one.
    void Move();
    void Anim();
    // One step of a whirlwind that rises and fades; true when it has freed itself.
    bool StormPattern();
    // Works out where the battle screen draws it, and uses up the one-frame offsets.
    void SetDispPos(int scrollX = 0, int scrollY = 0);

    // All twenty slots of a side, used or not: test each with IsAlive or IsHitCondition.
    std::span<CBChrWork> OwnSide() const;
    std::span<CBChrWork> OpposingSide() const;

    bool SetAttack();  // false when it is not ready
    void EndAttack();
    int GetAttackMode();
    int UpgradeAttack(int attack) const;

    // A field character's mark of having been talked to or stepped on; kept until the map changes.
    void SetVisit() const;
    void ResetVisit() const;
    bool IsVisit() const;

private:
    void AnimFieldPlayer();
    int GetNormalAttackMode();
    int CopySkill(int attack);

    void Move_Normal();
    void Move_Attack();
    void Move_Damage();
    void Move_Walk();
    void Move_Step();
    void CreateStepSword();
};
