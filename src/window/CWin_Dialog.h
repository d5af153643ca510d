// What the yes/no dialog and the message box share: centred lines above a row of system buttons.
#pragma once

#include <span>
#include <string_view>

#include "window/CWin_Base.h"

class CWin_Dialog : public CWin_Base {
protected:
    // Opens centred on (x, y), a cell wide for each character of the longest line.
    void OpenLines(std::span<const std::u16string_view> lines, int x, int y, int flags);
};
