// The base of the windows whose many lines change a whole page at a time. On Android the lines are stamped into one
// bitmap, where writing covers nothing: clear the page first. Either way they stand PAGE_INSET pixels further right
// and down than their layout rows say.
#pragma once

#include <cstdint>
#include <string_view>

#include "window/CWin_Base.h"

class CWin_Paged : public CWin_Base {
protected:
    static constexpr int PAGE_INSET = 8;

    void CreatePageText(int count);
    void ClearPage();
    void WriteLine(int line, std::u16string_view text, std::uint32_t color = Def::COLOR_WHITE);
    // Moves the line to a position in pixels first.
    void WriteLineAt(int line, int x, int y, std::u16string_view text, std::uint32_t color = Def::COLOR_WHITE);
    // Both ends are included.
    void SetFontSizes(int firstLine, int lastLine, int size);

    bool m_bBmpMode = false;
};
