// Shows the abilities that a jewel unlocks, and offers to absorb it. The caller has seen to it that the jewel is held
// and that the member may use it.
#pragma once

#include "screen/CWin_Confirm.h"

class CWin_UseMaga : public CWin_Confirm {
public:
    void Open(CPObj_Mons& member, int item);

private:
    void Learn() override;

    int m_nItemNo = 0;
    int m_nMaga = 0;  // the jewel's index
};
