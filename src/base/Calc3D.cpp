/*
 * Looks up sines and cosines of whole degrees in tables, and builds on them the directions, turns
 * and steps that moving things need. Directions between points come from atan2 instead, in
 * radians. Wrapping differs: the table lookup takes any angle, while the other helpers correct by
 * one turn at most.
 */
#include "base/Calc3D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Calc3D {
namespace {

constexpr int FULL_TURN = 360;
constexpr int HALF_TURN = 180;

struct Tables {
    std::array<double, FULL_TURN> sin{};
    std::array<double, FULL_TURN> cos{};
};

// Filled while the program starts, so DegSin and DegCos must not be called from the initialisers
// of other globals.
const Tables TABLES = [] {
    Tables tables;
    for (int degrees = 0; degrees < FULL_TURN; ++degrees) {
        tables.sin[degrees] = std::sin(DEGtoRAD(degrees));
        tables.cos[degrees] = std::cos(DEGtoRAD(degrees));
    }
    // A move along an axis must not drift.
    tables.sin[180] = tables.cos[90] = tables.cos[270] = 0;
    return tables;
}();

// The remainder keeps the sign of the angle, hence the added turn: -90 stays -90, becomes 270 and
// stays 270.
int TableIndex(int degrees) {
    return (degrees % FULL_TURN + FULL_TURN) % FULL_TURN;
}

}  // namespace

double DegSin(int degrees) {
    return TABLES.sin[TableIndex(degrees)];
}

double DegCos(int degrees) {
    return TABLES.cos[TableIndex(degrees)];
}

double RadLimitsDeg(double degrees) {
    if (degrees >= FULL_TURN) return degrees - FULL_TURN;
    return degrees < 0 ? degrees + FULL_TURN : degrees;
}

double RadLimits(double radians) {
    if (radians >= 2 * PI) return radians - 2 * PI;
    return radians < 0 ? radians + 2 * PI : radians;
}

double CalcAngle(int x1, int y1, int x2, int y2) {
    // Subtracted as integers: a negative zero would turn atan2 the other way.
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    if (NearZero(dx) && NearZero(dy)) return 0;
    // For a target straight to the right dx is negative and dy is 0, so atan2 gives minus a
    // quarter turn; the result of one and a quarter turns wraps to a quarter, which is 90 degrees.
    return RadLimits(2 * PI - std::atan2(dx, dy));
}

// From 350 to 10 the plain difference is -340, which becomes 20. A difference of exactly 180
// either way is left as it is.
int GetAngleSub(int a, int b) {
    const int difference = b - a;
    if (difference > HALF_TURN) return difference - FULL_TURN;
    return difference < -HALF_TURN ? difference + FULL_TURN : difference;
}

int TurnAngleDeg(int current, int target, int step) {
    const int difference = GetAngleSub(current, target);
    // Closer than one step, it lands on the target instead of swinging past it. Otherwise 170
    // towards -170 by 15 reaches 185, which wraps to -175.
    if (Abs(difference) < step) return target;
    if (difference < 0) return current - step < -HALF_TURN ? current - step + FULL_TURN : current - step;
    return current + step > HALF_TURN ? current + step - FULL_TURN : current + step;
}

// Does not move at all if the short way goes against the side. A side of 0 allows both ways.
int TurnAngleDegSide(int current, int target, int step, int side) {
    const bool wrongWay = GetAngleSub(current, target) < 0 ? side > 0 : side < 0;
    return wrongWay ? current : TurnAngleDeg(current, target, step);
}

int GetAngleSize(int a, int b) {
    // Measures both ways round and takes the shorter: 350 and 10 give 20 and 340, so 20.
    return std::min(TableIndex(b - a), TableIndex(a - b));
}

double GetVectX(int angle, double length) {
    return DegSin(HALF_TURN - angle) * length;
}

// The screen's y grows downwards, so angle 0 reads the cosine of 180 and yields minus the length,
// a step up.
double GetVectY(int angle, double length) {
    return DegCos(HALF_TURN - angle) * length;
}

// With a positive b, 7 / 2 gives 4 and -7 / 2 gives -4. The remainder shows whether there was a
// positive fraction to round up. b must not be 0.
int DivInt(int a, int b) {
    const int floored = static_cast<int>(std::floor(static_cast<double>(a) / b));
    return a % b > 0 ? floored + 1 : floored;
}

}  // namespace Calc3D
