#pragma once

// The bag: a count for each item. A number that names no item is ignored and reads 0.

#include <array>

#include "base/GAME.h"
#include "player/CPObj_Base.h"

class CPObj_Item : public CPObj_Base {
public:
    void Init() { m_asumList.fill(0); }
    int Get(int item) const;
    void Set(int item, int count);
    // Stops at a full stack.
    void Add(int item, int count);
    // Takes all or nothing. Stops the game on a number that names no item, or a negative count.
    bool Sub(int item, int count);

    bool IsInRange() const;
    void Save(CBaseSave& slot) const override;
    bool Load(CBaseSave& slot) override;

private:
    std::array<int, GAME::MAX_ITEM> m_asumList{};
};
