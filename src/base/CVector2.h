// A 2D vector. The third component is carried along but plays no part in the length.
#pragma once

#include <cmath>

struct CVector2 {
    double x = 0;
    double y = 0;
    double p = 0;

    void Clear() { *this = {}; }
    void Copy(const CVector2& other) { *this = other; }
    double Magnitude() const { return std::sqrt(x * x + y * y); }

    // A vector without length stays as it is.
    void Normalize() {
        const double length = Magnitude();
        if (length == 0) return;
        x /= length;
        y /= length;
    }
};
