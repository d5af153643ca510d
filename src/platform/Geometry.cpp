/*
 * Intersects and joins rectangles, snaps real ones to whole pixels, and composes transforms and
 * applies them to rectangles.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Far beyond any bitmap, and small enough that the width between two such edges fits an int.
constexpr double FAR_EDGE = 1 << 29;

// Gives the first pixel whose centre is at or past the edge: 2.5 gives 2, 2.6 gives 3. Rectangles
// that share an edge thus neither overlap nor leave a gap. NaN has to be caught, since converting
// it to int is undefined.
int PixelEdge(double edge) {
    return std::isnan(edge) ? 0 : static_cast<int>(std::ceil(std::clamp(edge, -FAR_EDGE, FAR_EDGE) - 0.5));
}

}  // namespace

IntRect IntRect::Intersect(const IntRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    // 64 bits keep x + w from overflowing; the resulting width is at most the smaller w, so it
    // fits an int again.
    const std::int64_t right = std::min(std::int64_t{x} + w, std::int64_t{other.x} + other.w);
    const std::int64_t bottom = std::min(std::int64_t{y} + h, std::int64_t{other.y} + other.h);
    if (right <= left || bottom <= top) return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

RealRect RealRect::Union(const RealRect& other) const {
    // An empty rectangle is skipped, or a default one would stretch the union to the origin.
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
}

IntRect RealRect::Pixels() const {
    const int left = PixelEdge(x);
    const int top = PixelEdge(y);
    return {left, top, PixelEdge(x + w) - left, PixelEdge(y + h) - top};
}

Matrix Matrix::Rotation(double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

// Order matters: scaling by 2 and then moving by 5 takes x = 1 to 7, the reverse to 12.
Matrix Matrix::Then(const Matrix& next) const {
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            next.a * tx + next.c * ty + next.tx,
            next.b * tx + next.d * ty + next.ty};
}

RealRect Matrix::Bounds(const RealRect& rect) const {
    const double x = a * rect.x + c * rect.y + tx;
    const double y = b * rect.x + d * rect.y + ty;
    // Negative terms pull the corner back: a = -1 with x = 0 and w = 10 spans -10 to 0.
    return {x + std::min(a * rect.w, 0.0) + std::min(c * rect.h, 0.0),
            y + std::min(b * rect.w, 0.0) + std::min(d * rect.h, 0.0), std::abs(a * rect.w) + std::abs(c * rect.h),
            std::abs(b * rect.w) + std::abs(d * rect.h)};
}

}  // namespace platform
