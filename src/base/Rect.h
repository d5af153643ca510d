// An axis-aligned rectangle: left, top, width and height.
#pragma once

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    double data = 0;  // free for the owner's use

    void Set(double left, double top, double width, double height) { *this = {left, top, width, height, data}; }
    void Copy(const Rect& other) { *this = other; }
    void Move(double dx, double dy) {
        x += dx;
        y += dy;
    }

    // Rectangles that only touch do not overlap, and one without width or height overlaps nothing.
    bool IsHit(const Rect& other) const {
        if (w == 0 || h == 0 || other.w == 0 || other.h == 0) return false;
        return x < other.x + other.w && other.x < x + w && y < other.y + other.h && other.y < y + h;
    }

    // The point counts as a whole pixel, so one less than a pixel to the left or above is inside too.
    bool IsHitPoint(double px, double py) const { return x < px + 1 && px < x + w && y < py + 1 && py < y + h; }
};
