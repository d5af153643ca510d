// Shows an ability with its cost, and offers to learn it if the member has the AP and meets its condition.
#pragma once

#include "screen/CWin_Confirm.h"

class CWin_LearnAbi : public CWin_Confirm {
public:
    void Open(CPObj_Mons& member, int ability);
    void Close() override;

private:
    void Learn() override;

    int m_nAbiNo = 0;
};
