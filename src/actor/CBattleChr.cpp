// A fighter's stats, gauges, place and running attack.
#include "actor/CBattleChr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "battle/BattleLib.h"
#include "battle/EnemyLib.h"
#include "data/ATTACK.h"
#include "data/AbiTable.h"
#include "data/CBtlPrm.h"

namespace {

constexpr int HEAD_START_STEPS = 20;
constexpr double HASTE_FACTOR = 2.5;
constexpr double YARN_FACTOR = 0.6;
// The limit gauge fills at this share of the action gauge's rate.
constexpr double LIMIT_SHARE = 0.3;
constexpr double LIMIT_SHARE_WITH_MANA = 0.6;
constexpr int SHELL_DEFENCE_FACTOR = 3;
constexpr int COMPANION_LARGE_PHASE = 4;

int Scaled(int value, double factor) {
    return static_cast<int>(std::floor(value * factor));
}

// Adds to a gauge, and counts the steps for which it has stood full.
void Fill(int& gauge, int& stepsFull, int gain) {
    // The step on which the gauge becomes full already counts as 1, and a full gauge keeps
    // counting even when the gain is 0.
    gauge = std::min(gauge + gain, GAME::MAX_TURN_COUNT);
    stepsFull = gauge == GAME::MAX_TURN_COUNT ? stepsFull + 1 : 0;
}

bool IsStrike(int code) {
    return code >= GAME::ATKCODE_ATTACK_START;
}

// The first step of the running attack from `step` on that strikes, or else its end.
int FindStrike(const CBattleChr& fighter, int step) {
    while (fighter.GetAttackTable(step) != ATTACK::ED && !IsStrike(fighter.GetAttackTable(step))) ++step;
    return step;
}

}  // namespace

void CBattleChr::InitBattle() {
    InitCondition();
    InitTurnCount();
    StartBattle();
    m_Prm.InitBattle();
    ResetFlag(Def::BCHR_DYING);
    SetAlgo(GAME::ALGO_NORMAL);

    m_nReflex = m_nSongReflex = m_nReflexAlpha = 0;
    ResetDango();
    m_nThCount = m_nDouble = m_nIron = m_nWind = m_nThShield = 0;
    m_nAttackPtr = 0;
    m_bBaha = m_bManeMode = false;
    m_nParaHitCount = 0;
    m_nEnterCount = m_nEnterCountL = 0;
    m_nLimitMode = GAME::LMTMODE_NORMAL;
    // Each fighter starts at a random point of the regeneration phase, so fighters set up together
    // need not heal on the same step.
    m_nReje = DefLib::Rand(GAME::REJE_INTERVAL);
    m_nMagicReje = 0;
}

void CBattleChr::ResultBattle() {
    m_nDeadCount = 0;
    ResetFlag(Def::BCHR_DRAW_TAP);
}

void CBattleChr::BattleFrame() {
    if (IsDead()) return;
    ConditionFrame();
    TurnCount();
    // While the reset timer runs, the order grows by one each step; when the timer reaches 0 the
    // order starts over. With 3 steps left, an order of 4 becomes 5, 6, then 0.
    if (m_nDmgReset > 0) m_nDmgCount = --m_nDmgReset == 0 ? 0 : m_nDmgCount + 1;
}

void CBattleChr::Heal(int amount) {
    // Changes the HP alone and does not ask whether the fighter is dead; that decision is the
    // caller's.
    m_Prm.m_sumHP = std::min(GetHP() + amount, GetMaxHP());
}

int CBattleChr::GetBaseStrUp() const {
    return m_Prm.GetPrm(CBtlParam::P_STR) + m_Prm.GetEquip(CBtlParam::P_STR);
}

int CBattleChr::GetBaseDefUp() const {
    return m_Prm.GetPrm(CBtlParam::P_DEF) + m_Prm.GetEquip(CBtlParam::P_DEF);
}

int CBattleChr::GetAttackDef() const {
    // The shell opens during an attack: a defence of 10 counts as 30 in other states, but as 10
    // while the state is ALGO_ATTACK.
    const bool inShell = GetAbility(AbiTable::K_TTL) > 0 && !IsAttack();
    return inShell ? GetDef() * SHELL_DEFENCE_FACTOR : GetDef();
}

int CBattleChr::GetAbility(int kind) const {
    return m_Prm.m_Abi.GetPower(kind);
}

bool CBattleChr::IsLSuika() const {
    return GetAbility(AbiTable::K_LSUI) > 0;
}

void CBattleChr::InitTurnCount() {
    // The head start is a random part of what twenty steps would bring, so faster fighters tend to
    // begin further along, up to the cap.
    m_sumTurnCount = std::min(DefLib::Rand(HEAD_START_STEPS * GetTurnAdd()), GAME::INIT_TURN_COUNT);
    m_sumLimitCount = 0;
}

void CBattleChr::TurnCount() {
    // Both gauges stand still while the fighter attacks, is knocked back, walks or twirls, and
    // while a condition holds it.
    if (!IsBattleMove() || m_nAlgo != GAME::ALGO_NORMAL) return;
    Fill(m_sumTurnCount, m_nEnterCount, GetTurnAdd());
    // Asked after the action gauge was filled, because the limit gauge grows only while that one
    // is full. A gain of 25 then adds 7, or 15 with K_MANA.
    if (IsLimitCount()) {
        const double share = GetAbility(AbiTable::K_MANA) > 0 ? LIMIT_SHARE_WITH_MANA : LIMIT_SHARE;
        Fill(m_sumLimitCount, m_nEnterCountL, Scaled(GetTurnAdd(), share));
    }
}

int CBattleChr::GetTurnAdd() const {
    if (BattleLib::IsPunchMode() && GetFlag(Def::BCHR_ACTIONED)) return 0;
    const int agility = GetAgi();
    // Without this test the base gain would still fill the gauge of a fighter with no agility.
    if (agility == 0) return 0;

    int gain = GAME::BASE_TURN_ADD + agility;
    // Both factors may apply, each rounded down: a gain of 100 becomes 250 with wind and then 150
    // with yarn.
    if (IsWind()) gain = Scaled(gain, HASTE_FACTOR);
    if (IsYarn()) gain = Scaled(gain, YARN_FACTOR);
    if (const int stop = IsSlowTurnAdd(); stop > 0) {
        // The level is tested before the gain is added, so the last quarter gain may carry the
        // gauge a little past it.
        if (m_sumTurnCount >= stop) return 0;
        gain >>= 2;
    }
    if (IsReflex() || IsTShell()) {
        // The gain shrinks in proportion to what is left up to ACT_TURN_COUNT: halfway there, a
        // gain of 40 becomes 20. Past that level the share is negative, and 0 is returned so that
        // the gauge does not run backward.
        const double left = static_cast<double>(GAME::ACT_TURN_COUNT - m_sumTurnCount) / GAME::ACT_TURN_COUNT;
        return left < 0 ? 0 : Scaled(gain, left);
    }
    return gain;
}

int CBattleChr::IsSlowTurnAdd() const {
    const int row = m_Prm.m_nBtlPrmNo;
    // The first match decides. Iron slows any fighter, the dango shield only the BTLPRMNO_DANGOM
    // row.
    if (IsIron() || (IsDango() && row == CBtlPrm::BTLPRMNO_DANGOM)) return GAME::ACT_TURN_COUNT;
    if (IsTShell()) return GAME::ACT_TURN_COUNT_S;
    const bool companionLarge = m_pParent != nullptr && m_pParent->m_nActMode == COMPANION_LARGE_PHASE;
    return row == CBtlPrm::BTLPRMNO_BRIS && companionLarge ? GAME::ACT_TURN_COUNT : 0;
}

bool CBattleChr::IsTShell() const {
    return IsThShield() && m_Prm.m_nBtlPrmNo == CBtlPrm::BTLPRMNO_UNIKO;
}

bool CBattleChr::IsLimitCount() const {
    return m_nAlgo == GAME::ALGO_NORMAL && !IsTransformed() && m_nLimitMode != GAME::LMTMODE_OFF &&
           m_sumTurnCount == GAME::MAX_TURN_COUNT && GetAbility(AbiTable::K_LMIT) > 0;
}

bool CBattleChr::CanAttack() const {
    // In LMTMODE_ONLY an ordinary attack also waits for a full limit gauge. A transformed fighter
    // is exempt, since IsLimitCount keeps its limit gauge from filling.
    if (m_nLimitMode == GAME::LMTMODE_ONLY && m_sumLimitCount < GAME::MAX_TURN_COUNT && !IsTransformed()) return false;
    return m_nAlgo == GAME::ALGO_NORMAL && IsMove() && m_sumTurnCount >= GAME::MAX_TURN_COUNT;
}

bool CBattleChr::CanLimit() const {
    // IsLimitCount brings in the state, the ability and a full action gauge, so both gauges must
    // be full.
    return IsMove() && IsLimitCount() && m_sumLimitCount >= GAME::MAX_TURN_COUNT;
}

bool CBattleChr::IsStoreLimit() const {
    return m_nAlgo == GAME::ALGO_NORMAL && IsMove() && m_sumLimitCount > 0;
}

bool CBattleChr::IsCanEnter() const {
    // Once the limit attack is ready its own counter decides, even if the action gauge has long
    // passed its wait.
    if (CanLimit()) return m_nEnterCountL >= GAME::BATTLE_ENTER_WAIT;
    return CanAttack() && m_nEnterCount >= GAME::BATTLE_ENTER_WAIT;
}

void CBattleChr::SetBattlePos(int pos) {
    m_nBtlPos = pos;
    SetFlag(Def::BCHR_BTLCHR);
    // Both flags are cleared first because a work may be placed again on another cell. The slot
    // number must already be set, and m_nBtlPos is stored above because IsLeftPos reads it.
    ResetFlag(Def::BCHR_PLAYER | Def::BCHR_LEFT);
    // The side follows the slot and the facing the cell, so a scene may put a friend on the enemies' grid.
    if (m_nWorkNo < Def::BCHRNO_ENEMY) SetFlag(Def::BCHR_PLAYER);
    if (IsLeftPos()) SetFlag(Def::BCHR_LEFT);
    SetPos(BattleLib::GetBattleXPos(pos), BattleLib::GetBattleYPos(pos));
}

void CBattleChr::CopyVect(const CBaseBChr& other) {
    // Copies only the side that the other stands on; m_nVect is left as it is.
    ResetFlag(Def::BCHR_LEFT);
    if (other.IsLeft()) SetFlag(Def::BCHR_LEFT);
}

bool CBattleChr::IsLeftPos() const {
    return BattleLib::IsLeftPos(m_nBtlPos);
}

bool CBattleChr::IsArrangePos() const {
    return BattleLib::IsReservedPos(m_nBtlPos);
}

double CBattleChr::GetBattleXPos() const {
    // The step forward is signed by the side: at x 200 with a front of 10, a fighter on the left
    // is at 210 and one on the right at 190. A negative front, as in the knock-back, moves it the
    // other way.
    return GetFlag(Def::BCHR_BTLCHR) ? m_nXPos + GetWalkVect() * m_fFront : m_nXPos;
}

int CBattleChr::GetEffectXPos() const {
    return IsDango() ? GetDangoXPos() : static_cast<int>(m_nXPos);
}

void CBattleChr::InitAttack(int attack) {
    m_nAttack = attack;
    // Without a locked target, GetTarget looks up the front of the line on each call, so the
    // target may change during the attack. The line itself is taken once, below, and later cursor
    // moves do not alter it.
    m_pContTgt = nullptr;
    m_nAttackPtr = 0;
    ++m_nAttackCnt;
    m_nAttackLine = IsPlayer() ? BattleLib::GetAttackCursor() : EnemyLib::GetAttackLine();
}

CBChrWork* CBattleChr::GetTarget() const {
    return m_pContTgt != nullptr ? m_pContTgt : BattleLib::GetFrontLine(m_nAttackLine);
}

int CBattleChr::GetRandomTarget() const {
    const int cell = DefLib::Rand(GAME::BTLFRM_SQU_WCOUNT * GAME::BTLFRM_SQU_HCOUNT);
    return cell + (IsPlayer() ? GAME::BTLPOS_ENEMY : GAME::BTLPOS_PLAYER);
}

int CBattleChr::GetRandomDropTarget() const {
    const int cell = GetRandomTarget();
    // An empty cell earns one more draw, which may be empty again. With half of the cells filled,
    // the chance of finding someone rises from 1/2 to 3/4.
    return BattleLib::SearchPosChr(cell) != nullptr ? cell : GetRandomTarget();
}

int CBattleChr::GetAttackScript() const {
    // A copied skill takes its action codes from the script it was copied from, while m_nAttack
    // stays ATTACK_ESKILL so that pose and forward step can be treated apart.
    return m_nAttack == GAME::ATTACK_ESKILL ? m_nAbiAttackKind : m_nAttack;
}

int CBattleChr::GetAttackTable(int step) const {
    return ATTACK::GetCode(GetAttackScript(), step);
}

// A copied skill is cast standing still, since the poses of its script belong to another's picture.
int CBattleChr::GetAttackPattern(int step) const {
    if (m_nAttack == GAME::ATTACK_ESKILL) return step < m_nAbiAttackDist ? m_nAria : ATTACK::ED;
    return ATTACK::GetPose(m_nAttack, step);
}

int CBattleChr::GetAttackFront(int step) const {
    return m_nAttack == GAME::ATTACK_ESKILL ? 0 : ATTACK::GetFront(m_nAttack, step);
}

int CBattleChr::GetAttackFrame() const {
    // A script without a strike gives the step at which it ends.
    return FindStrike(*this, 0);
}

// The bar fills from the last strike to the next.
int CBattleChr::GetAttackBarPos() {
    const int next = FindStrike(*this, m_nAttackPtr);
    m_bEndAttack = GetAttackTable(next) == ATTACK::ED;
    if (m_bEndAttack) return 0;

    // The search begins one step back, so a strike on the current step counts as the next one and
    // shows a full bar. With strikes at 4 and 10, step 7 gives half and step 10 the whole; before
    // the first strike, the bar counts from step 0.
    int last = std::max(m_nAttackPtr - 1, 0);
    while (last > 0 && !IsStrike(GetAttackTable(last))) --last;
    // The two meet only when the attack is at step 0 and strikes there, which would otherwise
    // divide by zero.
    return next == last ? 0 : (m_nAttackPtr - last) * GAME::MAX_TURN_COUNT / (next - last);
}

int CBattleChr::GetStonePower(int power, int multiplier) const {
    // POW_ABS is a mark inside the power, so it is taken off before scaling and put back at the
    // end. Two abilities compound: a power of 100 with a multiplier of 150 becomes 150, then 225.
    int value = power & ~GAME::POW_ABS;
    for (const int kind : {AbiTable::K_PWST, AbiTable::K_STON}) {
        if (GetAbility(kind) != 0) value = value * multiplier / 100;
    }
    return value | (power & GAME::POW_ABS);
}

int CBattleChr::GetReviveStonePower() const {
    constexpr std::array REV_STONE_TABLE = {GAME::POW_HEAL_REV_1, GAME::POW_HEAL_REV_2, GAME::POW_HEAL_REV_3};
    // Counts 0 to 2, which matches the three entries of the table.
    const int held = (GetAbility(AbiTable::K_PWST) != 0 ? 1 : 0) + (GetAbility(AbiTable::K_STON) != 0 ? 1 : 0);
    return REV_STONE_TABLE[held];
}

int CBattleChr::CalcHeal(int power) const {
    const int strength = GetStr();
    // With POW_ABS the rest of the power is the amount itself; otherwise it is a percentage of
    // strength times half strength. The product is taken in 64 bits because it can outgrow an int.
    const int amount = (power & GAME::POW_ABS) != 0
                           ? power & ~GAME::POW_ABS
                           : static_cast<int>(std::int64_t{strength} * (strength >> 1) * power / 100);
    // The result lies between about half and three quarters of the amount. Strength 20 and power
    // 50 give 100, so the heal is 50 plus a draw from Rand(25).
    return std::min(DefLib::Rand(amount >> 2) + (amount >> 1), GAME::MAX_DAMAGE);
}

bool CBattleChr::IsCritical(const CBattleChr& target) const {
    // The target's protection is tested first, so a protected target uses up no random draw.
    return target.GetAbility(AbiTable::K_CRNO) <= 0 && DefLib::Rand(GAME::CRI_MAX_RATIO) < GetCriRatio();
}

bool CBattleChr::IsParentCounter() const {
    // IsParentDead is also true for a missing caster, so the pointer is followed only when there
    // is one.
    return IsParentDead() || m_pParent->GetFlag(Def::BCHR_COUNTER);
}

bool CBattleChr::IsParentReflex() const {
    // A missing caster answers false here, but true in IsParentDead and IsParentCounter.
    return m_pParent != nullptr && m_pParent->GetFlag(Def::BCHR_REFLEX);
}

bool CBattleChr::IsParentDead() const {
    return m_pParent == nullptr || m_pParent->IsDead();
}
