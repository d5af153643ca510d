// The fighting half of a work: its stats, its two gauges, its place on the grid, its running attack and its
// conditions. Works without hit points (effects, figures, field characters) count as dead and skip all of it.
#pragma once

#include "actor/CBaseBChr.h"
#include "base/GAME.h"
#include "player/CBtlParam.h"

class CBattleChr : public CBaseBChr {
public:
    static constexpr int CURE_ALL = 65535;

    void InitBattle();
    void StartBattle() { m_nAttackCnt = 0; }
    void ResultBattle();
    void BattleFrame();
    void CopyBtlParam(const CBtlParam& param) { m_Prm.Copy(param); }

    // Stats.
    int GetHP() const { return m_Prm.m_sumHP; }
    int GetMaxHP() const { return m_Prm.GetMaxHP(); }
    bool IsDead() const { return GetHP() <= 0; }
    bool IsAlive() const { return IsUse() && !IsDead(); }
    void HealAll() { m_Prm.HealAll(); }
    void Heal(int amount);
    int GetLevel() const { return m_Prm.m_sumLV; }
    int GetStr() const { return m_Prm.GetStr(); }
    int GetDef() const { return m_Prm.GetDef(); }
    int GetAgi() const { return m_Prm.GetAgi(); }
    int GetCriRatio() const { return m_Prm.GetCriRatio(); }
    int GetBaseStrUp() const;
    int GetBaseDefUp() const;
    int GetAttackStr() const { return GetStr(); }
    int GetAttackDef() const;
    int GetAbility(int kind) const;
    bool IsLSuika() const;

    // Gauges and readiness.
    void InitTurnCount();  // draws the head start from the stats held now
    void TurnCount();
    int GetTurnAdd() const;
    int GetTurnCount() const { return m_sumTurnCount; }
    int GetLimitCount() const { return m_sumLimitCount; }
    int IsSlowTurnAdd() const;  // the level at which a slowed gauge stops, 0 when not slowed
    bool IsTShell() const;
    bool IsMove() const { return !IsPara() && !IsFreeze() && !IsKey(); }
    bool IsBattleMove() const { return IsMove(); }
    bool IsLimitCount() const;
    bool CanAttack() const;
    bool CanLimit() const;
    bool IsStoreLimit() const;
    bool IsCanEnter() const;
    bool IsAttack() const { return m_nAlgo == GAME::ALGO_ATTACK; }
    bool IsDamage() const { return m_nAlgo == GAME::ALGO_DAMAGE; }

    // Place and side.
    void SetBattlePos(int pos);
    void CopyVect(const CBaseBChr& other);
    bool IsLeftPos() const;
    bool IsArrangePos() const;
    bool IsBattlePart() const { return !IsArrangePos(); }
    int GetWalkVect() const { return IsLeft() ? 1 : -1; }
    // The first and the last slot of its own side, and of the other.
    int GetAllPlayer_Start() const { return IsPlayer() ? Def::START_P1_BWORK : Def::START_P2_BWORK; }
    int GetAllPlayer_End() const { return IsPlayer() ? Def::END_P1_BWORK : Def::END_P2_BWORK; }
    int GetAllEnemy_Start() const { return IsPlayer() ? Def::START_P2_BWORK : Def::START_P1_BWORK; }
    int GetAllEnemy_End() const { return IsPlayer() ? Def::END_P2_BWORK : Def::END_P1_BWORK; }
    double GetBattleXPos() const;
    int GetEffectXPos() const;
    int GetEffectYPos() const { return static_cast<int>(m_nYPos); }

    // The running attack.
    void InitAttack(int attack);
    CBChrWork* GetTarget() const;
    int GetTargetLine() const { return m_nAttackLine; }
    int GetRandomTarget() const;
    int GetRandomDropTarget() const;
    int GetAttackTable(int step) const;    // action code, -1 past the end
    int GetAttackPattern(int step) const;  // pose
    int GetAttackFront(int step) const;    // forward step
    int GetAttackFrame() const;            // the first step that strikes
    int GetAttackBarPos();                 // also sets m_bEndAttack
    int GetStonePower(int power, int multiplier) const;
    int GetReviveStonePower() const;
    int CalcHeal(int power) const;
    bool IsCritical(const CBattleChr& target) const;

    // Being hit.
    bool IsHitCondition() const;
    bool IsSummonInv() const { return m_bSummonInv || m_nSummon > 0; }
    bool IsCancelInvalid() const;
    bool CheckAttHit(const CBattleChr& attacker, int attribute) const;
    int GetAttRatio(const CBattleChr& attacker, int attribute) const;
    // Combo ratio times attribute ratio. Without `tangible` only a weakness gets through.
    int GetRatio(const CBattleChr& attacker, int attribute, bool tangible = true) const;
    void SetCombo();
    void SetCounter();
    void SetCounterTurnCount();
    void DyingHeal();
    bool CheckDead(CBChrWork* attacker, int damage);  // after HP was lowered; true when it died
    void SetDead();
    void DrawFont(int word) const;
    void DrawFontDango(int word) const;

    // What an effect asks about its caster.
    bool IsParentCounter() const;
    bool IsParentReflex() const;
    bool IsParentDead() const;

    // Buffs, in 1/120 of a point.
    static int CalcMagicAdd(int base, int percent);
    void StrUp(int amount);
    void DefUp(int amount);
    void DefDown(int amount);
    void AttackUpsurge(int percent);
    void DefenseUpsurge(int percent);

    // Conditions. A setter keeps the longer of the running and the given time, except for the reflect timers.
    static bool CheckHitCondition(int rate, int resist);
    bool InitCondition(int mask = CURE_ALL);  // true when something was cured
    int GetCondition(int mask) const;         // how badly it needs a cure
    void ConditionFrame();
    bool SetStun();

    bool IsPoison() const { return m_nPoison > 0; }
    void SetPoison(int frames);
    void ResetPoison() { m_nPoison = m_nPoisonLV = 0; }
    int GetPoisonResist() const;

    bool IsPara() const { return m_nPara > 0; }
    void SetPara(int frames);
    bool IsParaShortest() const;  // paralysed so often in this battle that more would not shorten it further
    void ResetPara() { m_nPara = 0; }
    int GetParaResist() const;

    bool IsYarn() const { return m_nYarn > 0; }
    void SetYarn(int frames);
    int GetYarnResist() const;

    bool IsFreeze() const { return m_nFreeze > 0; }
    void SetFreeze(int frames);
    void ResetFreeze() { m_nFreeze = 0; }
    int GetFreezeResist() const;

    bool IsKey() const { return m_bKey; }
    void SetKey();
    int GetKeyResist() const;

    bool IsCountDead() const { return m_nDeadCount > 0; }
    void SetCountDead(int frames);
    void CountDeadCount();
    void CountDead();
    int GetDeathResist() const;
    int GetCountDeadChrV() const;
    int GetCountDeadAlpha() const;
    int GetCountDeadCount() const;  // the seconds shown

    bool IsReflex() const { return m_nReflex > 0 || m_nSongReflex > 0; }
    bool IsSaruReflex() const;
    bool IsBariReflex() const;
    void SetReflex(int frames);
    void SetSongReflex(int frames);
    void SetReflexEffect();

    bool IsDango() const { return m_nDango > 0; }
    void SetDango(int frames, int hp);
    bool DamageDango(int damage);  // true when the shield broke
    void ResetDango() { m_nDango = m_nDangoHP = 0; }
    void ExplDango();
    int GetDangoXPos() const;
    int GetDangoAlpha() const;

    bool IsWind() const { return m_nWind > 0; }
    void SetWind(int frames, bool showWord = true);
    void SetReje(int frames);
    bool IsThShield() const { return m_nThShield > 0; }
    int GetThShield() const { return m_nThShield; }
    void SetThShield(int frames);
    bool IsThCounter() const { return m_nThCount > 0; }
    void SetThCounter(int frames);
    int GetThCounterAlpha() const;
    bool IsDouble() const { return m_nDouble > 0; }
    void SetDouble(int frames);
    bool IsIron() const { return m_nIron > 0; }
    void SetIron(int frames);
    bool IsManeMode() const { return m_bManeMode; }
    void SetManeMode() { m_bManeMode = true; }
    void SummonBaha();
    void ResetBaha();

    CBtlParam m_Prm;
    int m_nBtlPos = 0;
    int m_nEnemyAlgo = 0;
    int m_nEnemyAlgoPtr = 0;

    int m_sumTurnCount = 0;
    int m_sumLimitCount = 0;
    int m_nLimitMode = 0;
    int m_nEnterCount = 0;   // steps the action gauge has been full
    int m_nEnterCountL = 0;  // the same for the limit gauge

    int m_nAttackPtr = 0;  // step of the running attack, or of the knock-back
    int m_nAttackCnt = 0;  // attacks begun in this battle
    int m_nAttackLine = 0;
    CBChrWork* m_pContTgt = nullptr;    // locked target
    CBChrWork* m_pAttackTgt = nullptr;  // last one struck
    CBChrWork* m_pSongTgt = nullptr;    // the second listener of a song
    int m_nRndAttackPos = 0;            // a cell or slot that one step picks for a later one
    int m_nAbiAttackKind = 0;           // the script that a copied skill runs
    int m_nAbiAttackDist = 0;           // and its length
    bool m_bCritical = false;
    bool m_bEndAttack = false;  // no strike is left in the running attack

    int m_nDmgCount = 0;  // drawing order of its next figure
    int m_nDmgReset = 0;  // steps until that order starts over

    // Rewards for defeating it.
    int m_sumExp = 0;
    int m_sumAP = 0;
    int m_sumGold = 0;
    int m_sumItem1 = 0;
    int m_sumItem2 = 0;

    int m_nPoison = 0;
    int m_nPoisonLV = 0;
    int m_nPara = 0;
    int m_nParaHitCount = 0;  // percent by which further paralyses are shortened
    int m_nYarn = 0;
    int m_nFreeze = 0;
    int m_nDeadCount = 0;
    int m_nReflex = 0;
    int m_nSongReflex = 0;
    int m_nReflexAlpha = 0;
    int m_nDango = 0;
    int m_nDangoHP = 0;
    int m_nWind = 0;
    int m_nThShield = 0;
    int m_nThCount = 0;
    int m_nDouble = 0;
    int m_nIron = 0;
    int m_nReje = 0;       // regeneration phase
    int m_nMagicReje = 0;  // regeneration boost
    bool m_bKey = false;
    bool m_bManeMode = false;
    bool m_bBaha = false;

private:
    int GetAttackScript() const;
    int GetResist(int kind) const;
    bool IsTransformed() const { return m_bBaha || IsDouble() || IsManeMode(); }
    void ShowNumber(int value, int ratio, int mode) const;
    void RejeFrame();
    void RejeHeal();
    void PoisonDamage();
    void DyingDef();
    void YieldRewards(CBChrWork* killer);
};
