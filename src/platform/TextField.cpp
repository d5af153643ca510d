/*
 * Keeps a line of text as a bitmap and builds it again from glyphs only after a change. The
 * setters raise m_bStale when a value differs, RenderContent calls Typeset if it is raised, and
 * Typeset lowers it.
 */
#include "platform/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/Font.h"
#include "platform/Pixel.h"

namespace platform {

namespace {

void Stamp(Bitmap& line, const Glyph& glyph, int x, int y, std::uint32_t rgb) {
    const IntRect area = IntRect{x, y, glyph.width, glyph.height}.Intersect(line.Area());
    for (std::ptrdiff_t row = area.y; row < area.y + area.h; row++) {
        for (int column = area.x; column < area.x + area.w; column++) {
            // The loops cover the clipped area, but the glyph is indexed from its unclipped
            // corner.
            const std::uint32_t coverage = glyph.coverage[(row - y) * glyph.width + column - x];
            std::uint32_t& dot = line.Data()[row * line.Width() + column];
            // Where glyphs overlap, the stronger coverage wins and nothing is blended. Coverage
            // becomes the alpha byte, so rgb must come with its top byte clear.
            if (coverage > pixel::Alpha(dot)) dot = pixel::Premultiply(coverage << 24 | rgb);
        }
    }
}

}  // namespace

void TextField::SetBox(int width, int height) {
    // The |= keeps an earlier change that has not been typeset yet.
    m_bStale |= width != m_nBoxWidth || height != m_nBoxHeight;
    m_nBoxWidth = width;
    m_nBoxHeight = height;
}

void TextField::SetFormat(const TextFormat& format) {
    m_bStale |= format != m_Format;
    m_Format = format;
}

void TextField::SetText(std::u16string_view text) {
    m_bStale |= text != m_strText;
    m_strText = text;
}

RealRect TextField::ContentBounds() const {
    return RealRect::Of({0, 0, m_nBoxWidth, m_nBoxHeight});
}

void TextField::Typeset() const {
    const double width = TextWidth(m_strText, m_Format.size);
    // In a box 100 wide, a centred text of 40 puts the pen at 30 and the bitmap at 28. A text of
    // 120 starts at the gutter and is cut on the right.
    double pen = m_Format.centered ? std::max<double>(GUTTER, (m_nBoxWidth - width) / 2) : GUTTER;
    m_nLineX = static_cast<int>(pen) - GUTTER;
    m_Line = Bitmap(std::min(m_nBoxWidth - m_nLineX, static_cast<int>(width) + 2 * GUTTER + 1),
                    std::min(m_nBoxHeight, m_Format.size + 2 * GUTTER));
    for (const char16_t character : m_strText) {
        const Glyph& glyph = GetGlyph(character, m_Format.size, m_Format.bold);
        // The pen keeps its fraction and is cut to a whole pixel per glyph, so the error does not
        // add up.
        Stamp(m_Line, glyph, static_cast<int>(pen) - m_nLineX + glyph.left, GUTTER + glyph.top,
              m_Format.color & 0xFFFFFF);
        pen += glyph.advance;
    }
    m_bStale = false;
}

void TextField::RenderContent(Bitmap& target, const Matrix& place, const Paint& paint) const {
    // This test comes before typesetting, so a line out of view stays stale at no cost.
    if (m_strText.empty() || place.Bounds(ContentBounds()).Pixels().Intersect(target.Area()).IsEmpty()) return;
    if (m_bStale) Typeset();
    target.Draw(m_Line, m_Line.Area(), Matrix::Translation(m_nLineX, 0).Then(place), paint);
}

void TextField::ListContentTexts(std::vector<std::u16string>& texts) const {
    if (!m_strText.empty()) texts.push_back(m_strText);
}

}  // namespace platform
