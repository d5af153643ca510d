// The embedded font: glyph shapes, rasterised once for each size, and text measure.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr std::string_view FONT_ASSET = "UZURA";

struct Glyph {
    int left = 0;  // from the pen
    int top = 0;   // from the top of the line
    int width = 0;
    int height = 0;
    double advance = 0;
    std::vector<std::uint8_t> coverage;
};

// The reference holds until the next call.
const Glyph& GetGlyph(char16_t character, int size, bool bold);
bool HasGlyph(char16_t character);
double TextWidth(std::u16string_view text, int size);

}  // namespace platform
