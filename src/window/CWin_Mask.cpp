/*
 * Opens a 1 by 1 window whose single button carries the mask.
 */
#include "window/CWin_Mask.h"

#include "display/CChrPrm.h"

void CWin_Mask::Open() {
    Create(1, 1);
    Open_(0, 0, MODE_LT);
    InitButton(1);
    CreateButton(0, CChrPrm::PRM_MODAL_MASK, -PADDING_W, -PADDING_H);
}
