// The enemies' one mind. Each step it picks the party row that they all aim at and orders the ready ones to attack,
// unless an enemy's pattern holds it back until its limit gauge is full.
#pragma once

#include <array>
#include <vector>

class CBChrWork;

class CEnemyAlgo {
public:
    void Start();
    void Frame();
    int GetAttackLine() const { return m_nAttackLine; }

private:
    static constexpr int MAX_LINE = 3;

    void CreateFlag();
    void Algo_Line();
    void Algo_Action();
    void ChangeLine(int line);
    void ChangeLine_Random();
    bool IsAttack(CBChrWork& enemy);
    bool LineCountLimit(CBChrWork& enemy, int count);

    int m_nAttackLine = 0;
    int m_nLineCount = 0;  // steps since the row changed
    int m_nAttackInt = 0;  // steps since the last order

    // What the last scan found.
    std::array<bool, MAX_LINE> m_abLineExist{};
    bool m_bAttackLineNone = false;
    bool m_bAttacking = false;
    std::vector<CBChrWork*> m_aList;
};
