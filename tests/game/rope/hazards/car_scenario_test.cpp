// A car against a rope across its road, and the same car with no rope,
// on real bodies and real contacts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/diagnostics/debug.h"
#include "hazard_level.h"

namespace game::test {
namespace {

using engine::Vector3;

struct DriveResult {
    bool stopped = false;
    float stopTime = 0.0f;
    float stopZ = 0.0f;
    float peakForce = 0.0f; // N, the rope's pull on the car
    float contactZ = 0.0f;  // the car's centre when the rope first slowed it
    int tears = 0;
};

DriveResult DriveIntoTheRope(HazardLevel& level) {
    DriveResult run;
    level.connection->OnRopeThornCallback +=
        kestrun::Action<engine::Rope*, engine::RopeTearInfo>([&run](engine::Rope*, engine::RopeTearInfo) { ++run.tears; });
    level.Prepare();
    level.Start();
    Vector3 last = level.carBody->velocity();
    bool caught = false;
    float previousZ = level.carBody->position().z;
    for (int i = 1; i <= 150; ++i) {
        RopeLevel::Step(1);
        Vector3 v = level.carBody->velocity();
        const float pull = level.carBody->mass * (v - last).Magnitude() / kFrame;
        if (!caught && pull > 1.0f) {
            caught = true;
            run.contactZ = previousZ; // where the step that first slowed it began
        }
        previousZ = level.carBody->position().z;
        run.peakForce = std::max(run.peakForce, pull);
        last = v;
        if (!run.stopped && level.carTarget->IsStopped()) {
            run.stopped = true;
            run.stopTime = static_cast<float>(i) * kFrame;
            run.stopZ = level.carBody->position().z;
        }
    }
    return run;
}

// The rope constants of a level with a road: an unstretched rope (a rope
// drawn pin to pin at stretching scale 0.9 is pre-tensioned past the default
// tear resistance under its own weight) strong enough for the car.
TEST(CarScenario, ARopeAcrossTheRoadStopsTheCarWithoutTearing) {
    HazardLevel level;
    level.configuration->StrechingScale = 1.0f;
    level.configuration->TearResistance = 2000.0f;
    level.Draw(3, 5);
    RopeLevel::Step(50); // the player takes a moment before pressing start
    ASSERT_EQ(level.controller->Ropes().size(), 1u);
    DriveResult run = DriveIntoTheRope(level);
    ASSERT_TRUE(run.stopped) << "velocity along the road reaches 0 within 3 s";
    EXPECT_LE(run.stopTime, 3.0f);
    const float front = run.stopZ + 0.8f;
    EXPECT_LT(front, 0.5f) << "the car did not pass through the rope";
    EXPECT_LT(level.carBody->position().z, 0.0f) << "and stays on its side of it";
    EXPECT_EQ(run.tears, 0);
    EXPECT_FALSE(level.connection->AreRopesStable()) << "the rope is intact";
    EXPECT_FALSE(level.protectedTarget->DidHit());
    EXPECT_TRUE(level.hitPoints.empty());
    std::printf("[ figures  ] 1 kg car at 5 m/s: stopped %.2f s after the start, %.3f m after the rope first "
                "slowed it, front at z = %.3f (rope line z = 0); peak pull on the car %.1f N\n",
                run.stopTime, run.stopZ - run.contactZ, front, run.peakForce);
}

TEST(CarScenario, WithoutARopeTheCarHitsTheProtectedTargetOnce) {
    HazardLevel level;
    engine::LogCapture log;
    level.Prepare();
    level.Start();
    RopeLevel::Step(150);
    EXPECT_TRUE(level.protectedTarget->DidHit());
    EXPECT_TRUE(level.manager->DidFailed());
    ASSERT_EQ(level.hitPoints.size(), 1u) << "Hit is raised once per target";
    EXPECT_NEAR(level.hitPoints[0].z, 3.5f, 0.1f) << "the contact point lies on the target's face";
    EXPECT_FLOAT_EQ(level.carBody->drag, 10.0f) << "the hazard reacts to Hit";
    EXPECT_TRUE(log.Contains("Hit from : Car"));
    EXPECT_TRUE(log.Contains("Hit"));
}

} // namespace
} // namespace game::test
