/*
 * Sizes a dialog from its lines before writing them: the longest line gives the width, the number
 * of lines the height. An empty span gives 0 for both.
 */
#include "window/CWin_Dialog.h"

#include <algorithm>

void CWin_Dialog::OpenLines(std::span<const std::u16string_view> lines, int x, int y, int flags) {
    const int count = static_cast<int>(lines.size());
    std::size_t longest = 0;
    for (const std::u16string_view line : lines) longest = std::max(longest, line.size());

    DefaultOpen(x, y, static_cast<int>(longest), count, MODE_CENTER, flags | F_INPUT);
    CreateText(count, ALIGN_CENTER);
    for (int i = 0; i < count; ++i) SetText(i, lines[i]);
}
