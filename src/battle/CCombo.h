// Counts the hits that one side takes in quick succession.
#pragma once

class CCombo {
public:
    void Init() { *this = CCombo(); }
    int Add();  // returns the new hit count
    void Frame();
    int GetHit() const { return m_nHit; }
    int GetRatio() const;
    int GetDispCount() const { return m_nDispCount; }

private:
    int m_nHit = 0;
    int m_nFrame = 0;      // steps left in which a hit continues the combo
    int m_nDispCount = 0;  // all hits of the battle; tells old figures from new
};
