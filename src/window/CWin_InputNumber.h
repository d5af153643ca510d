// The digit keypad of number locks. It also answers to the number keys, and needs no focus.
#pragma once

#include "window/CWin_Base.h"

class CWin_InputNumber : public CWin_Base {
public:
    void Open();
    // The digit, once; else -1.
    int GetDecide();

    void Frame() override;

private:
    static constexpr int NO_DIGIT = -1;

    int ReadDigit() const;

    int m_nDecide = NO_DIGIT;
};
