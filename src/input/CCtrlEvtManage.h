// The pool of gliding view motions.
#pragma once

#include <array>

#include "input/CCtrlEvent.h"

class CCtrlEvtManage {
public:
    static constexpr int MAX_WORK = 32;

    CCtrlEvent& Get(int index) { return m_aArray[index]; }
    // The first free event, or null. It stays free until the caller sets it up.
    CCtrlEvent* New();

    void Frame();
    void Clear();
    void ClearMode(int mode);

private:
    std::array<CCtrlEvent, MAX_WORK> m_aArray{};
};
