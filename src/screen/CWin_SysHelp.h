// The slip that explains the system menu's entries, with the tweet button.
// The button is only a picture here: Main::MouseClick sends the tweet, straight from the player's click.
#pragma once

#include "window/CWin_Slip.h"

class CWin_SysHelp : public CWin_Slip {
public:
    void OpenWindow(int x, int y, int cells, int lines);
};
