// The slip on which the play time ticks beside the status menu.
#pragma once

#include "window/CWin_Base.h"

class CWin_Time : public CWin_Base {
public:
    void Open();
    void Frame() override;
};
