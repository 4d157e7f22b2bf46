// Ballistic formulas: the worked numbers, and launches that really reach
// their targets when flown step by step.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "studio/scene/projectile_helper.h"
#include "studio/scene/projectile_motion.h"

using engine::Vector3;
using velmor::ProjectileHelper;
using velmor::ProjectileMotion;

namespace {

constexpr float kG = -9.8f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Flies from start with velocity until it has covered the horizontal
// distance to target; the height it has then.
float HeightOnArrival(Vector3 start, Vector3 velocity, Vector3 target, float g) {
    Vector3 p = start;
    Vector3 v = velocity;
    float distance = Vector3(target.x - start.x, 0, target.z - start.z).Magnitude();
    for (int i = 0; i < 200000; ++i) {
        if (Vector3(p.x - start.x, 0, p.z - start.z).Magnitude() >= distance) break;
        ProjectileHelper::UpdateProjectile(p, v, g, 0.0001f);
    }
    return p.y;
}

} // namespace

TEST(ProjectileHelper, TimeToHitGroundAndMaxFlatRangeGiveTheWorkedNumbers) {
    float t = 0.0f;
    EXPECT_TRUE(ProjectileHelper::ComputeTimeToHitGround({0, 10, 0}, Vector3::Zero(), 0.0f, kG, t));
    EXPECT_NEAR(t, std::sqrt(20.0f / 9.8f), 1e-5f);
    EXPECT_NEAR(t, 1.4286f, 1e-4f);
    // Below the ground and heading down: never crosses it ahead.
    EXPECT_FALSE(ProjectileHelper::ComputeTimeToHitGround({0, -5, 0}, {0, -3, 0}, 0.0f, kG, t));
    EXPECT_EQ(t, -1.0f);

    float timeToLand = 0.0f;
    float speed = ProjectileHelper::ComputeSpeedToReachMaxFlatRange(10.0f, kG, timeToLand);
    EXPECT_NEAR(timeToLand, 1.4286f, 1e-4f);
    EXPECT_NEAR(speed, 9.899f, 1e-3f);
}

TEST(ProjectileHelper, DirectionsToATargetGiveTheHighArcFirstAndBothReachIt) {
    const Vector3 start{1, 2, 3};
    const Vector3 target{7, 4, 11}; // 10 away, 2 up
    const float speed = 15.0f;
    Vector3 high, low;
    ASSERT_TRUE(ProjectileHelper::CanReachTargetWithSpeed(start, target, kG, speed));
    ASSERT_TRUE(ProjectileHelper::ComputeDirectionToHitTargetWithSpeed(start, target, kG, speed, high, low));
    EXPECT_NEAR(high.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(low.Magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(high.y, low.y);
    EXPECT_GT(low.y, 0.0f);
    // Both point toward the target sideways and arrive at its height.
    EXPECT_NEAR(high.x / high.z, 6.0f / 8.0f, 1e-4f);
    EXPECT_NEAR(HeightOnArrival(start, high * speed, target, kG), target.y, 0.02f);
    EXPECT_NEAR(HeightOnArrival(start, low * speed, target, kG), target.y, 0.02f);

    // Out of reach: false, and both directions alike.
    ASSERT_FALSE(ProjectileHelper::CanReachTargetWithSpeed(start, {1, 2, 103}, kG, speed));
    EXPECT_FALSE(ProjectileHelper::ComputeDirectionToHitTargetWithSpeed(start, {1, 2, 103}, kG, speed, high, low));
    EXPECT_EQ(high, low);
}

TEST(ProjectileHelper, VelocityForATimeLandsOnTheTargetThenAndPredictionsAgree) {
    const Vector3 start{0, 1, 0};
    const Vector3 target{4, 3, -3};
    Vector3 v = ProjectileHelper::ComputeVelocityToHitTargetAtTime(start, target, kG, 2.0f);
    ExpectNear(ProjectileHelper::ComputePositionAtTimeAhead(start, v, kG, 2.0f), target);
    ExpectNear(ProjectileHelper::ComputeVelocityAtTimeAhead(start, v, kG, 2.0f), {v.x, v.y - 19.6f, v.z});

    engine::LogCapture log;
    ProjectileHelper::ComputeVelocityToHitTargetAtTime(start, target, kG, 0.0f);
    EXPECT_TRUE(log.Contains("ComputeStartVelocity called with invalid timeToTargetPosition"));

    // One step moves with the old velocity, then gravity acts.
    Vector3 p{0, 0, 0};
    Vector3 w{1, 2, 0};
    ProjectileHelper::UpdateProjectile(p, w, kG, 0.5f);
    EXPECT_EQ(p, Vector3(0.5f, 1.0f, 0));
    EXPECT_EQ(w, Vector3(1, 2 - 4.9f, 0));
}

TEST(ProjectileHelper, ElevationSolversAgreeWithEachOther) {
    const float theta = 0.7f;
    // A speed for an elevation, and the gravity that speed needs: the same g.
    float speed = 0.0f;
    ASSERT_TRUE(ProjectileHelper::ComputeSpeedToReachTargetWithElevation({0, 0, 0}, {6, 1, 8}, theta, kG, speed));
    EXPECT_NEAR(ProjectileHelper::ComputeGravityToReachTargetWithSpeedAndElevation(10.0f, 1.0f, theta, speed), kG,
                1e-3f);
    // At or above the launch line: no speed reaches it.
    EXPECT_FALSE(ProjectileHelper::ComputeSpeedToReachTargetWithElevation({0, 0, 0}, {10, 9, 0}, theta, kG, speed));
    EXPECT_EQ(speed, 0.0f);
    // Straight up: only a target overhead, with the speed to rise to it.
    const float up = 1.5707964f;
    EXPECT_TRUE(ProjectileHelper::ComputeSpeedToReachTargetWithElevation({0, 0, 0}, {0, 5, 0}, up, kG, speed));
    EXPECT_NEAR(speed, std::sqrt(98.0f), 1e-4f);
    EXPECT_FALSE(ProjectileHelper::ComputeSpeedToReachTargetWithElevation({0, 0, 0}, {1, 5, 0}, up, kG, speed));

    // 45 degrees over a flat range of 10 needs the max-range speed.
    ASSERT_TRUE(ProjectileHelper::ComputeSpeedToReachFlatRangeWithElevation(0.785398163f, 10.0f, kG, speed));
    EXPECT_NEAR(speed, 9.899f, 1e-3f);
    EXPECT_FALSE(ProjectileHelper::ComputeSpeedToReachFlatRangeWithElevation(0.0f, 10.0f, kG, speed));
    EXPECT_EQ(speed, 0.0f);

    // The two elevations for that speed over the same range: 45 degrees both (a double root),
    // and for a faster launch the smaller is below 45 and the larger above.
    float small = 0.0f;
    float large = 0.0f;
    ASSERT_TRUE(ProjectileHelper::ComputeElevationToHitTargetWithSpeed(0.0f, 10.0f, kG, 12.0f, true, small));
    ASSERT_TRUE(ProjectileHelper::ComputeElevationToHitTargetWithSpeed(0.0f, 10.0f, kG, 12.0f, false, large));
    EXPECT_LT(small, 0.785398f);
    EXPECT_GT(large, 0.785398f);
    EXPECT_NEAR(small + large, 1.5707964f, 1e-4f); // complementary angles on flat ground
    EXPECT_FALSE(ProjectileHelper::ComputeElevationToHitTargetWithSpeed(0.0f, 100.0f, kG, 12.0f, true, small));
    EXPECT_EQ(small, 0.0f);
}

TEST(ProjectileMotion, PlanarPredictionsAndTheLineStopOneStepShortOfTheLanding) {
    const Vector3 p0{1, 2, 0};
    const Vector3 v{3, 10, 0};
    const float gravity = 10.0f;
    ExpectNear(ProjectileMotion::PredictDropPosition(p0, v, gravity), {7, 2, 0});
    EXPECT_NEAR(ProjectileMotion::PredictMaxHeight(p0, v, gravity), 7.0f, 1e-5f);
    // Falling from height 2 to 0 takes (10 + sqrt(140)) / 10 s.
    float fall = (10.0f + std::sqrt(140.0f)) / 10.0f;
    ExpectNear(ProjectileMotion::PredictDropPositionX(p0, v, gravity, 5.0f), {1 + 3 * fall, 5, 0});
    ExpectNear(ProjectileMotion::PredictHitPosition(p0, v, gravity, {4, 0, 0}), {4, 7, 0});

    auto* holder = engine::SceneObject::Create("Line");
    auto* line = holder->AddComponent<engine::LineRenderer>();
    auto* motion = engine::SceneObject::Create("Thrower")->AddComponent<ProjectileMotion>();
    auto* second = engine::SceneObject::Create("Other")->AddComponent<ProjectileMotion>();
    EXPECT_EQ(ProjectileMotion::Instance(), motion);
    EXPECT_NE(ProjectileMotion::Instance(), second);
    EXPECT_EQ(motion->LinePositions().size(), 10u);
    motion->lineRenderer = holder;
    motion->DrawProjectileLine(p0, v, gravity);
    ASSERT_EQ(motion->LinePositions().size(), 11u);
    EXPECT_EQ(line->positions(), motion->LinePositions());
    ExpectNear(motion->LinePositions().front(), p0);
    EXPECT_NEAR(motion->LinePositions().back().x, 1 + 6.0f * 10 / 11, 1e-4f);
}

TEST(ProjectileMotion, ElevationIsTheLowerArcOrExactlyFortyFiveOutOfReach) {
    engine::LogCapture log;
    EXPECT_EQ(ProjectileMotion::CalcAngleOfElevation({0, 0, 0}, {100, 0, 0}, 10.0f, 9.8f), 45.0f);
    EXPECT_TRUE(log.ContainsSubstring("NotPossible "));
    bool inRange = true;
    EXPECT_EQ(ProjectileMotion::CalcAngleOfElevation({0, 0, 0}, {100, 0, 0}, 10.0f, 9.8f, 1.0f, inRange), 45.0f);
    EXPECT_FALSE(inRange);

    // Level ground, 5 away at 10/s: the lower arc, sin(2a) = 5 * 9.8 / 100.
    float alpha = ProjectileMotion::CalcAngleOfElevation({0, 0, 0}, {5, 0, 0}, 10.0f, 9.8f);
    EXPECT_NEAR(alpha, 0.5f * std::asin(0.49f) * 57.29578f, 1e-3f);
    EXPECT_TRUE(log.ContainsSubstring("Possible! "));
    ProjectileMotion::CalcAngleOfElevation({0, 0, 0}, {5, 0, 0}, 10.0f, 9.8f, 0.1f, inRange);
    EXPECT_TRUE(inRange); // the drop point is the target
}

TEST(ProjectileMotion, LaunchWithDegreeSetsTheBodysVelocity) {
    auto* ball = engine::SceneObject::Create("Ball");
    auto* body = ball->AddComponent<engine::Rigidbody>();
    Vector3 v = ProjectileMotion::LaunchToPositionWithDegree(*ball, 45.0f, {0, 0, 0}, {4, 0, 4}, 9.8f);
    EXPECT_EQ(body->velocity(), v);
    // 45 degrees: s = sqrt(dx g); equal parts up and forward.
    float s = std::sqrt(4.0f * 9.8f);
    ExpectNear(v, {s * 0.70710677f, s * 0.70710677f, s * 0.70710677f});
}
