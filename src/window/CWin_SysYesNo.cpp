/*
 * Stores the answer in m_nDecide for the caller to poll. Close resets it, so it must be read
 * before closing.
 */
#include "window/CWin_SysYesNo.h"

#include "input/MouseLib.h"

void CWin_SysYesNo::Open(std::span<const std::u16string_view> lines, int x, int y) {
    m_nDecide = RES_NONE;
    OpenLines(lines, x, y, F_OK_BTN | F_CLOSE_BTN | F_NOCHG_COLOR);
    InitButton(MAX_BTN);
    CreateOKButton(BTN_OK);
    CreateCloseButton(BTN_CLOSE, F_OK_BTN);
}

void CWin_SysYesNo::Close() {
    m_nDecide = RES_NONE;
    Close_();
}

void CWin_SysYesNo::Frame() {
    if (!IsDrawBody()) return;
    if (IsOK(BTN_OK)) {
        m_nDecide = RES_OK;
    } else if (IsCancel(BTN_CLOSE)) {
        m_nDecide = RES_NG;
    } else {
        return;
    }
    // Reached only with an answer, whose click must not count again elsewhere.
    MouseLib::EndClick();
}
