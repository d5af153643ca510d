#pragma once

// The abilities of one character, each held once, in the order they were added. That order decides the power of a
// kind whose first ability counts, and which attack ability wins.

#include <string>
#include <vector>

#include "data/AbiTable.h"

class CAbility {
public:
    // Marks a stored value as lent by equipment.
    static constexpr int ABIFLAG_EQUIP = 0x8000;

    void Init() { m_aData.clear(); }
    void Copy(const CAbility& other) { *this = other; }
    // Ignores Ability::NONE and an ability already held.
    void Add(int id, bool fromEquip = false);

    int GetCount() const { return static_cast<int>(m_aData.size()); }
    // Out of range: Ability::NONE and false.
    int Get(int pos) const { return GetSort(m_aData, pos); }
    bool IsEquip(int pos) const;
    bool IsExist(int id, bool skipEquip = false) const;
    bool IsExistKind(int kind) const;

    // The powers of a kind, combined by its add mode.
    int GetPower(int kind) const;
    // In percent: 100 normal, 0 immune.
    int GetResist(int kind) const { return GetPower(kind); }
    int GetHPRatio() const { return 100 + GetPower(AbiTable::K_HP); }
    int GetStrRatio() const { return 100 + GetPower(AbiTable::K_STR); }
    int GetDefRatio() const { return 100 + GetPower(AbiTable::K_DEF); }
    int GetAgiRatio() const { return 100 + GetPower(AbiTable::K_AGI); }
    int GetExpRatio() const { return 100 + GetPower(AbiTable::K_EXP); }
    int GetAPRatio() const { return 100 + GetPower(AbiTable::K_AP); }

    // The attack ability added last, or Ability::NONE.
    int GetAttack() const;
    // Draws the sword art of one hit: its kind, or K_NONE. Always takes one random number.
    int GetSword() const;
    // The status screen's lines: name, help, name, help...
    std::vector<std::u16string> CreateList() const;

private:
    static int GetSort(const std::vector<int>& list, int pos);

    std::vector<int> m_aData;
};
