/*
 * Lets a derived window write lines the same way whether they are stamped into one bitmap or kept
 * as separate texts. CreatePageText picks the way from the platform, and the writing and clearing
 * calls branch on it, so it has to run before them.
 */
#include "screen/CWin_Paged.h"

#include <array>

void CWin_Paged::CreatePageText(int count) {
    m_bBmpMode = Def::EXECMODE == Def::EXECMODE_ANDROID;
    if (m_bBmpMode) {
        // The bitmap's own place gives the inset.
        BmpText_Create(count, FONT_SIZE, m_nDstX, m_nDstY, m_nWinWidth, m_nWinHeight);
    } else {
        CreateText(count, ALIGN_LEFT);
        SetArrange_TextOffset(PAGE_INSET, PAGE_INSET);
    }
}

void CWin_Paged::ClearPage() {
    if (m_bBmpMode) {
        BmpText_Clear();
    } else {
        ClearText();
    }
}

void CWin_Paged::WriteLine(int line, std::u16string_view text, std::uint32_t color) {
    if (m_bBmpMode) {
        SetFormatColor(line, color);
    } else {
        SetFontColor(line, color);
    }
    SetText(line, text);
}

void CWin_Paged::WriteLineAt(int line, int x, int y, std::u16string_view text, std::uint32_t color) {
    // The empty string only moves the line; WriteLine supplies the text.
    SetArrange(std::array{Layout::TextD(line, {}, x, y)});
    WriteLine(line, text, color);
}

void CWin_Paged::SetFontSizes(int firstLine, int lastLine, int size) {
    for (int line = firstLine; line <= lastLine; ++line) SetFontSize(line, size);
}
