/*
 * Opens a centred window sized in text cells, with the second string one row down and one cell in.
 */
#include "screen/CWin_Notice.h"

void CWin_Notice::OpenNotice(int cells, std::u16string_view name, std::u16string_view comment) {
    DefaultOpen(Def::HALF_WIDTH, Def::HALF_HEIGHT, cells, TEXT_COUNT, MODE_CENTER, F_INPUT | F_NOCHG_COLOR);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    const Layout lines[] = {Layout::Text(TEXT_NAME, name, 0, 0), Layout::Text(TEXT_COMMENT, comment, 1, 1)};
    SetArrange(lines);
}
