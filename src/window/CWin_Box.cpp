/*
 * Lays out the lines, adds the close button, and polls for an answer while IsDrawBody holds.
 */
#include "window/CWin_Box.h"

void CWin_Box::Open(std::span<const std::u16string_view> lines, int x, int y) {
    OpenLines(lines, x, y, F_CLOSE_BTN);
    CreateSystemButton(F_CLOSE_BTN);
}

void CWin_Box::Frame() {
    if (IsDrawBody() && (IsOK() || IsCancel(SYSBTN_CLOSE))) Close();
}
