// Angle arithmetic. Angles are whole degrees, 0 pointing up the screen and growing clockwise.
#pragma once

namespace Calc3D {

// Deliberately short of the true value: the routes of the world map rest on how directions round with it.
inline constexpr double PI = 3.14159265;
inline constexpr double NEAR_ZERO = 0.000001;

double DegSin(int degrees);
double DegCos(int degrees);

// These wrap once only.
double RadLimitsDeg(double degrees);
double RadLimits(double radians);

constexpr double DEGtoRAD(double degrees) {
    return degrees * PI / 180;
}
constexpr double RADtoDEG(double radians) {
    return radians / PI * 180;
}

// The direction from the first point to the second in radians, 0 for the same point.
// Cut to whole degrees, straight down is 179 and straight left 269.
double CalcAngle(int x1, int y1, int x2, int y2);

// One step towards the target, the short way round. The result lies in -180 to 180 when the arguments do.
int TurnAngleDeg(int current, int target, int step);
// The same, but a positive side only turns clockwise and a negative one only anticlockwise.
int TurnAngleDegSide(int current, int target, int step, int side);
// From a to b in -180 to 180; positive is clockwise.
int GetAngleSub(int a, int b);
// The distance between two directions of 0 to 359, in 0 to 180.
int GetAngleSize(int a, int b);

// The two components of a step along the angle.
double GetVectX(int angle, double length);
double GetVectY(int angle, double length);

constexpr int Abs(int value) {
    return value >= 0 ? value : -value;
}
constexpr double AbsF(double value) {
    return value >= 0 ? value : -value;
}
constexpr bool NearZero(double value) {
    return -NEAR_ZERO < value && value < NEAR_ZERO;
}

// The quotient, rounded up when it is positive and down when it is negative.
int DivInt(int a, int b);

}  // namespace Calc3D
