/*
 * Resolves a strike from the one aimed at to the consequences of the blow. A full strike runs
 * GetTarget for flight and reflection, CalcRatio for the percentage and the critical roll,
 * CalcDamage for the amount, and then Damage, which hands the blow to SetDamage and adds the
 * striker's abilities. The order matters because the stages speak through self: the reflection
 * test leaves the base ratio there, and CalcRatio the critical flag. SetDamage settles shield, HP,
 * death, counters and knock-back for the victim. Follow-ups of a blow can start strikes and
 * condition tries of their own.
 */
#include "battle/action/Hit.h"

#include <algorithm>
#include <cmath>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Area.h"
#include "battle/action/Conditions.h"
#include "battle/action/Targets.h"
#include "data/ATTACK.h"
#include "data/AbiTable.h"
#include "effect/EfcLib.h"

namespace Action {
namespace {

using namespace GAME;

constexpr double DOUBLED_RATIO = 1.8;

// Whether the striker, or the one it strikes for, cuts through a monkey's reflection.
bool IsMonkeyBrade(const CBChrWork& self) {
    return self.GetAbility(AbiTable::K_MONA) > 0 ||
           (self.m_pParent && self.m_pParent->GetAbility(AbiTable::K_MONA) > 0);
}

bool Reflects(const CBChrWork& self, const CBChrWork& target, int attribute) {
    // A reflection that is got past does not end the test, since the next is still asked; the last
    // one yields to neither blade nor water.
    if (target.IsSaruReflex() && !IsMonkeyBrade(self)) return true;
    if (target.IsBariReflex() && attribute != ATT_WATER) return true;
    return target.IsReflex();
}

// Only an effect passes a reflected strike on: a fighter's parent link is its companion.
CBChrWork& GetReflexTarget(CBChrWork& self) {
    // The ratio goes on the striking object itself, because AttackShot works out its damage with
    // the shot's ratio and not the owner's.
    self.m_nBaseRatio = RATIO_REFLEX;
    CBChrWork& source = self.m_nWorkNo >= Def::START_EFFECT_BWORK && self.m_pParent ? *self.m_pParent : self;
    source.SetFlag(Def::BCHR_REFLEX);
    return source;
}

void AttackStun(CBChrWork& target) {
    if (!target.IsHitCondition() || target.GetAbility(AbiTable::K_STNG) > 0) return;
    if (CBattleChr::CheckHitCondition(RATIO_STUN, RATIO_MAX)) target.SetStun();
}

// Follows whatever the damage was, and also when the strike came back on the swordsman.
void SwordTechnique(CBChrWork& self, CBChrWork& target) {
    const int technique = self.m_Prm.m_Abi.GetSword();
    // This one strengthens the swordsman, so it comes before the test of the target and works even
    // after a killing blow.
    if (technique == AbiTable::K_SWD1) self.AttackUpsurge(RATIO_UPSURGE);
    if (!target.IsHitCondition()) return;
    switch (technique) {
        case AbiTable::K_SWD2: AttackPara(self, &target, EFC_PARA, RATIO_PARA); break;
        case AbiTable::K_SWD3: AttackIfu(self, &target, /*reflect=*/false); break;
        case AbiTable::K_SWD4: AttackStorm(self, target); break;
        case AbiTable::K_SWD5: AttackDeathSword(self, &target); break;
        case AbiTable::K_SWD6: AttackMeteorSword(self, target); break;
        case AbiTable::K_SWD10: AttackYarn(&target, EFC_YARN, RATIO_YARN); break;
        default: break;
    }
}

// A hit whose damage is known, with everything that the striker's abilities add to it.
void Damage(CBChrWork& self, CBChrWork& target, int damage, int ratio, bool extras) {
    if (target.m_bSummonInv) return;
    // Noted before SetDamage, whose knock-back breaks off the victim's attack.
    const bool caughtAttacking = target.IsAttack() && self.GetAbility(AbiTable::K_CPRA) > 0;
    SetDamage(target, self, damage, ratio, self.m_bCritical);
    if (caughtAttacking && damage > 0 && &target != &self) self.AttackUpsurge(RATIO_COUNT_UP);
    if (self.GetAbility(AbiTable::K_ADFZ) > 0) Freeze(self, &target, RATIO_FREEZE_LINE);
    if (extras) SwordTechnique(self, target);
}

// A reflection does not halve this one.
void AttAttackDamage(CBChrWork& self, CBChrWork* target, int amount, int attribute) {
    target = GetTarget(self, target, attribute);
    if (!target) return;
    const int ratio = CalcRatio(self, *target, attribute, RATIO_DEFAULT);
    // Defence plays no part: an amount of 300 at 150 percent gives 450, held to MAX_DAMAGE at
    // most.
    Damage(self, *target, std::min(amount * ratio / 100, MAX_DAMAGE), ratio, /*extras=*/true);
}

void ShowDamage(const CBChrWork& victim, double x, int damage, int ratio, bool critical) {
    BattleLib::CreateDamageNumber(victim.m_nWorkNo, damage, x, victim.m_nYPos + DMGFIG_YPOS, ratio, victim.m_nDmgCount,
                                  critical ? DMGFIGMODE_CRITICAL : DMGFIGMODE_NORMAL, /*withRatio=*/true);
}

}  // namespace

CBChrWork* CnvReflex(CBChrWork& self, CBChrWork* target, int attribute) {
    // Set anew at each test, so a reflected strike's ratio does not carry over to the next one.
    self.m_nBaseRatio = RATIO_DEFAULT;
    if (!target || target->IsDead() || !Reflects(self, *target, attribute)) return target;
    target->SetReflexEffect();
    return &GetReflexTarget(self);
}

CBChrWork* GetTarget(CBChrWork& self, CBChrWork* target, int attribute) {
    if (!target) return nullptr;
    // The place is noted before the test for flight, so a cancelled strike still leaves it behind.
    BattleLib::SetLastAttackPos(*target);
    if (BattleLib::IsRunaway()) return nullptr;
    return CnvReflex(self, target, attribute);
}

int CalcRatio(CBChrWork& self, CBChrWork& target, int attribute, int baseRatio) {
    const bool tangible = target.GetAbility(AbiTable::K_GOST) <= 0 || self.GetAbility(AbiTable::K_HAKI) > 0;
    // A target ratio of 150 at a base of 50 gives 75, which a doubled strike raises to 135. A
    // ratio of zero rules out a critical hit, and the flag is written either way, so the outcome
    // of an earlier strike cannot linger.
    const int ratio = target.GetRatio(self, attribute, tangible) * baseRatio / 100;
    self.m_bCritical = ratio != 0 && self.IsCritical(target);
    return self.IsDouble() ? static_cast<int>(std::floor(ratio * DOUBLED_RATIO)) : ratio;
}

CBChrWork* AttackDamage(CBChrWork& self, CBChrWork* target, int power, int attribute, StrikeOptions options) {
    self.SetFlag(Def::BCHR_ATTACKED);
    if (options.redirect) target = GetTarget(self, target, attribute);
    if (!IsHittable(target)) return nullptr;
    // Comes after the redirection, which may have changed both the target and the base ratio.
    const int ratio = CalcRatio(self, *target, attribute, self.m_nBaseRatio);
    const int damage = BattleLib::CalcDamage(self, target->GetAttackDef(), power, ratio);
    Damage(self, *target, damage, ratio, options.extras);
    if (damage > 0 && (options.flags & ATFLAG_PARA) != 0) AttackPara(self, target, EFC_NONE, RATIO_A_PARA);
    return target;
}

CBChrWork* Attack(CBChrWork& self, int power, int effect, int attribute, double x, double y) {
    CBChrWork* target = self.GetTarget();
    if (target) target = AttackDamage(self, target, power, attribute);
    EfcLib::Create(effect, x, y);
    self.m_pAttackTgt = target;
    return target;
}

CBChrWork* AttackCont(CBChrWork& self, int power, int attribute) {
    return AttackDamage(self, self.m_pContTgt, power, attribute);
}

void AttackAll(CBChrWork& self, int power, int attribute, int sound) {
    self.SetFlag(Def::BCHR_ATTACKED);
    bool anyone = false;
    BattleLib::StartAttackAll();
    for (CBChrWork& foe : self.OpposingSide()) {
        if (!foe.IsHitCondition()) continue;
        AttackDamage(self, &foe, power, attribute);
        anyone = true;
    }
    BattleLib::EndAttackAll();
    if (anyone && sound != NO_SOUND) DefLib::PlaySound(sound);
}

CBChrWork* AttAttack(CBChrWork& self, int amount, int effect, int attribute, double x, double y) {
    CBChrWork* target = self.GetTarget();
    AttAttackDamage(self, target, amount, attribute);
    EfcLib::Create(effect, x, y);
    self.m_pAttackTgt = target;
    return target;
}

void AttackShot(CBChrWork& shot, CBChrWork* target, int power, int attribute) {
    target = CnvReflex(shot, target, attribute);
    if (!IsHittable(target)) return;
    // The reflection was tested for the shot, which carries the ratio; strength, abilities and the
    // critical roll are the owner's, so the shot must have a parent.
    CBChrWork& owner = *shot.m_pParent;
    const int ratio = CalcRatio(owner, *target, attribute, shot.m_nBaseRatio);
    const int damage = BattleLib::CalcDamage(owner, target->GetAttackDef(), power, ratio);
    SetDamage(*target, owner, damage, ratio, owner.m_bCritical);
}

void SetDamage(CBChrWork& victim, CBChrWork& striker, int damage, int ratio, bool critical) {
    if (victim.IsSummonInv()) return;
    if (victim.IsDango()) {
        // The shield takes the blow alone: the bearer loses no HP, is not knocked back and
        // counters nothing.
        ShowDamage(victim, victim.GetDangoXPos(), damage, ratio, critical);
        if (victim.DamageDango(damage)) BattleLib::CreateWhiteExpl(victim.GetDangoXPos(), victim.m_nYPos);
        victim.SetCombo();
        return;
    }

    victim.m_nDmgReset = DMGFIGURE_FRAME;
    // An iron victim still shows a figure, of zero; the zero ratio also skips the counter and the
    // knock-back below.
    if (victim.IsIron()) damage = ratio = 0;
    ShowDamage(victim, victim.m_nXPos, damage, ratio, critical);
    victim.SetCombo();
    victim.SetCounterTurnCount();
    // Comes before the HP loss, so even a killing blow can paralyse its striker.
    if (victim.IsThCounter()) AttackPara(victim, &striker, EFC_NONE, RATIO_C_PARA);

    victim.m_Prm.m_sumHP -= damage;
    // Nothing below is for the dead: no counter, no flinch, no stun, no healing.
    if (victim.CheckDead(&striker, damage)) return;

    if (ratio > 0) {
        victim.SetCounter();
        SetDamagePattern(victim);
    }
    if (striker.GetAbility(AbiTable::K_STUN) > 0 || striker.GetAbility(AbiTable::K_UNI1) > 0) AttackStun(victim);
    victim.DyingHeal();
}

void SetDamagePattern(CBChrWork& victim) {
    if (victim.IsCancelInvalid()) return;
    victim.SetFlag(Def::BCHR_NOANIM | Def::BCHR_COUNTER);
    victim.SetAlgo(ALGO_DAMAGE);
    victim.m_nChrV = victim.m_nDmgChrL;
    // The script position goes back to the start, so the broken attack does not resume where it
    // stopped.
    victim.m_nAttackPtr = 0;
    victim.m_fFront = 0;
}

bool IsHealAction(const CBChrWork& self) {
    switch (self.m_nAttack) {
        case Attack::BRAVE_STONE:
        case Attack::CURE_STONE:
        case Attack::HEAL_STONE:
        case Attack::IRON_STONE:
        case Attack::REVIVE_STONE:
        case Attack::SAGE_STONE:
        case Attack::DOUBLE_POWER:
        case Attack::SONG: return true;
        default: return false;
    }
}

}  // namespace Action
