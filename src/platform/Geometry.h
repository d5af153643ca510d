// Rectangles and 2D transforms. y grows downwards, so a positive angle turns clockwise.
#pragma once

namespace platform {

struct IntRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool IsEmpty() const { return w <= 0 || h <= 0; }
    IntRect Intersect(const IntRect& other) const;
    bool operator==(const IntRect&) const = default;
};

struct RealRect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static RealRect Of(const IntRect& rect) {
        return {static_cast<double>(rect.x), static_cast<double>(rect.y), static_cast<double>(rect.w),
                static_cast<double>(rect.h)};
    }

    bool IsEmpty() const { return w <= 0 || h <= 0; }
    bool Contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    RealRect Union(const RealRect& other) const;
    // The pixels whose centres lie inside.
    IntRect Pixels() const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). Mirror with a negative scale.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix Scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix Rotation(double radians);

    // This transform first, `next` after it.
    Matrix Then(const Matrix& next) const;
    // The smallest upright rectangle round the transformed one.
    RealRect Bounds(const RealRect& rect) const;
    bool IsUpright() const { return b == 0 && c == 0; }
};

}  // namespace platform
