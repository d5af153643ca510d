/*
 * Tries to inflict conditions on one character or on the opposing side. The single tries settle
 * reflection first, then whether the target can be hit, then the dango shield and immunity, and
 * finally roll. The Attack actions add effects, sounds and flinches around these tries; those that
 * must know early who is struck make the reflection test themselves and pass reflect as false. The
 * side-wide ones apply theirs foe by foe. AttackDeath and InvokeKinokoLimit also depend on what an
 * earlier step left in self: the slot of the spell's effect and the slot of the next foe.
 */
#include "battle/action/Conditions.h"

#include <algorithm>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Hit.h"
#include "battle/action/Targets.h"
#include "data/AbiTable.h"
#include "data/Algo.h"
#include "effect/EfcLib.h"

namespace Action {
namespace {

using namespace GAME;
using BattleLib::CalcConditionFrame;
using DefLib::PlaySound;

// A dango shield takes the try in its bearer's place, and is spent.
bool BurstShield(CBChrWork& target) {
    if (!target.IsDango()) return false;
    target.DrawFontDango(Def::IMG_BTLFONT_MISS);
    target.ExplDango();
    return true;
}

// Enemies too weak to hurt the last member who can move could still keep that one paralysed for ever, and the battle
// could then neither end nor be fled. So once repeated paralyses are as short as they get, they miss such a member.
bool HasOutlastedPara(const CBChrWork& target) {
    if (!target.IsPlayer() || !target.IsParaShortest()) return false;
    // The target is left out of the search, so a member with no other ally alive and able to move
    // counts as the last one.
    return std::ranges::none_of(target.OwnSide(), [&target](const CBChrWork& ally) {
        return &ally != &target && ally.IsAlive() && ally.IsMove();
    });
}

bool RollOrMiss(const CBChrWork& target, int rate, int resist) {
    if (CBattleChr::CheckHitCondition(rate, resist)) return true;
    target.DrawFont(Def::IMG_BTLFONT_MISS);
    return false;
}

// Every five levels between the two, up to ten, move the rate by a quarter.
int RateByLevel(int rate, int level, int targetLevel) {
    // Twelve levels up, a rate of 40 passes both gaps and goes to 50 and then, cut to a whole
    // number, 62; seven levels up it stops at 50. Twelve levels down it goes to 30 and then 22.
    for (const int gap : {10, 5}) {
        if (level >= targetLevel + gap) rate = static_cast<int>(rate * 1.25);
        if (level + gap <= targetLevel) rate = static_cast<int>(rate * 0.75);
    }
    return rate;
}

// The spell's effect may have ended while its caster could not move, and its slot may hold something else by now.
void RemoveOwnDeathEffect(const CBChrWork& self) {
    CBChrWork* effect = WorkInSlot(self.m_nRndAttackPos);
    if (effect && effect->GetAlgo() == Algo::InstantDeath && effect->m_pParent == &self) effect->Delete();
}

}  // namespace

bool Poison(CBChrWork& self, CBChrWork* target, int rate, bool reflect) {
    if (reflect) target = CnvReflex(self, target, ATT_POISON);
    if (!IsHittable(target) || BurstShield(*target)) return false;
    // Poison alone lets the resistance count twice.
    const int resist = target->GetPoisonResist();
    // A rate of 60 with an ability of 20 against a resistance of 50 becomes 40, which is then
    // rolled against the same 50 once more.
    if (!RollOrMiss(*target, (rate + self.GetAbility(AbiTable::K_PISN)) * resist / 100, resist)) return false;
    target->SetPoison(CalcConditionFrame(FRAME_POISON));
    return true;
}

bool Para(CBChrWork& self, CBChrWork* target, int rate, bool reflect) {
    if (reflect) target = CnvReflex(self, target, ATT_PARA);
    if (!IsHittable(target)) return false;
    const int resist = target->GetParaResist();
    // Immunity is settled before the shield, so a try that could not succeed does not cost the
    // bearer its shield. Poison and Death ask the shield first and do spend it.
    if (resist == 0 || HasOutlastedPara(*target)) {
        target->DrawFont(Def::IMG_BTLFONT_MISS);
        return false;
    }
    if (BurstShield(*target)) return false;
    if (self.GetAbility(AbiTable::K_PRUP) > 0) rate *= 2;
    if (!RollOrMiss(*target, rate, resist)) return false;
    target->SetPara(CalcConditionFrame(FRAME_PARA));
    PlaySound(Def::SE_PARA);
    return true;
}

bool Freeze(CBChrWork& self, CBChrWork* target, int rate) {
    target = CnvReflex(self, target, ATT_ICE);
    if (!IsHittable(target)) return false;
    const int resist = target->GetFreezeResist();
    // The order of the tests spares an immune target's shield. A lost roll shows no miss figure
    // here, as RollOrMiss is not used.
    if (resist == 0 || BurstShield(*target) || !CBattleChr::CheckHitCondition(rate, resist)) return false;
    target->SetFreeze(CalcConditionFrame(FRAME_FREEZE));
    return true;
}

bool Death(CBChrWork& self, CBChrWork* target, int rate, bool reflect) {
    if (reflect) target = CnvReflex(self, target, ATT_DEATH);
    if (!IsHittable(target) || BurstShield(*target)) return false;
    if (self.GetAbility(AbiTable::K_DTUP) > 0) rate *= 2;
    rate = RateByLevel(rate, self.GetLevel(), target->GetLevel());
    if (!RollOrMiss(*target, rate, target->GetDeathResist())) return false;
    target->DrawFont(Def::IMG_BTLFONT_DEATH);
    // No damage has gone through SetDamage, so the HP is emptied by hand before CheckDead, which
    // is given the maximum HP as the size of the blow.
    target->m_Prm.m_sumHP = 0;
    target->CheckDead(&self, target->GetMaxHP());
    return true;
}

bool Key(CBChrWork& self, CBChrWork* target, int rate, bool reflect) {
    if (reflect) target = CnvReflex(self, target, ATT_KEY);
    if (!IsHittable(target)) return false;
    const int resist = target->GetKeyResist();
    if (resist == 0 || BurstShield(*target)) return false;
    if (RollOrMiss(*target, rate, resist)) target->SetKey();
    return true;
}

bool FloorFreeze(CBChrWork& self) {
    // Zero resistance is full immunity and the one thing that prevents this freeze; neither shield
    // nor reflection is asked.
    if (self.GetFreezeResist() == 0) return false;
    self.SetFreeze(CalcConditionFrame(FRAME_FREEZE_FLOOR));
    return true;
}

void AttackPoison(CBChrWork& self, int effect, int rate, double x, double y) {
    // The given point serves when there is no target; otherwise the effect moves to whoever takes
    // the poison, which is not the one aimed at if the try came back.
    CBChrWork* target = CnvReflex(self, self.GetTarget(), ATT_POISON);
    if (target) {
        x = target->GetEffectXPos();
        y = target->GetEffectYPos();
    }
    // The shield of someone who cannot be hit shows nothing at all.
    if (!target || !target->IsDango() || target->IsHitCondition()) {
        EfcLib::Create(effect, x, y);
        PlaySound(Def::SE_POISON);
    }
    Poison(self, target, rate, /*reflect=*/false);
}

bool AttackPara(CBChrWork& self, CBChrWork* target, int effect, int rate, bool reflect) {
    if (!target) return false;
    const bool paralysed = Para(self, target, rate, reflect);
    // The one aimed at flinches even when it was the striker who got paralysed.
    if (paralysed) SetDamagePattern(*target);
    EfcLib::Create(effect, target->GetEffectXPos(), target->GetEffectYPos());
    return paralysed;
}

CBChrWork* AttackFreeze(CBChrWork& self, CBChrWork* target, int power, int attribute, int rate) {
    // Noted before the strike, which may burst the shield: asked afterwards, the shield would no
    // longer hold off the freeze of the blow it took.
    const bool shielded = target && target->IsDango();
    CBChrWork* struck = AttackDamage(self, target, power, attribute);
    if (!struck) return nullptr;
    PlaySound(Def::SE_ATTACK);
    if (!shielded) Freeze(self, struck, rate);
    return struck;
}

void AttackYarn(CBChrWork* target, int effect, int rate) {
    if (!IsHittable(target)) return;
    if (RollOrMiss(*target, rate, target->GetYarnResist())) target->SetYarn(CalcConditionFrame(FRAME_YARN));
    EfcLib::Create(effect, target->m_nXPos, target->m_nYPos);
}

void AttackKinoko(CBChrWork& self, CBChrWork* target, int frames) {
    if (!target) return;
    target = CnvReflex(self, target, ATT_DEATH);
    if (!IsHittable(target)) return;
    // There is no roll: short of immunity the countdown starts for sure.
    if (target->GetDeathResist() == 0) {
        target->DrawFont(Def::IMG_BTLFONT_MISS);
        return;
    }
    target->SetCountDead(frames);
    PlaySound(Def::SE_COUNT_DEAD);
}

void AttackIfu(CBChrWork& self, CBChrWork* target, bool reflect) {
    if (!target) return;
    if (reflect) target = CnvReflex(self, target, ATT_NORMAL);
    if (!IsHittable(target)) return;
    EfcLib::Create(EFC_HAKI, target->m_nXPos, target->m_nYPos, &self);
    target->DefDown(CBattleChr::CalcMagicAdd(target->GetDef(), RATIO_IFU));
}

void AttackDeath(CBChrWork& self, CBChrWork* target) {
    if (!IsHittable(target)) return;
    target = CnvReflex(self, target, ATT_DEATH);
    // The spell came back, so the effect over the intended victim is replaced by one on the
    // caster.
    if (target == &self) {
        RemoveOwnDeathEffect(self);
        EfcLib::Create(EFC_DEATH, self.m_nXPos, self.m_nYPos);
    }
    Death(self, target, RATIO_DEATH, /*reflect=*/false);
}

void AttackFishLimit(CBChrWork& self, CBChrWork* target) {
    if (!IsHittable(target)) return;
    // A target that is not null stays so through the test, which the dereference below relies on.
    target = CnvReflex(self, target, ATT_WATER);
    AttackIfu(self, target, /*reflect=*/false);
    SetDamagePattern(*target);
}

void AttackNonet(CBChrWork& self) {
    CBChrWork* target = self.GetTarget();
    if (!IsHittable(target)) return;
    target = CnvReflex(self, target, ATT_NORMAL);
    // The first check covers the one aimed at, this one whoever took the reflection.
    if (!IsHittable(target)) return;
    // The strike tests for reflection again, so one that came back lands at full strength.
    AttackDamage(self, target, POW_ATTACK, ATT_NORMAL);
    AttackPara(self, target, EFC_NONE, RATIO_HONET);
    EfcLib::CreateParaRing(*target);
    PlaySound(Def::SE_PARA);
}

void AttackPoisonAll(CBChrWork& self, int rate, bool knockBack) {
    self.SetFlag(Def::BCHR_ATTACKED);
    bool landed = false;
    for (CBChrWork& foe : self.OpposingSide()) {
        // A free slot still holds the HP and the abilities of its last occupant.
        if (!foe.IsUse()) continue;
        CBChrWork* target = CnvReflex(self, &foe, ATT_POISON);
        if (!Poison(self, target, rate, /*reflect=*/false)) continue;
        landed = true;
        if (knockBack) SetDamagePattern(*target);
    }
    if (landed) PlaySound(Def::SE_POISON);
}

void AttackParaAll(CBChrWork& self, int rate) {
    self.SetFlag(Def::BCHR_ATTACKED);
    for (CBChrWork& foe : self.OpposingSide()) {
        if (foe.IsHitCondition()) AttackPara(self, &foe, EFC_NONE, rate);
    }
}

void DeathAll(CBChrWork& self, int rate) {
    self.SetFlag(Def::BCHR_ATTACKED);
    for (CBChrWork& foe : self.OpposingSide()) {
        if (foe.IsHitCondition()) Death(self, &foe, rate);
    }
}

void AttackPoisonBreak(CBChrWork& self) {
    self.SetFlag(Def::BCHR_ATTACKED);
    for (CBChrWork& foe : self.OpposingSide()) {
        if (!foe.IsHitCondition()) continue;
        CBChrWork* target = CnvReflex(self, &foe, ATT_DEATH);
        // The poison that counts is that of whoever ends up with the strike, so a reflected try
        // can kill a poisoned attacker.
        if (target->IsPoison()) Death(self, target, RATIO_DEATH_BREAK, /*reflect=*/false);
    }
}

void SlowAll(CBChrWork& self) {
    self.SetFlag(Def::BCHR_ATTACKED);
    for (CBChrWork& foe : self.OpposingSide()) {
        if (foe.IsHitCondition()) foe.SetYarn(CalcConditionFrame(FRAME_SLOW_ALL));
    }
}

void InvokeKinokoLimit(CBChrWork& self) {
    // A reference, as the place reached must last from one call to the next; the step that shows
    // the effect sets it to the first foe's slot. With foes in slots 10 to 12 and the one in 11
    // out of reach, the first call takes 10 and leaves 11, the second passes over 11, takes 12 and
    // leaves 13, and a third does nothing.
    double& nextSlot = self.m_nWork1;
    for (CBChrWork& foe : self.OpposingSide()) {
        if (foe.m_nWorkNo < nextSlot) continue;
        nextSlot = foe.m_nWorkNo + 1;
        if (!foe.IsHitCondition()) continue;
        EfcLib::Create(EFC_COUNT_DEATH, foe.m_nXPos, foe.m_nYPos, &self);
        AttackKinoko(self, &foe, COUNTDEADL_FRAME);
        return;
    }
}

}  // namespace Action
