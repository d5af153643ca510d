/*
 * Turns characters into coverage bitmaps and advances with FreeType, from a font embedded in the
 * program. The free functions at the end share one typeface, made on first use, which rasterises a
 * glyph when it is first asked for and then serves it from a cache. Measuring bypasses the cache
 * and scales the font's own units.
 */
#include "platform/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Assets.h"

namespace platform {

namespace {

class Typeface {
public:
    Typeface() {
        const Asset* font = FindAsset(FONT_ASSET);
        if (font == nullptr || FT_Init_FreeType(&m_Library) != 0) return;
        // FreeType reads the bytes in place, so the asset has to outlive the face.
        FT_New_Memory_Face(m_Library, font->begin, font->end - font->begin, 0, &m_Face);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface() { FT_Done_FreeType(m_Library); }

    bool Has(char16_t character) const { return FT_Get_Char_Index(m_Face, character) != 0; }

    double Advance(char16_t character, int size) const {
        FT_Fixed units = 0;
        if (FT_Get_Advance(m_Face, FT_Get_Char_Index(m_Face, character), FT_LOAD_NO_SCALE, &units) != 0) return 0;
        // Left unrounded: 500 units of 1000 to the em give 7.5 at size 15.
        return static_cast<double>(units) * size / m_Face->units_per_EM;
    }

    const Glyph& Get(char16_t character, int size, bool bold) {
        const std::uint64_t key =
            std::uint64_t{character} << 33 | std::uint64_t{bold} << 32 | static_cast<unsigned>(size);
        if (const auto found = m_Cache.find(key); found != m_Cache.end()) return found->second;
        // Clearing frees the glyphs handed out so far, which is why a reference holds only until
        // the next call.
        if (m_Cache.size() >= CACHED_GLYPHS) m_Cache.clear();
        return m_Cache[key] = Rasterise(character, size, bold);
    }

private:
    static constexpr std::size_t CACHED_GLYPHS = 4096;
    static constexpr int BOLD_SIXTY_FOURTHS = 2;  // of the size

    Glyph Rasterise(char16_t character, int size, bool bold) const {
        Glyph glyph;
        if (size <= 0 || FT_Set_Pixel_Sizes(m_Face, 0, size) != 0) return glyph;
        glyph.advance = Advance(character, size);
        if (FT_Load_Char(m_Face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return glyph;
        FT_GlyphSlot slot = m_Face->glyph;
        // The strength is in 64ths of a pixel: size 16 gives 32, half a pixel. The advance stays
        // that of the regular weight.
        if (bold) FT_Outline_Embolden(&slot->outline, FT_Pos{size} * BOLD_SIXTY_FOURTHS);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;

        // The descender is negative, so the difference is the full line height. With 880 and -120,
        // size 20 has its baseline at 17.6, rounded to 18, and a bitmap_top of 15 then gives a top
        // of 3.
        const double baseline = static_cast<double>(size) * m_Face->ascender / (m_Face->ascender - m_Face->descender);
        glyph.left = slot->bitmap_left;
        glyph.top = static_cast<int>(std::lround(baseline)) - slot->bitmap_top;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        // The pitch can exceed the width, so rows are copied one by one without their padding.
        for (std::ptrdiff_t row = 0; row < glyph.height; row++) {
            std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, glyph.width,
                        std::back_inserter(glyph.coverage));
        }
        return glyph;
    }

    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    std::unordered_map<std::uint64_t, Glyph> m_Cache;
};

Typeface& Embedded() {
    static Typeface typeface;
    return typeface;
}

}  // namespace

const Glyph& GetGlyph(char16_t character, int size, bool bold) {
    return Embedded().Get(character, size, bold);
}

bool HasGlyph(char16_t character) {
    return Embedded().Has(character);
}

double TextWidth(std::u16string_view text, int size) {
    double width = 0;
    for (const char16_t character : text) width += Embedded().Advance(character, size);
    return width;
}

}  // namespace platform
