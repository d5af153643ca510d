// The sheet that the manager lays between the modal windows and the others.
#pragma once

#include "window/CWin_Base.h"

class CWin_Mask : public CWin_Base {
public:
    void Open();
    void Draw() override {}
};
