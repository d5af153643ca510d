#include "platform/Bitmap.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Pixel.h"

namespace platform {

namespace {

using namespace pixel;

struct ImageRelease {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, ImageRelease>;

// pixman's view of a rectangle that lies within the bitmap. It has no read-only images, hence the cast.
Image View(const Bitmap& bitmap, const IntRect& rect) {
    auto* corner = const_cast<std::uint32_t*>(bitmap.Data()) + std::ptrdiff_t{rect.y} * bitmap.Width() + rect.x;
    const int stride = bitmap.Width() * static_cast<int>(sizeof *corner);
    return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, rect.w, rect.h, corner, stride));
}

Image Solid(std::uint32_t premultiplied) {
    const auto wide = [](std::uint32_t channel) { return static_cast<std::uint16_t>(channel * 0x101); };
    const pixman_color_t color = {wide(Red(premultiplied)), wide(Green(premultiplied)), wide(Blue(premultiplied)),
                                  wide(Alpha(premultiplied))};
    return Image(pixman_image_create_solid_fill(&color));
}

// Lays `source`, from its own (0, 0), on `area` of the target.
void Composite(pixman_op_t op, const Image& source, std::uint32_t alpha, Bitmap& target, const IntRect& area) {
    const Image mask = alpha == OPAQUE ? nullptr : Solid(Pack(alpha, 0, 0, 0));
    pixman_image_composite32(op, source.get(), mask.get(), View(target, area).get(), 0, 0, 0, 0, 0, 0, area.w, area.h);
}

bool ChangesColors(const Paint& paint) {
    return paint.red != 1 || paint.green != 1 || paint.blue != 1 || paint.offset != ColorOffset{};
}

void Recolor(Bitmap& layer, const Paint& paint) {
    const auto fixed = [](double factor) { return static_cast<int>(std::clamp(factor, 0.0, 255.0) * 256); };
    const int red = fixed(paint.red);
    const int green = fixed(paint.green);
    const int blue = fixed(paint.blue);
    std::for_each_n(layer.Data(), layer.Width() * layer.Height(), [&](std::uint32_t& color) {
        if (color == 0) return;
        const int alpha = static_cast<int>(Alpha(color));
        const auto change = [alpha](std::uint32_t channel, int factor, int offset) {
            const int changed = (static_cast<int>(channel) * factor + 128) / 256 + offset * alpha / 255;
            return static_cast<std::uint32_t>(std::clamp(changed, 0, alpha));
        };
        color = Pack(Alpha(color), change(Red(color), red, paint.offset.red),
                     change(Green(color), green, paint.offset.green), change(Blue(color), blue, paint.offset.blue));
    });
}

// Darkens the target's colours; its alpha stays.
void Subtract(const Bitmap& layer, std::uint32_t alpha, Bitmap& target, const IntRect& area) {
    const auto less = [alpha](std::uint32_t from, std::uint32_t by) {
        return from - std::min(from, Multiply(by, alpha));
    };
    for (std::ptrdiff_t y = 0; y < area.h; y++) {
        std::uint32_t* row = target.Data() + (area.y + y) * target.Width() + area.x;
        std::transform(row, row + area.w, layer.Data() + y * area.w, row, [&](std::uint32_t from, std::uint32_t by) {
            return Pack(Alpha(from), less(Red(from), Red(by)), less(Green(from), Green(by)),
                        less(Blue(from), Blue(by)));
        });
    }
}

// The image whose (0, 0) is what `place` brings to the corner of `area`. Null when the transform flattens the source.
Image Placed(const Bitmap& source, const IntRect& from, const Matrix& place, const IntRect& area, bool smooth) {
    constexpr double LARGEST_FACTOR = 16384;  // pixman counts in 16.16
    const double determinant = place.a * place.d - place.b * place.c;
    const Matrix undo = {place.d / determinant, -place.b / determinant, -place.c / determinant, place.a / determinant};
    const Matrix back = Matrix::Translation(area.x - place.tx, area.y - place.ty).Then(undo);
    for (const double cell : {back.a, back.b, back.c, back.d, back.tx, back.ty}) {
        if (!(std::abs(cell) < LARGEST_FACTOR)) return nullptr;
    }

    Image image = View(source, from);
    const auto fixed = [](double value) { return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1)); };
    const pixman_transform_t transform = {{{fixed(back.a), fixed(back.c), fixed(back.tx)},
                                           {fixed(back.b), fixed(back.d), fixed(back.ty)},
                                           {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(image.get(), &transform);
    pixman_image_set_filter(image.get(), smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    // An upright picture fills its whole area, so a sample that rounds past the edge takes the edge.
    if (place.IsUpright()) pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return image;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Argb color)
    : m_nWidth(std::max(width, 0)),
      m_nHeight(std::max(height, 0)),
      m_aPixel(static_cast<std::size_t>(m_nWidth) * m_nHeight, Premultiply(color)) {}

Argb Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
    return Unpremultiply(m_aPixel[static_cast<std::size_t>(y) * m_nWidth + x]);
}

void Bitmap::Fill(const IntRect& rect, Argb color) {
    const IntRect area = rect.Intersect(Area());
    if (!area.IsEmpty()) pixman_fill(Data(), m_nWidth, 32, area.x, area.y, area.w, area.h, Premultiply(color));
}

void Bitmap::Cover(const IntRect& rect, Argb color) {
    const IntRect area = rect.Intersect(Area());
    if (area.IsEmpty() || Alpha(color) == 0) return;
    Composite(PIXMAN_OP_OVER, Solid(Premultiply(color)), OPAQUE, *this, area);
}

void Bitmap::Copy(const Bitmap& source, const IntRect& from, int x, int y) {
    Draw(source, from, Matrix::Translation(x, y));
}

void Bitmap::Draw(const Bitmap& source, const IntRect& from, const Matrix& place, const Paint& paint) {
    IntRect part = from.Intersect(source.Area());
    if (part.IsEmpty() || !(paint.alpha > 0)) return;
    const Matrix at =
        Matrix::Translation(static_cast<double>(part.x) - from.x, static_cast<double>(part.y) - from.y).Then(place);
    const IntRect whole = at.Bounds(RealRect::Of({0, 0, part.w, part.h})).Pixels();
    const IntRect area = whole.Intersect(Area()).Intersect(paint.clip.value_or(Area()));
    if (area.IsEmpty()) return;

    const bool onlyMoved = at.IsUpright() && at.a == 1 && at.d == 1 && !paint.smooth;
    if (onlyMoved) {
        part = part.Intersect({part.x + area.x - whole.x, part.y + area.y - whole.y, area.w, area.h});
        if (part.IsEmpty()) return;
    }
    const Image image = onlyMoved ? View(source, part) : Placed(source, part, at, area, paint.smooth);
    if (!image) return;

    const auto alpha = static_cast<std::uint32_t>(std::lround(std::min(paint.alpha, 1.0) * OPAQUE));
    const pixman_op_t op = paint.blend == Blend::Add ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    if (!ChangesColors(paint) && paint.blend != Blend::Subtract) {
        Composite(op, image, alpha, *this, area);
        return;
    }

    // pixman can neither brighten nor subtract: those go through a layer of our own.
    Bitmap layer(area.w, area.h);
    Composite(PIXMAN_OP_SRC, image, OPAQUE, layer, layer.Area());
    if (ChangesColors(paint)) Recolor(layer, paint);
    if (paint.blend == Blend::Subtract) {
        Subtract(layer, alpha, *this, area);
    } else {
        Composite(op, View(layer, layer.Area()), alpha, *this, area);
    }
}

}  // namespace platform
