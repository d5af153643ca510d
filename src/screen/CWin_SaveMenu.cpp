/*
 * Uses a frameless one-pixel window merely to carry a button.
 */
#include "screen/CWin_SaveMenu.h"

#include "display/CChrPrm.h"

void CWin_SaveMenu::OpenWindow() {
    DefaultOpenPixel(0, 0, 1, 1, MODE_LT, F_NO_FRAME);
    InitButton(BTN_COUNT);
    CreateButton(BTN_CLOSE, CChrPrm::PRM_BTN_CLOSE, 694, 16);
}
