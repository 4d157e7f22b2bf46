// Ropes against rigid bodies: stopping, passing through by filter, no
// tunnelling, heavy ends, and the contact report.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "rope_scene.h"

namespace engine::test {
namespace {

// Steps scenes in which rope particles meet rigid bodies, and judges them by the bodies' motion
// and by the contacts the solver reports. SetUp fixes the step at 0.02 s and turns gravity on;
// tests that need a straight flight turn it off again. TearDown resets the engine, so scene
// objects and settings do not reach the next test. Most numbers below follow from the step: 100
// steps are 2 s.
class RopeCouplingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetFixedDeltaTime(0.02f);
        Physics::SetGravity({0, -9.81f, 0});
    }
    void TearDown() override { ResetEngineState(); }
};

// A 1 m box body of mass, moving along +z at speed, aimed at the middle of a
// rope pinned 4 m apart along x at height 1.
Rigidbody* MakeCar(float mass, float speed, int32_t filter, Vector3 size = {1, 1, 1}) {
    // The body starts 2 m before the rope's plane, so a rope left to settle first is not touched
    // early.
    RopeCollider* rc = MakeBoxCollider({2, 1, -2}, size, filter);
    Rigidbody* body = rc->sceneObject()->AddComponent<Rigidbody>();
    body->mass = mass;
    body->useGravity = false;
    body->SetVelocity({0, 0, speed});
    return body;
}

// One case: the car's collision filter and whether the rope has to hold it.
struct Crossing {
    int32_t carFilter;
    bool stops;
};

class RopeStopsTest : public RopeCouplingTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(RopeStopsTest, AHeavyBodyIsStoppedOnlyWhenItsCategoryIsInTheRopesMask) {
    RopeSolver* solver = MakeSolver();
    Physics::SetGravity({0, 0, 0});
    Rope* rope = MakeRope(solver, MakePin({0, 1, 0}), MakePin({4, 1, 0}), 4.4f);
    // Lets the rope take its shape for 0.2 s before the car exists, so the 2 s of flight are
    // counted from a calm start.
    RunSteps(10);
    Rigidbody* car = MakeCar(1000.0f, 5.0f, GetParam().carFilter);
    Vector3 v0 = car->velocity();
    float lowest = 5.0f;
    for (int s = 0; s < 100; ++s) {
        RunSteps(1);
        lowest = std::min(lowest, car->velocity().z);
    }
    if (GetParam().stops) {
        // A dot product with the starting velocity that is zero or less means that no forward
        // motion is left.
        EXPECT_LE(Vector3::Dot(v0, car->velocity()), 0.0f) << "stopped (or sent back) within 2 s";
        EXPECT_LT(car->transform()->position().z, 4.0f);
    } else {
        // Without contact the car flies from z = -2 for 2 s at 5 m/s and ends near z = 8, well
        // past the limit of 6 below.
        EXPECT_NEAR(car->velocity().z, 5.0f, 1e-3f) << "passes through untouched";
        EXPECT_GT(car->transform()->position().z, 6.0f);
    }
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    // A solver that blows up tends to leave NaN or infinity behind, which the checks on the car
    // alone could miss.
    for (int i : chain) ASSERT_TRUE(std::isfinite(solver->positions[i].z));
}

// The second filter has all upper 16 bits set and bit 3 below them, the third has bit 0 alone;
// both must pass through. The cast is needed because 0xFFFF0008 does not fit a signed 32-bit int
// inside braces.
INSTANTIATE_TEST_SUITE_P(Filters, RopeStopsTest,
                         ::testing::Values(Crossing{kHazardFilter, true},
                                           Crossing{static_cast<int32_t>(0xFFFF0000u | (1u << 3)), false},
                                           Crossing{1, false}));

TEST_F(RopeCouplingTest, AFastBodyDoesNotTunnelThroughTheRope) {
    RopeSolver* solver = MakeSolver();
    Physics::SetGravity({0, 0, 0});
    MakeRope(solver, MakePin({0, 1, 0}), MakePin({4, 1, 0}), 4.2f);
    RunSteps(10);
    // At 20 m/s the box moves 0.4 m a step but is just 0.3 m deep, so it can be before the rope in
    // one step and wholly behind it in the next. A test of end positions alone would miss it.
    Rigidbody* car = MakeCar(20.0f, 20.0f, kHazardFilter, {0.5f, 0.5f, 0.3f});
    for (int s = 0; s < 100; ++s) RunSteps(1);
    EXPECT_LT(car->transform()->position().z, 3.0f) << "held by the rope";
}

TEST_F(RopeCouplingTest, AHeavyBodyHangingFromARopeStaysStable) {
    // 50 particles of 0.1 kg hold a 250 kg ball: 1:50.
    RopeSolver* solver = MakeSolver();
    RopeCollider* top = MakePin({0, 10, 0});
    SceneObject* ball = SceneObject::Create("Weight");
    ball->transform()->SetPosition({0, 5.1f, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.1f;
    RopeCollider* end = ball->AddComponent<RopeCollider>();
    end->filter = kHazardFilter;
    Rigidbody* body = ball->AddComponent<Rigidbody>();
    body->mass = 250.0f;
    // The pin is at height 10 and the ball at 5.1, so a 4.9 m rope is taut from the start and the
    // load does not drop into it.
    Rope* rope = MakeRope(solver, top, end, 4.9f);
    ASSERT_EQ(rope->activeParticleCount(), 50);
    std::vector<float> speeds;
    for (int s = 0; s < 500; ++s) {
        RunSteps(1);
        ASSERT_TRUE(std::isfinite(body->transform()->position().y));
        speeds.push_back(body->velocity().Magnitude());
    }
    EXPECT_GT(body->transform()->position().y, 3.0f) << "held up";
    float early = 0.0f, late = 0.0f;
    // Compares the top speed in seconds 2 to 4 with that in seconds 8 to 10, skipping the first 2
    // s, in which the load settles in. Growing jitter would make the later figure larger.
    for (int s = 100; s < 200; ++s) early = std::max(early, speeds[static_cast<size_t>(s)]);
    for (int s = 400; s < 500; ++s) late = std::max(late, speeds[static_cast<size_t>(s)]);
    EXPECT_LE(late, early + 1e-3f) << "no growing jitter";
    EXPECT_LT(late, 2.0f) << "bounded: the weight bobs on its rope but does not fly off";
}

TEST_F(RopeCouplingTest, TheContactReportResolvesToRopeColliders) {
    RopeSolver* solver = MakeSolver();
    // The top face lies at y = 0. The pins are 0.5 above it and the rope is 1 m longer than their
    // distance, so its middle comes to lie on the floor.
    RopeCollider* floor = MakeBoxCollider({2, -0.5f, 0}, {10, 1, 10});
    Rope* rope = MakeRope(solver, MakePin({0, 0.5f, 0}), MakePin({4, 0.5f, 0}), 5.0f);
    RopeCollider* a = solver->ropes().empty() ? nullptr : rope->pins()[0].collider.get();
    RopeCollider* b = rope->pins()[1].collider.get();
    std::vector<RopeCollider*> touched;
    int calls = 0;
    int id = solver->SubscribeContacts([&](RopeSolver& s, const std::vector<RopeContact>& contacts) {
        ++calls;
        for (const RopeContact& c : contacts) {
            // bodyB is an index that the solver turns into a collider, and is resolved here while
            // the report is being delivered.
            touched.push_back(s.colliderAt(c.bodyB));
            EXPECT_GE(c.bodyA, 0);
        }
    });
    RunSteps(50);
    ASSERT_FALSE(touched.empty());
    // The pins carry colliders too, and the rope's ends sit right at them, so they may appear in
    // the report.
    for (RopeCollider* c : touched) EXPECT_TRUE(c == floor || c == a || c == b) << "a pin or the floor";
    EXPECT_NE(std::find(touched.begin(), touched.end(), floor), touched.end());
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    for (int i : chain) EXPECT_GT(solver->positions[i].y, -0.01f) << "resting on the box";
    solver->UnsubscribeContacts(id);
    int before = calls;
    RunSteps(5);
    EXPECT_EQ(calls, before);
}

TEST_F(RopeCouplingTest, AKeptColliderIndexNamesNoOtherColliderOnceItsColliderIsGone) {
    RopeSolver* solver = MakeSolver();
    RopeCollider* floor = MakeBoxCollider({2, -0.5f, 0}, {10, 1, 10});
    MakeRope(solver, MakePin({0, 0.5f, 0}), MakePin({4, 0.5f, 0}), 5.0f);
    RunSteps(50);
    int kept = -1;
    for (const RopeContact& c : solver->contacts())
        if (solver->colliderAt(c.bodyB) == floor) kept = c.bodyB;
    ASSERT_GE(kept, 0);
    Object::Destroy(floor->sceneObject());
    // Takes the same place as the old floor, so the rope touches it. If indices were handed out
    // again, kept would now name this collider.
    RopeCollider* next = MakeBoxCollider({2, -0.5f, 0}, {10, 1, 10});
    RunSteps(5);
    EXPECT_EQ(solver->colliderAt(kept), nullptr);
    bool touchesNext = false;
    for (const RopeContact& c : solver->contacts()) {
        EXPECT_NE(c.bodyB, kept);
        touchesNext = touchesNext || solver->colliderAt(c.bodyB) == next;
    }
    EXPECT_TRUE(touchesNext) << "the new floor has an index of its own";
    // Indices that were never given out, below and far above the range, read as null as well.
    EXPECT_EQ(solver->colliderAt(-1), nullptr);
    EXPECT_EQ(solver->colliderAt(1 << 20), nullptr);
}

} // namespace
} // namespace engine::test
