/*
 * Checks the small value types behind flags, hit boxes, directions, dates and timing. The timing
 * tests hand a ManualClock to the object and advance its milliseconds themselves, so no real time
 * enters a result. Directions are in degrees, with 0 pointing up the screen and 90 to the right.
 */
#include <gtest/gtest.h>

#include "base/CDate.h"
#include "base/CFPS.h"
#include "base/CFlag2.h"
#include "base/CTimeWatch.h"
#include "base/Calc3D.h"
#include "base/Rect.h"
#include "platform/headless/HeadlessHost.h"

TEST(FlagSet, PacksSixToAnElementAndIgnoresNumbersOutside) {
    CFlag2 flags(100);
    // 100 flags at six to an element need 17 elements. Flag 13 is bit 1 of element 2, hence the
    // value 2, and flag 99 is bit 3 of element 16, hence 8.
    ASSERT_EQ(flags.GetArrayLength(), 17);
    for (const int n : {13, 99, 100, -1}) flags.SetFlag(n);
    EXPECT_EQ(flags.GetValue(0), 0);
    EXPECT_EQ(flags.GetValue(2), 2);
    EXPECT_EQ(flags.GetValue(16), 8);

    // 63 sets all six bits of the last element, including those for 100 and 101. Flag 100 must
    // still read false, so the limit is the number of flags and not the room in the array.
    flags.SetValue(16, 63);
    flags.ResetFlag(99);
    EXPECT_TRUE(flags.GetFlag(98));
    EXPECT_FALSE(flags.GetFlag(99));
    EXPECT_FALSE(flags.GetFlag(100));
}

TEST(Rectangle, TouchingIsNotOverlappingAndAPointIsAPixel) {
    const Rect point{0, 0, 96, 96};
    EXPECT_FALSE(point.IsHit({96, 0, 800, 480}));
    EXPECT_TRUE(point.IsHit({95, 0, 800, 480}));
    // A rectangle without width hits nothing, even when it lies inside the other.
    EXPECT_FALSE(point.IsHit({10, 10, 0, 5}));

    const Rect box{10, 10, 5, 5};
    EXPECT_TRUE(box.IsHitPoint(14, 14));
    // The point covers one pixel, from 9.5 to 10.5, and so reaches into the box that starts at 10.
    // From 9 it would end exactly at the edge, which is only touching.
    EXPECT_TRUE(box.IsHitPoint(9.5, 10));
    EXPECT_FALSE(box.IsHitPoint(9, 10));
    EXPECT_FALSE(box.IsHitPoint(15, 10));
}

TEST(Angles, MeasuredDirectionsFallShortOnTheLeftHalf) {
    const struct {
        int dx, dy, degrees;
    } cases[] = {{0, 0, 0},   {0, -9, 0},   {9, -9, 45},  {9, 0, 90},   {9, 9, 135},
                 {0, 9, 179}, {-9, 9, 224}, {-9, 0, 269}, {-9, -9, 314}};
    // The cast cuts the fraction, so a result a hair under 180 reads 179, and likewise 224, 269
    // and 314. Rounding here would change those four.
    for (const auto& [dx, dy, degrees] : cases) {
        EXPECT_EQ(static_cast<int>(Calc3D::RADtoDEG(Calc3D::CalcAngle(5, 5, 5 + dx, 5 + dy))), degrees);
    }
}

TEST(Angles, StepsAlongAnAxisDoNotDrift) {
    // The component across the axis must be exactly 0, since even a tiny remainder would add up
    // over many steps. The one along the axis may differ by 1e-9.
    for (const int angle : {0, 180}) EXPECT_EQ(Calc3D::GetVectX(angle, 1000), 0);
    for (const int angle : {90, 270}) EXPECT_EQ(Calc3D::GetVectY(angle, 1000), 0);
    EXPECT_NEAR(Calc3D::GetVectY(0, 10), -10, 1e-9);
    EXPECT_NEAR(Calc3D::GetVectX(270, 10), -10, 1e-9);
}

TEST(Angles, TurningTakesTheShortWayOnTheAllowedSide) {
    // From 170 to -150 is 40 degrees across the seam, so a step of 30 reaches 200, written as
    // -160. A step longer than the way left stops on the target. Side 1 permits only increasing
    // angles and -1 only decreasing ones; a turn to the forbidden side leaves the angle as it was.
    const struct {
        int current, target, step, side, result;
    } cases[] = {{170, -170, 30, 0, -170}, {170, -150, 30, 0, -160}, {-170, 150, 30, 0, 160}, {0, 180, 10, 0, 10},
                 {180, 0, 10, 0, 170},     {0, -20, 30, 1, 0},       {0, -20, 30, -1, -20},   {0, 20, 30, -1, 0}};
    for (const auto& c : cases) EXPECT_EQ(Calc3D::TurnAngleDegSide(c.current, c.target, c.step, c.side), c.result);
    EXPECT_EQ(Calc3D::GetAngleSize(350, 10), 20);
    EXPECT_EQ(Calc3D::GetAngleSize(0, 270), 90);
}

TEST(Arithmetic, DivIntRoundsAwayFromZero) {
    EXPECT_EQ(Calc3D::DivInt(7, 2), 4);
    EXPECT_EQ(Calc3D::DivInt(6, 2), 3);
    EXPECT_EQ(Calc3D::DivInt(-7, 2), -4);
}

TEST(Date, IsAbsentUntilSetAndWritesTwoDigitsAField) {
    CDate date;
    EXPECT_EQ(date.GetString(), u"--/--/--  --:--");
    date.SetSecond(platform::ManualClock(), 1330931289);
    EXPECT_EQ(date.GetString(), u"12/03/05  07:08:09");
}

TEST(Timing, TheFrameRateSurvivesAClockThatStandsStill) {
    platform::ManualClock clock;
    CFPS fps(clock);
    // The second round adds no time at all, so the rate would divide by zero; it has to read 0.000
    // instead.
    for (const auto& [elapsed, text] : {std::pair{1041, u"23.054"}, {0, u"0.000"}}) {
        clock.milliseconds += elapsed;
        for (int frame = 0; frame < CFPS::MAX_COUNT; ++frame) fps.Count();
        EXPECT_EQ(fps.Get(), text);
    }
}

TEST(Timing, TheStopwatchAveragesItsLastFiveTotals) {
    platform::ManualClock clock;
    CTimeWatch watch(clock);
    EXPECT_EQ(watch.GetAverage(), 0);
    for (int n = 0; n < 180; ++n) {
        watch.Start();
        // With 30 laps to a total, the first is 30 x 100 = 3000 and the other five are 30 x 2 =
        // 60. The average of 60 shows that the sixth total has pushed the 3000 out.
        clock.milliseconds += n < 30 ? 100 : 2;
        watch.End();
    }
    EXPECT_EQ(watch.GetAverage(), 60);
}
