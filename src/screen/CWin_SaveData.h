// The panel of one save slot: what it holds, Continue and New Game.
#pragma once

#include "window/CWin_Base.h"

class CUserData;

class CWin_SaveData : public CWin_Base {
public:
    enum Button { BTN_ICON, BTN_START, BTN_NEW, BTN_CLEAR, BTN_CLEAR2, BTN_COUNT };
    enum Line { TEXT_LV, TEXT_TIME, TEXT_COUNT };

    void OpenWindow(const CUserData& slot, int x, int y);
    // BTN_START or BTN_NEW, once; else -1.
    int GetDecide() { return TakePushButton(); }

private:
    void CreateBmpArea();
    void UpdateStatus(const CUserData& slot);
};
