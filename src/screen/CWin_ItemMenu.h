// The column of category buttons beside the field's item list.
#pragma once

#include "window/CWin_Base.h"

class CWin_ItemMenu : public CWin_Base {
public:
    enum Button { BTN_USE, BTN_WEAPON, BTN_MATERIAL, BTN_IMPORTANT, MAX_BTN };

    void Open();
    // The last button pushed, once; else -1.
    int GetResult();

    void Frame() override;

private:
    int m_nResult = PUSHBUTTON_NONE;
};
