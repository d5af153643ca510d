// The window that ends a won battle. Opening it is what grants the experience, AP, gold and drops, and saves.
#pragma once

#include "window/CWin_Base.h"

class CPObj_Mons;

class CWin_Result : public CWin_Base {
public:
    static constexpr int MAX_MEMBERS = 9;
    enum Line {
        TEXT_GOLD,
        TEXT_EXP_START,
        TEXT_AP_START = TEXT_EXP_START + MAX_MEMBERS,
        TEXT_ITEM1 = TEXT_AP_START + MAX_MEMBERS,
        TEXT_ITEM2,
        TEXT_COUNT
    };
    enum Button { BTN_TITLE, BTN_LIST_START, BTN_COUNT = BTN_LIST_START + MAX_MEMBERS };

    void OpenWindow();

private:
    void CreateList();
    void Reward(CPObj_Mons& member, int place);
    void GetItem(int item, int line, int y);
};
