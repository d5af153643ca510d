#include "platform/Bitmap.h"

#include <pixman.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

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

// From the target's pixels, counted from the corner of `area`, back to the source's, counted from the corner of the
// part drawn, in pixman's 16.16. Empty when the transform flattens the source.
std::optional<pixman_transform_t> Backwards(const Matrix& place, const IntRect& area) {
    constexpr double LARGEST_FACTOR = 16384;
    const double determinant = place.a * place.d - place.b * place.c;
    const Matrix undo = {place.d / determinant, -place.b / determinant, -place.c / determinant, place.a / determinant};
    const Matrix back = Matrix::Translation(area.x - place.tx, area.y - place.ty).Then(undo);
    for (const double cell : {back.a, back.b, back.c, back.d, back.tx, back.ty}) {
        if (!(std::abs(cell) < LARGEST_FACTOR)) return std::nullopt;
    }
    const auto fixed = [](double value) { return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1)); };
    return pixman_transform_t{{{fixed(back.a), fixed(back.c), fixed(back.tx)},
                               {fixed(back.b), fixed(back.d), fixed(back.ty)},
                               {0, 0, pixman_fixed_1}}};
}

// The image whose (0, 0) is what `place` brings to the corner of `area`. Null when the transform flattens the source.
Image Placed(const Bitmap& source, const IntRect& from, const Matrix& place, const IntRect& area, bool smooth) {
    const auto transform = Backwards(place, area);
    if (!transform) return nullptr;
    Image image = View(source, from);
    pixman_image_set_transform(image.get(), &*transform);
    pixman_image_set_filter(image.get(), smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    // An upright picture fills its whole area, so a sample that rounds past the edge takes the edge.
    if (place.IsUpright()) pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return image;
}

// What pixman's OVER makes of a premultiplied pixel that is neither opaque nor clear, rounded as it rounds, so that
// its loops and these agree.
std::uint32_t Blend(std::uint32_t source, std::uint32_t target) {
    const auto channel = [source, target, left = OPAQUE - Alpha(source)](int shift) {
        std::uint32_t kept = ((target >> shift) & 0xFF) * left + 0x80;
        kept = ((kept >> 8) + kept) >> 8;
        return std::min(kept + ((source >> shift) & 0xFF), OPAQUE) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// `count` pixels, the n-th taken from `in[column(n)]`.
template <class Column>
void OverRow(const std::uint32_t* in, Column column, std::uint32_t* out, int count) {
    for (int x = 0; x < count; x++) {
        const std::uint32_t color = in[column(x)];
        if (Alpha(color) == OPAQUE) {
            out[x] = color;
        } else if (color != 0) {
            out[x] = Blend(color, out[x]);
        }
    }
}

bool IsOpaque(const std::uint32_t* row, int count) {
    // Four at a time and with no early way out, since most rows are opaque and the loop is short.
    std::array<std::uint32_t, 4> all = {~0U, ~0U, ~0U, ~0U};
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        for (int lane = 0; lane < 4; lane++) all[lane] &= row[x + lane];
    }
    for (; x < count; x++) all[0] &= row[x];
    return Alpha(all[0] & all[1] & all[2] & all[3]) == OPAQUE;
}

// Stops at the first row that is not, since most pictures that are large and not opaque show it in their first row.
bool IsOpaque(const Bitmap& source, const IntRect& part) {
    for (int y = part.y; y < part.y + part.h; y++) {
        if (!IsOpaque(source.Data() + std::ptrdiff_t{y} * source.Width() + part.x, part.w)) return false;
    }
    return true;
}

// pixman spends more on setting up a small picture than on drawing it, and samples an upright enlarged one a pixel
// at a time, and blends even an opaque one. These two loops do the same as its OVER with nearest sampling, to the
// bit, in those cases.
constexpr int SMALL_AREA = 64 * 64;

void MoveOver(const Bitmap& source, const IntRect& from, Bitmap& target, const IntRect& area) {
    for (int y = 0; y < area.h; y++) {
        const std::uint32_t* in = source.Data() + std::ptrdiff_t{from.y + y} * source.Width() + from.x;
        std::uint32_t* out = target.Data() + std::ptrdiff_t{area.y + y} * target.Width() + area.x;
        if (IsOpaque(in, area.w)) {
            std::copy_n(in, area.w, out);
        } else {
            OverRow(
                in, [](int x) { return x; }, out, area.w);
        }
    }
}

// A pixel is the one under its centre, minus the least step so that a centre on an edge takes the pixel before it;
// samples past the source's edge take the edge, as pixman's PAD does. Rows from one opaque source row are alike.
void ScaleOver(const Bitmap& source, const IntRect& from, const pixman_transform_t& back, Bitmap& target,
               const IntRect& area) {
    const pixman_fixed_t unitX = back.matrix[0][0];
    const pixman_fixed_t unitY = back.matrix[1][1];
    const auto centre = [](pixman_fixed_t unit) {
        return static_cast<pixman_fixed_t>((std::int64_t{unit} * (pixman_fixed_1 / 2) + pixman_fixed_1 / 2) >> 16);
    };
    const pixman_fixed_t firstX = back.matrix[0][2] + centre(unitX) - pixman_fixed_e;
    const pixman_fixed_t firstY = back.matrix[1][2] + centre(unitY) - pixman_fixed_e;
    const auto sample = [](pixman_fixed_t first, pixman_fixed_t unit, int step, int size) {
        return static_cast<int>(std::clamp<std::int64_t>((first + std::int64_t{step} * unit) >> 16, 0, size - 1));
    };
    std::vector<int> columns(area.w);
    for (int x = 0; x < area.w; x++) columns[x] = sample(firstX, unitX, x, from.w);
    const auto [leftmost, rightmost] = std::ranges::minmax(columns);
    // The field and the battle are drawn at twice their size: each pixel twice, from the first column on.
    bool doubled = true;
    for (int x = 0; x < area.w && doubled; x++) doubled = columns[x] == columns[0] + x / 2;

    const std::uint32_t* last = nullptr;  // the row drawn from an opaque source row just before
    int lastY = -1;
    for (int y = 0; y < area.h; y++) {
        const int sourceY = sample(firstY, unitY, y, from.h);
        const std::uint32_t* in = source.Data() + std::ptrdiff_t{from.y + sourceY} * source.Width() + from.x;
        std::uint32_t* out = target.Data() + std::ptrdiff_t{area.y + y} * target.Width() + area.x;
        if (last && sourceY == lastY) {
            std::copy_n(last, area.w, out);
        } else if (IsOpaque(in + leftmost, rightmost - leftmost + 1)) {
            if (doubled) {
                for (int x = 0; x + 1 < area.w; x += 2) out[x] = out[x + 1] = in[columns[0] + x / 2];
                if (area.w % 2 != 0) out[area.w - 1] = in[columns[area.w - 1]];
            } else {
                for (int x = 0; x < area.w; x++) out[x] = in[columns[x]];
            }
            last = out;
        } else {
            OverRow(
                in, [&columns](int x) { return columns[x]; }, out, area.w);
            last = nullptr;
        }
        lastY = sourceY;
    }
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
    const auto alpha = static_cast<std::uint32_t>(std::lround(std::min(paint.alpha, 1.0) * OPAQUE));
    const bool plain = !ChangesColors(paint) && paint.blend == Blend::Normal && alpha == OPAQUE && &source != this;
    if (plain && onlyMoved && (area.w * area.h <= SMALL_AREA || IsOpaque(source, part))) {
        return MoveOver(source, part, *this, area);
    }
    if (plain && !onlyMoved && at.IsUpright() && !paint.smooth && std::abs(at.a) >= 1 && std::abs(at.d) >= 1) {
        if (const auto back = Backwards(at, area)) ScaleOver(source, part, *back, *this, area);
        return;
    }

    const Image image = onlyMoved ? View(source, part) : Placed(source, part, at, area, paint.smooth);
    if (!image) return;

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
