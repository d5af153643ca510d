#pragma once

// The battle parameters of one character. Each stat is base + level growth + equipment + buff; the percentages of
// abilities apply to the first two only.

#include <array>

#include "player/CAbility.h"

class CBtlParam {
public:
    static constexpr int P_MAXHP = 0;
    static constexpr int P_STR = 1;
    static constexpr int P_DEF = 2;
    static constexpr int P_AGI = 3;
    static constexpr int P_MAX = 4;

    // The parts of a stat, for GetPrmAll.
    static constexpr int PRMF_BASE = 1;
    static constexpr int PRMF_LEVEL = 2;
    static constexpr int PRMF_EQUIP = 4;
    static constexpr int PRMF_MAGIC = 8;
    static constexpr int PRMF_ALL = 255;

    void Init() { *this = CBtlParam(); }
    void InitEquip() { m_asumEquip.fill(0); }
    void InitBattle() { m_anMagic.fill(0); }
    // Leaves only the stat row's own abilities.
    void InitAbi();
    void Copy(const CBtlParam& other) { *this = other; }

    // Loads a stat row afresh, at full HP.
    void SetPrm(int row);
    // Reloads the row's base values. That undoes the HP growth, so SetLV must follow.
    void Update(bool heal);
    void SetLV(int level);
    void HealAll() { m_sumHP = GetMaxHP(); }

    // Adds to a buff, which never outgrows the stat's base and growth either way.
    void MagicAdd(int stat, int amount);
    // One frame of decay of all buffs.
    void MagicFrame();

    // Base and level growth.
    int GetPrm(int stat) const;
    int GetEquip(int stat) const { return m_asumEquip[stat]; }
    // The chosen parts, without the abilities' percentages.
    int GetPrmAll(int stat, int parts = PRMF_ALL) const;
    int GetMaxHP() const;
    int GetStr() const;
    int GetDef() const;
    int GetAgi() const;
    // In thousandths.
    int GetCriRatio() const;

    int GetAttackAbility() const { return m_Abi.GetAttack(); }
    bool IsCancelInvalid() const { return m_Abi.IsExistKind(AbiTable::K_CANC); }
    bool IsPlayer() const;
    bool IsMimic() const;

    int m_nBtlPrmNo = 0;
    std::array<int, P_MAX> m_aPrm{};
    int m_sumLV = 1;
    int m_sumHP = 0;                     // damage can take it below 0
    std::array<int, P_MAX> m_asumAdd{};  // level growth in hundredths; that of HP is folded into the base
    std::array<int, P_MAX> m_asumEquip{};
    std::array<int, P_MAX> m_anMagic{};  // buffs, in 1 / GAME::BASE_SUPPORT of a point
    CAbility m_Abi;

private:
    int GetTotal(int stat, int percent) const;
};
