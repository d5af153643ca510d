// What the title shows: its picture, its menu and the version.
#pragma once

#include "app/CTitleMenu.h"
#include "window/CWin_Slip.h"

class CTitle {
public:
    enum Item { MENU_START, MENU_CREDIT, MENU_COUNT };

    void Create();
    // The item decided in this frame, or CTitleMenu::NO_ITEM.
    int Frame() { return m_Menu.Frame(); }
    void Release();

private:
    CTitleMenu m_Menu;
    CWin_Slip m_winVer;
};
