// The punching machine's read-out. Opening it pays the prizes that a new record has reached, and saves.
#pragma once

#include "window/CWin_Base.h"

class CWin_Combo : public CWin_Base {
public:
    enum Line { TEXT_COMBO, TEXT_RECORD, TEXT_ITEM_START, TEXT_COUNT = TEXT_ITEM_START + 5 };

    void OpenWindow();

private:
    void CreateList();
    void SetRecord(int best, int oldRecord);
};
