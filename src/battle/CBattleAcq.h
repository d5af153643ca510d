// What the fallen enemies of one battle leave behind, until the result window grants it.
#pragma once

#include <array>

class CBattleChr;

class CBattleAcq {
public:
    void Init() { *this = CBattleAcq(); }
    // An enemy that is revived and falls again pays nothing more, but rolls for its drop again.
    void Add(CBattleChr& enemy);

    int GetExp() const { return m_nExp; }
    int GetAP() const { return m_nAP; }
    int GetGold() const { return m_nGold; }
    const std::array<int, 2>& GetItem() const { return m_anItem; }

private:
    void AddItem(int item);

    int m_nExp = 0;
    int m_nAP = 0;
    int m_nGold = 0;
    std::array<int, 2> m_anItem{};
};
