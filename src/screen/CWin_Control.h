// Chooses one of the field menu's three layouts. OK is the only way out.
#pragma once

#include "window/CWin_Base.h"

class CWin_Control : public CWin_Base {
public:
    static constexpr int MAX_CONTROL = 3;
    enum Button { BTN_OK, BTN_BODY, BTN_PREV, BTN_NEXT, MAX_BTN };

    void Open();
    void Frame() override;

private:
    void UpdatePage();

    int m_nPageNo = 0;
};
