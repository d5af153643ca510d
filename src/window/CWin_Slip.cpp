/*
 * Counts an optional timer down to closing. Open clears the timer, so SetTimer must come after it.
 */
#include "window/CWin_Slip.h"

void CWin_Slip::Open(Placement placement, int x, int y, int cells, int lines, Align align) {
    m_nTimer = NO_TIMER;
    Create(GetWidthText(cells), GetHeightText(lines));
    Open_(x, y, placement);
    CreateText(lines, align);
}

void CWin_Slip::Frame() {
    if (IsDrawBody() && m_nTimer != NO_TIMER && --m_nTimer == 0) Close();
}
