/*
 * Checks timer arithmetic, a line-plane intersection and Bezier sampling with numbers that can be
 * worked out by hand. Timer tests that tick first step the application by one frame of 0.25 s,
 * because Tick and Rewind multiply their argument by the frame delta. The geometry tests need no
 * frame and check results written to an output argument.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/loop/time.h"
#include "engine/math/vector3.h"
#include "studio/extensions/math3d.h"
#include "studio/extensions/timer.h"

namespace {

using engine::Vector3;
using velmor::Timer;

// Steps one frame of 0.25 s so that the frame delta is known.
void Frame() { engine::Application::Step(0.25f); }

TEST(VelmorTimer, FinishesOnlyPastTheDurationAndClamps) {
    Frame();
    Timer timer(0.5f);
    // Two ticks of 0.25 s make 0.5, equal to the duration, and the finished flag needs strictly
    // more. The third tick would reach 0.75, so it sets the flag and is cut back to 0.5.
    timer.Tick(1.0f);
    timer.Tick(1.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.5f);
    EXPECT_FALSE(timer.IsFinished()); // exactly on the duration
    timer.Tick(1.0f);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(timer.ElapsedTime(), 0.5f);
    EXPECT_EQ(timer.Percentage(), 1.0f);
    EXPECT_EQ(timer.InversePercentage(), 0.0f);
}

TEST(VelmorTimer, SettersClampAndSetTheFlag) {
    Timer timer(2.0f);
    timer.SetElapsedTime(-1.0f);
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);
    EXPECT_FALSE(timer.IsFinished());

    timer.SetElapsedTime(1.5f);
    // Elapsed 1.5 no longer fits the shorter duration, so SetDuration cuts it to 1 and raises the
    // flag.
    timer.SetDuration(1.0f);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_EQ(timer.ElapsedTime(), 1.0f);
    timer.SetDuration(1.0f); // equal: unchanged
    EXPECT_TRUE(timer.IsFinished());
    timer.SetDuration(3.0f);
    EXPECT_FALSE(timer.IsFinished());
    timer.SetDuration(-4.0f);
    EXPECT_EQ(timer.Duration(), 0.0f);
    EXPECT_EQ(timer.Percentage(), 1.0f); // no division by zero
}

TEST(VelmorTimer, RewindUsesTheScaledDeltaAndKeepsTheFlag) {
    Frame();
    Timer timer(0.1f);
    timer.SetUnscaled(true);
    timer.Tick(1.0f);
    ASSERT_TRUE(timer.IsFinished());
    // Takes 0.2 x 0.25 = 0.05 off the clamped 0.1. The next rewind would reach -0.2 and stops at
    // 0.
    timer.Rewind(0.2f);
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.05f);
    timer.Rewind(1.0f);
    EXPECT_EQ(timer.ElapsedTime(), 0.0f);

    timer.Reset();
    timer.Tick(-1.0f); // only the setters clamp
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), -0.25f);
    timer.TickFixed(10.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), -0.25f + engine::Time::fixedDeltaTime() * 10.0f);
}

TEST(Math3d, LinePlaneIntersection) {
    Vector3 hit;
    EXPECT_TRUE(velmor::Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {0, -2, 0}, {0, 1, 0}, {0, 1, 0}));
    EXPECT_EQ(hit, Vector3(0, 1, 0));
    EXPECT_TRUE(velmor::Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}));
    EXPECT_EQ(hit, Vector3(0, 1, 0)); // behind the point: t is negative

    // Filled with nines so that the zero result must have been written by the failing call.
    hit = {9, 9, 9};
    EXPECT_FALSE(velmor::Math3d::LinePlaneIntersection(hit, {0, 5, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}));
    EXPECT_TRUE(hit.Equals(Vector3::Zero()));
}

TEST(BezierCurve, ElevenPointsEndingOnD) {
    // The old point shows that the list is replaced: appending would give 12 entries.
    std::vector<Vector3> points{{7, 7, 7}};
    const Vector3 p{1, 2, 3};
    velmor::BezierCurve::GetBezierCurve(p, p, p, p, points);
    ASSERT_EQ(points.size(), 11u);
    for (const Vector3& point : points) EXPECT_EQ(point, p);

    velmor::BezierCurve::GetBezierCurve({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, points);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points[0], Vector3(0, 0, 0));
    EXPECT_EQ(points[5], velmor::BezierCurve::DeCasteljausAlgorithm({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0.5f));
    // The weights at t = 0.5 are 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8 + 3/8
    // = 0.75.
    EXPECT_EQ(points[5], Vector3(0.5f, 0.75f, 0));
    EXPECT_TRUE(points[10].Equals(Vector3(1, 0, 0)));
}

} // namespace
