// A 32-bit picture with transparency, and the ways of drawing one into another.
//
// Every operation clips to both the source and the destination, so any rectangle may be asked for: what lies
// past a picture's end draws nothing. Colours cross this interface as plain 0xAARRGGBB. Copying a Bitmap clones it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

using Argb = std::uint32_t;

enum class Blend { Normal, Add, Subtract };

// Added to each colour channel after the multipliers, -255 to 255.
struct ColorOffset {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const ColorOffset&) const = default;
};

struct Paint {
    double red = 1;  // multipliers; results saturate
    double green = 1;
    double blue = 1;
    double alpha = 1;
    ColorOffset offset = {};
    Blend blend = Blend::Normal;
    bool smooth = false;
    std::optional<IntRect> clip = std::nullopt;  // in the destination
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Argb color = 0);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    IntRect Area() const { return {0, 0, m_nWidth, m_nHeight}; }
    // 0 outside the bitmap.
    Argb Pixel(int x, int y) const;

    // These two replace the pixels, alpha included.
    void Clear(Argb color = 0) { Fill(Area(), color); }
    void Fill(const IntRect& rect, Argb color);
    // Lays the colour over what is there.
    void Cover(const IntRect& rect, Argb color);
    // Lays `from` of the source over this bitmap with its top left corner at (x, y).
    void Copy(const Bitmap& source, const IntRect& from, int x, int y);
    // `place` maps the corner of `from`, taken as (0, 0), and the rest of it onto this bitmap. Without smoothing a
    // pixel takes the source pixel under its centre. The source must be another bitmap.
    void Draw(const Bitmap& source, const IntRect& from, const Matrix& place, const Paint& paint = {});

    // Rows without padding, colours premultiplied by alpha.
    const std::uint32_t* Data() const { return m_aPixel.data(); }
    std::uint32_t* Data() { return m_aPixel.data(); }

    bool operator==(const Bitmap&) const = default;

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint32_t> m_aPixel;
};

}  // namespace platform
