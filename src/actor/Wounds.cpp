// What a hit does to a fighter: how much of it gets through, the buffs it sets off, and death.
#include <algorithm>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "effect/EfcLib.h"
#include "player/PlayerLib.h"

namespace {

// Percentage points added to the combo ratio, not a factor.
constexpr int CAUGHT_ATTACKING_BONUS = 50;

}  // namespace

bool CBattleChr::IsHitCondition() const {
    return !BattleLib::IsRunaway() && IsAlive() && !IsSummonInv();
}

bool CBattleChr::IsCancelInvalid() const {
    return m_bSummonInv || m_Prm.IsCancelInvalid();
}

// The first matching ability decides alone: a fighter with both K_DARK and K_BARI is judged by the
// K_DARK rule, and water does not get through.
bool CBattleChr::CheckAttHit(const CBattleChr& attacker, int attribute) const {
    if (GetAbility(AbiTable::K_DARK) > 0) {
        return attribute == GAME::ATT_LIGHT || attacker.GetAbility(AbiTable::K_AURA) > 0;
    }
    if (GetAbility(AbiTable::K_BARI) > 0) return attribute == GAME::ATT_WATER;
    if (GetAbility(AbiTable::K_MELO) > 0) return attribute == GAME::ATT_SUIKA;
    return true;
}

// The result is a percentage, and 0 means that nothing gets through.
int CBattleChr::GetAttRatio(const CBattleChr& attacker, int attribute) const {
    if (!CheckAttHit(attacker, attribute)) return 0;
    const int light = GetAbility(AbiTable::K_LGT);
    // An attacker's aura exploits a weakness to light whatever the attribute, so it also passes a
    // thunder shield, which is looked at further down.
    if (attacker.GetAbility(AbiTable::K_AURA) > 0 && light > GAME::RATIO_DEFAULT) return light;

    switch (attribute) {
        case GAME::ATT_FIRE: return GetAbility(AbiTable::K_FIR);
        case GAME::ATT_WATER: return GetAbility(AbiTable::K_WAT);
        case GAME::ATT_ICE: return GetAbility(AbiTable::K_ICE);
        case GAME::ATT_WIND: return GetAbility(AbiTable::K_WND);
        case GAME::ATT_THUNDER: return IsThShield() ? 0 : GetAbility(AbiTable::K_THD);
        case GAME::ATT_SUIKA: return GetAbility(AbiTable::K_SUI);
        case GAME::ATT_LIGHT: return light;
        case GAME::ATT_DARK: return GetAbility(AbiTable::K_DRK);
        default: return GAME::RATIO_DEFAULT;
    }
}

// A combo ratio of 100 on a fighter caught attacking becomes 150, and a weakness of 200 doubles
// that to 300.
int CBattleChr::GetRatio(const CBattleChr& attacker, int attribute, bool tangible) const {
    const int weakness = GetAttRatio(attacker, attribute);
    // An intangible fighter can be hurt just by what it is weak to; a normal ratio counts as a
    // miss.
    if (!tangible && weakness <= GAME::RATIO_DEFAULT) return 0;
    const int combo = BattleLib::GetComboRatio(*this) + (IsAttack() ? CAUGHT_ATTACKING_BONUS : 0);
    return combo * weakness / 100;
}

void CBattleChr::SetCombo() {
    const int side = IsPlayer() ? GAME::COMBO_PLAYER : GAME::COMBO_ENEMY;
    if (BattleLib::IfAttackAllCombo(side)) BattleLib::AddCombo(side);
    // Restarted even when the combo did not grow.
    BattleLib::ResetEndCount();
}

// Applies to a fighter hit in the middle of an attack. The two abilities are independent, so both
// boosts can come from one hit.
void CBattleChr::SetCounter() {
    if (!IsAttack()) return;
    if (GetAbility(AbiTable::K_COST) > 0) AttackUpsurge(GAME::RATIO_UPSURGE);
    if (GetAbility(AbiTable::K_CODE) > 0) DefenseUpsurge(GAME::RATIO_UPSURGE);
}

// An attack that is broken off before it struck gives back part of the gauge.
void CBattleChr::SetCounterTurnCount() {
    if (!IsAttack() || GetFlag(Def::BCHR_ATTACKED)) return;
    // Leaves a random part of up to half the gauge, where SetStun leaves nothing.
    m_sumTurnCount = DefLib::Rand(GAME::MAX_TURN_COUNT / 2);
    m_sumLimitCount = 0;
}

// The flag limits this to one time until something clears it. It is set even for a fighter without
// either ability. With 1000 maximum HP the threshold is 250, so 249 triggers it and 250 does not.
void CBattleChr::DyingHeal() {
    if (GetFlag(Def::BCHR_DYING) || GetHP() >= GetMaxHP() >> 2) return;
    SetFlag(Def::BCHR_DYING);
    DyingDef();
    if (GetAbility(AbiTable::K_DYHP) <= 0) return;

    // Gives back 15 to 19 percent: a roll of 3 with 1000 maximum HP heals 180.
    const int amount = (DefLib::Rand(5) + 15) * GetMaxHP() / 100;
    ShowNumber(-amount, GAME::RATIO_DEFAULT, GAME::DMGFIGMODE_NORMAL);
    Heal(amount);
    EfcLib::Create(GAME::EFC_HEAL_S, m_nXPos, m_nYPos);
}

void CBattleChr::DyingDef() {
    if (GetAbility(AbiTable::K_DYDF) > 0) DefUp(CalcMagicAdd(GetBaseDefUp(), GAME::RATIO_DY_DEF));
}

// Call after HP has been lowered. It returns true if the fighter died, and the damage is used only
// to decide whether the Baha form breaks, which happens even if the hit does not kill.
bool CBattleChr::CheckDead(CBChrWork* attacker, int damage) {
    if (m_bBaha && damage > 0) ResetBaha();
    if (!IsDead()) return false;
    if (GetAbility(AbiTable::K_MUTE) > 0) {
        // Survives with 1 HP, before rewards are given or the explosion is made.
        m_Prm.m_sumHP = 1;
        return false;
    }
    YieldRewards(attacker);
    if (GetAbility(AbiTable::K_PEX) > 0) BattleLib::CreatePoisonExpl(*this);
    SetDead();
    return true;
}

// The killer may be null, as it is for deaths by poison or countdown.
void CBattleChr::YieldRewards(CBChrWork* killer) {
    if (IsPlayer()) return;
    BattleLib::AddAcq(*this);
    PlayerLib::AddZukan(killer, m_Prm.m_nBtlPrmNo);
}

// The work stays in use, so that it can be revived.
void CBattleChr::SetDead() {
    // Evens out both ways of dying: a countdown kills with HP left, while a blow may have pushed
    // it below zero.
    m_Prm.m_sumHP = 0;
    SetFlag(Def::BCHR_DEAD | Def::BCHR_NODISP);
    SetExpl(false);
}

void CBattleChr::DrawFont(int word) const {
    BattleLib::CreateFont(m_nWorkNo, word, m_nXPos, m_nYPos, m_nDmgCount);
}

void CBattleChr::DrawFontDango(int word) const {
    BattleLib::CreateFont(m_nWorkNo, word, GetDangoXPos(), m_nYPos, m_nDmgCount);
}

void CBattleChr::ShowNumber(int value, int ratio, int mode) const {
    BattleLib::CreateDamageNumber(m_nWorkNo, value, m_nXPos, m_nYPos + GAME::DMGFIG_YPOS, ratio, m_nDmgCount, mode,
                                  false);
}

// A base of 200 at 30 percent gives 60 points, which then vary between 90 and 109 percent and are
// scaled by BASE_SUPPORT. Multiplying before the last division saves the fraction, but a base
// times percent below 100 gives 0.
int CBattleChr::CalcMagicAdd(int base, int percent) {
    const int points = base * percent / 100;
    return points * (90 + DefLib::Rand(20)) * GAME::BASE_SUPPORT / 100;
}

void CBattleChr::StrUp(int amount) {
    m_Prm.MagicAdd(CBtlParam::P_STR, amount);
    DrawFont(Def::IMG_BTLFONT_STR_UP);
}

void CBattleChr::DefUp(int amount) {
    m_Prm.MagicAdd(CBtlParam::P_DEF, amount);
    DrawFont(Def::IMG_BTLFONT_DEF_UP);
}

// Takes a positive amount and turns the sign itself.
void CBattleChr::DefDown(int amount) {
    m_Prm.MagicAdd(CBtlParam::P_DEF, -amount);
    DrawFont(Def::IMG_BTLFONT_DEF_DOWN);
}

// Checked again here because the boost may be asked for after the blow that killed; the dead get
// neither effect nor word.
void CBattleChr::AttackUpsurge(int percent) {
    if (BattleLib::IsRunaway() || IsDead()) return;
    EfcLib::Create(GAME::EFC_UPSURGE, m_nXPos, m_nYPos);
    StrUp(CalcMagicAdd(GetBaseStrUp(), percent));
}

void CBattleChr::DefenseUpsurge(int percent) {
    if (BattleLib::IsRunaway() || IsDead()) return;
    EfcLib::Create(GAME::EFC_UPSURGE, m_nXPos, m_nYPos);
    DefUp(CalcMagicAdd(GetBaseDefUp(), percent));
}
