// One word of flag bits.
#pragma once

class CFlag {
public:
    void SetFlag(int bits) { m_nFlag |= bits; }
    void ResetFlag(int bits) { m_nFlag &= ~bits; }
    // True if any of the bits is set.
    bool GetFlag(int bits) const { return (m_nFlag & bits) != 0; }
    void ClearFlag() { m_nFlag = 0; }

    void SetFlagValue(int value) { m_nFlag = value; }
    int GetFlagValue() const { return m_nFlag; }

private:
    int m_nFlag = 0;
};
