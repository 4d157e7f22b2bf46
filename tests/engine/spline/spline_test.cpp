// The spline: a quarter circle's arc length, distances turned into the
// curve parameter (monotonic and clamped), world points and tangents, the
// degenerate splines, and the follower.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/spline/spline.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

class SplineTest : public testing::Test {
protected:
    void SetUp() override { SceneManager::SetActiveScene(SceneManager::CreateScene("spline")); }
    // A quarter circle of radius 1 in the XZ plane through count points.
    Spline* QuarterCircle(int count) {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) {
            // Dividing by count - 1 puts the first point at 0 and the last at exactly 90 degrees;
            // 19 points are 5 degrees apart. The count must be at least 2, as 1 would divide zero
            // by zero.
            const float angle = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(count - 1);
            points.push_back({std::cos(angle), 0.0f, std::sin(angle)});
        }
        auto* spline = SceneObject::Create("Arc")->AddComponent<Spline>();
        spline->SetPoints(points);
        return spline;
    }
    static void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
        // Prints both points on failure, because the distance alone would not show which component
        // is off.
        EXPECT_LT(Vector3::Distance(a, b), tolerance) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                                       << ", " << b.y << ", " << b.z << ")";
    }
};

TEST_F(SplineTest, AQuarterCircleOfRadiusOneMeasuresHalfPi) {
    Spline* arc = QuarterCircle(19);
    const float length = arc->Length();
    std::printf("quarter circle through 19 points: %.6f (pi/2 = %.6f, off by %.2e)\n", length, 0.5f * kPi,
                std::fabs(length - 0.5f * kPi));
    EXPECT_NEAR(length, 0.5f * kPi, 1e-3f);
    // Half the length lands at 45 degrees.
    const Vector3 middle = arc->EvaluatePosition(arc->DistanceToParameter(0.5f * length));
    ExpectNear(middle, {std::cos(0.25f * kPi), 0.0f, std::sin(0.25f * kPi)}, 1e-3f);
}

TEST_F(SplineTest, DistanceToParameterRisesMonotonicallyAndIsClamped) {
    Spline* arc = QuarterCircle(5);
    const float length = arc->Length();
    // Lies below the parameter range of 0 to 1, so the first comparison in the loop holds.
    float previous = -1.0f;
    for (int i = 0; i <= 1000; ++i) {
        // Steps through the length in thousandths, with both ends included.
        const float distance = length * static_cast<float>(i) / 1000.0f;
        const float t = arc->DistanceToParameter(distance);
        EXPECT_GE(t, previous) << "at " << distance;
        // Turning the parameter back into a distance must return the start value, which also
        // catches a mapping that rises but at the wrong rate.
        EXPECT_NEAR(arc->ParameterToDistance(t), distance, 1e-4f);
        previous = t;
    }
    EXPECT_FLOAT_EQ(arc->DistanceToParameter(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(arc->DistanceToParameter(length), 1.0f);
    // Distances before the start or past the end give the nearest end, not an extrapolated
    // parameter.
    EXPECT_FLOAT_EQ(arc->DistanceToParameter(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(arc->DistanceToParameter(length + 3.0f), 1.0f);
    // Comparisons with NaN are false, so a simple clamp could let it through. It is expected to
    // give the start of the curve.
    EXPECT_FLOAT_EQ(arc->DistanceToParameter(std::nanf("")), 0.0f);
}

TEST_F(SplineTest, PointsAndTangentsFollowTheObjectIntoTheWorld) {
    auto* line = SceneObject::Create("Line")->AddComponent<Spline>();
    line->SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_NEAR(line->Length(), 2.0f, 1e-5f);
    line->transform()->SetPosition({0, 5, 0});
    line->transform()->SetRotation(Quaternion::Euler({0, -90, 0})); // local +X is world +Z
    ExpectNear(line->EvaluatePosition(0.0f), {0, 5, 0});
    // The local end point (2, 0, 0) turns to (0, 0, 2) and then moves up by 5, giving (0, 5, 2).
    // Moving before turning would give a different point.
    ExpectNear(line->EvaluatePosition(1.0f), {0, 5, 2});
    ExpectNear(line->EvaluateTangent(0.5f).Normalized(), {0, 0, 1});
    // The tangent is d(point)/dt: two units over the whole parameter.
    EXPECT_NEAR(line->EvaluateTangent(0.5f).Magnitude(), 2.0f, 1e-4f);
    // New points rebuild the table.
    line->SetPoints({{0, 0, 0}, {3, 0, 0}});
    // A length table left over from the earlier points would still say 2.
    EXPECT_NEAR(line->Length(), 3.0f, 1e-5f);
}

TEST_F(SplineTest, SplinesOfOneOrNoPointsHaveNoLength) {
    auto* empty = SceneObject::Create("Empty")->AddComponent<Spline>();
    empty->transform()->SetPosition({1, 2, 3});
    EXPECT_FLOAT_EQ(empty->Length(), 0.0f);
    EXPECT_FLOAT_EQ(empty->DistanceToParameter(1.0f), 0.0f);
    // With no points the curve evaluates to its object's own position, so callers get a usable
    // point.
    ExpectNear(empty->EvaluatePosition(0.5f), {1, 2, 3});
    auto* dot = SceneObject::Create("Dot")->AddComponent<Spline>();
    dot->SetPoints({{1, 0, 0}});
    EXPECT_FLOAT_EQ(dot->Length(), 0.0f);
    ExpectNear(dot->EvaluatePosition(1.0f), {1, 0, 0});
    // A single point has no direction, so the tangent is the zero vector. Code that normalises it
    // has to allow for that.
    ExpectNear(dot->EvaluateTangent(1.0f), {0, 0, 0});
}

TEST_F(SplineTest, TheFollowerStopsAtTheEndOrLoops) {
    auto* line = SceneObject::Create("Line")->AddComponent<Spline>();
    line->SetPoints({{0, 0, 0}, {0, 0, 2}});
    auto* rider = SceneObject::Create("Rider")->AddComponent<SplineFollower>();
    rider->spline = line;
    rider->speed = 1.0f;
    // Three steps of a third of a second at speed 1 cover 1 unit, the middle of the 2-unit line.
    for (int i = 0; i < 3; ++i) Application::Step(1.0f / 3.0f); // at most a third of a second per frame
    ExpectNear(rider->transform()->position(), {0, 0, 1}, 1e-3f);
    EXPECT_LT(Vector3::Distance(rider->transform()->forward(), {0, 0, 1}), 1e-4f);
    // Two more seconds would bring the distance to 3, past the length of 2, so the rider has to be
    // held at the end.
    for (int i = 0; i < 6; ++i) Application::Step(1.0f / 3.0f);
    EXPECT_TRUE(rider->isAtEnd());
    ExpectNear(rider->transform()->position(), {0, 0, 2}, 1e-3f);
    rider->loop = true;
    // Puts the rider back on the line at 1.5. One more second leads to 2.5, and looping takes off
    // the length of 2, which leaves 0.5.
    rider->distance = 1.5f;
    for (int i = 0; i < 3; ++i) Application::Step(1.0f / 3.0f);
    ExpectNear(rider->transform()->position(), {0, 0, 0.5f}, 1e-3f);
}

} // namespace
} // namespace engine
