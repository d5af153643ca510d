// The buttons that lie over the field, laid out for the chosen control layout, and the icon of an active charm.
#pragma once

#include "window/CWin_Base.h"

class CWin_MainMenu : public CWin_Base {
public:
    enum Button {
        BTN_LOOKPOS,
        BTN_ITEM,
        BTN_STATUS,
        BTN_SYSTEM,
        BTN_UP,
        BTN_RIGHT,
        BTN_DOWN,
        BTN_LEFT,
        BTN_SAKE,
        BTN_YOSE,
        BTN_COUNT,
    };

    void OpenWindow();
    // Shows or hides the buttons; the charm icon stays.
    void ShowMenu(bool show);
    void ResetButton();
    // Makes the buttons anew for the layout now chosen.
    void UpdateMenuButton();
    void UpdateShinobi();

    // The button pushed, once; else -1.
    int GetResult() { return TakePushButton(); }
    // The arrow being held, as CFieldRoute::CODE_...
    int GetArrow() const;

    void Frame() override;

private:
    void CreateMenuButton();
};
