// A flag set of any size, packed six flags to an element so that an element is one unit of the save text.
// A flag number outside the set is ignored and reads false.
#pragma once

#include <algorithm>
#include <vector>

class CFlag2 {
public:
    static constexpr int USE_BIT = 6;

    CFlag2() = default;
    explicit CFlag2(int count) { Create(count); }

    void Create(int count) {
        m_nCount = count;
        m_anFlag.assign((count + USE_BIT - 1) / USE_BIT, 0);
    }
    void Set(const CFlag2& other) { *this = other; }

    void SetFlag(int n) {
        if (Has(n)) m_anFlag[n / USE_BIT] |= Bit(n);
    }
    void ResetFlag(int n) {
        if (Has(n)) m_anFlag[n / USE_BIT] &= ~Bit(n);
    }
    bool GetFlag(int n) const { return Has(n) && (m_anFlag[n / USE_BIT] & Bit(n)) != 0; }
    void ClearFlag() { std::fill(m_anFlag.begin(), m_anFlag.end(), 0); }

    // The elements, for the save encoding. The index is not tested.
    int GetArrayLength() const { return static_cast<int>(m_anFlag.size()); }
    int GetValue(int index) const { return m_anFlag[index]; }
    void SetValue(int index, int value) { m_anFlag[index] = value; }

    bool operator==(const CFlag2&) const = default;

private:
    bool Has(int n) const { return n >= 0 && n < m_nCount; }
    static int Bit(int n) { return 1 << (n % USE_BIT); }

    int m_nCount = 0;
    std::vector<int> m_anFlag;
};
