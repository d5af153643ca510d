/*
 * Finds each known code in a line, cuts it out and notes the colour or boldness it asks for; the
 * text left over is what gets shown.
 */
#include "base/CDeco.h"

#include "base/Def.h"

namespace {

struct ColorCode {
    std::u16string_view code;
    std::uint32_t color;
};

constexpr std::u16string_view BOLD_CODE = u"@BD";
constexpr ColorCode COLOR_CODES[] = {
    {u"@wt", 0xFFFFFFFF},  // white
    {u"@gy", 0xFF888888},  // grey
    {u"@bk", 0xFF000000},  // black
    {u"@bl", 0xFF0000FF},  // blue
    {u"@rd", 0xFFFF0000},  // red
    {u"@cn", 0xFF00FFFF},  // cyan
    {u"@yw", 0xFFFFFF00},  // yellow
    {u"@gn", 0xFF00FF00},  // green
    {u"@pl", 0xFFFF00FF},  // purple
};

// Removes the first occurrence only and tells whether there was one.
bool TakeCode(std::u16string& text, std::u16string_view code) {
    const auto at = text.find(code);
    if (at == text.npos) return false;
    text.erase(at, code.size());
    return true;
}

}  // namespace

void CDeco::Create(std::u16string_view text) {
    m_strText = text;
    m_nColor = Def::COLOR_WHITE;
    // Runs in table order, so a later entry overwrites an earlier one: "@rdA@blB" becomes "AB" in
    // red, because blue is met first.
    for (const auto& [code, color] : COLOR_CODES) {
        if (TakeCode(m_strText, code)) m_nColor = color;
    }
    m_bBold = TakeCode(m_strText, BOLD_CODE);
}
