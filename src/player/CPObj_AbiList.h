#pragma once

// The abilities that a party member has learned, in the order of learning.

#include <array>

#include "base/GAME.h"
#include "player/CPObj_Base.h"

class CAbility;

class CPObj_AbiList : public CPObj_Base {
public:
    void Init() { m_asumList.fill(GAME::ABI_NONE); }
    // Does nothing when the list is full.
    void Learn(int id);
    // Replaces the contents of the set with these abilities.
    void SetList(CAbility& set) const;

    bool IsInRange() const;
    void Save(CBaseSave& slot) const override;
    bool Load(CBaseSave& slot) override;

private:
    std::array<int, GAME::ABI_ACQ_COUNT> m_asumList{};
};
