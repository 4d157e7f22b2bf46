/*
 * Checks ballistic, velocity-clamp and force helpers against hand-worked numbers. Several launch
 * checks feed the returned velocity back through Fly, so it is judged by where it lands rather
 * than by repeating the formula. The vector tests work on plain values, while the extension and
 * ignore-set tests build scene objects. Forces and kinematic moves are read back after an
 * application step, because the physics applies them there.
 */
#include <gtest/gtest.h>

#include "../vector_expect.h"

#include <cmath>
#include "engine/core/loop/application.h"

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "framework/actors/movement/physics_extension.h"
#include "framework/actors/movement/physics_util.h"

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using kestrun::KPhysicsExtension;
using kestrun::KPhysicsUtil;

using kestrun::test::ExpectNear;

namespace {

const Vector3 kGravity{0, -9.81f, 0};

// The horizontal length is never negative, so the angle stays within -90 to 90 degrees: {5, 5, 0}
// gives 45 and a falling vector gives a negative angle. The factor turns radians into degrees.
float ElevationDegrees(Vector3 v) { return std::atan2(v.y, std::hypot(v.x, v.z)) * 57.29578f; }

// Flies v from the origin under gravity for t seconds.
Vector3 Fly(Vector3 v, float t) { return v * t + kGravity * (0.5f * t * t); }

} // namespace

// The two parts add up to the input. The vertical part keeps its own sign: it is +4 here although
// gravity points down.
TEST(KPhysicsUtil, HorizontalAndVerticalPartsSplitAgainstGravity) {
    const Vector3 d{3, 4, 0};
    ExpectNear(KPhysicsUtil::GetHorizontalVector(d, kGravity), {3, 0, 0});
    ExpectNear(KPhysicsUtil::GetVerticalVector(d, kGravity), {0, 4, 0});
}

TEST(KPhysicsUtil, HitTargetAtTimeLandsOnTheTarget) {
    // Level target: the vertical part is exactly half g T against gravity.
    ExpectNear(KPhysicsUtil::HitTargetAtTime({}, {10, 0, 0}, kGravity, 2.0f), {5, 9.81f, 0});
    // An uneven target exercises all three axes. The rise needs 3 / 1.5 + 0.5 * 9.81 * 1.5 =
    // 9.3575 upward, and Fly has to cancel the gravity share again.
    const Vector3 target{4, 3, -2};
    ExpectNear(Fly(KPhysicsUtil::HitTargetAtTime({}, target, kGravity, 1.5f), 1.5f), target, 1e-3f);
}

// At speed 15 the level range is 225 / 9.81, about 22.9, so a target 10 away has two distinct
// solutions. Both must keep the speed and hit; their order in the result is part of the contract.
TEST(KPhysicsUtil, HitTargetBySpeedGivesTheLowArcFirst) {
    const Vector3 target{10, 1, 0};
    const auto arcs = KPhysicsUtil::HitTargetBySpeed({}, target, kGravity, 15.0f);
    for (const Vector3& v : arcs) {
        EXPECT_NEAR(v.Magnitude(), 15.0f, 1e-3f);
        // Holds because the target has no z offset and gravity has no x part, so v.x stays
        // constant through the flight.
        const float t = 10.0f / v.x; // time to cover the horizontal distance
        ExpectNear(Fly(v, t), target, 1e-2f);
    }
    EXPECT_LT(ElevationDegrees(arcs[0]), ElevationDegrees(arcs[1]));

    // Out of reach: both are the 45 degree launch.
    const auto far = KPhysicsUtil::HitTargetBySpeed({}, {100, 0, 0}, kGravity, 5.0f);
    // Speed 5 carries 25 / 9.81, about 2.5, on level ground, far short of 100. The fallback still
    // has the full speed, split evenly between forward and up.
    ExpectNear(far[0], {5 * 0.70710677f, 5 * 0.70710677f, 0});
    EXPECT_EQ(far[0], far[1]);
}

// The speed follows from v^2 = g x^2 / (2 cos^2(a) (x tan(a) - y)). For {10, 2} at 45 degrees that
// is 981 / 8, a speed of about 11.07. For {1, 5} the bracket is 1 - 5 = -4, so no real speed
// exists and the answer is zero.
TEST(KPhysicsUtil, HitTargetByAngleReachesOrAnswersZero) {
    const Vector3 target{10, 2, 0};
    const Vector3 v = KPhysicsUtil::HitTargetByAngle({}, target, kGravity, 45.0f);
    EXPECT_NEAR(ElevationDegrees(v), 45.0f, 1e-3f);
    ExpectNear(Fly(v, 10.0f / v.x), target, 1e-2f);

    // A vertical launch covers no horizontal distance, so both straight up and straight down are
    // answered with exact zero instead of a division by a vanishing cosine.
    EXPECT_EQ(KPhysicsUtil::HitTargetByAngle({}, target, kGravity, 90.0f), Vector3::Zero());
    EXPECT_EQ(KPhysicsUtil::HitTargetByAngle({}, target, kGravity, -90.0f), Vector3::Zero());
    // Steeper than the launch angle allows.
    EXPECT_EQ(KPhysicsUtil::HitTargetByAngle({}, {1, 5, 0}, kGravity, 45.0f), Vector3::Zero());
}

TEST(KPhysicsUtil, ArcAndProjectileUseTheEngineGravity) {
    // The calls below take no gravity argument, so the engine's value must be set before them.
    engine::Physics::SetGravity(kGravity);
    // The target comes first and the start second. The offset over 2 seconds gives {3, 1, 4}, and
    // half g T adds 9.81 to the rise.
    ExpectNear(KPhysicsUtil::CalculateArcStartForce({6, 2, 8}, {0, 0, 0}, 2.0f), {3, 1 + 9.81f, 4});
    // Equal points are a special case: the formula alone would give an upward throw of 9.81 that
    // returns after 2 seconds.
    EXPECT_EQ(KPhysicsUtil::CalculateArcStartForce({1, 1, 1}, {1, 1, 1}, 2.0f), Vector3::Zero());

    Vector3 global;
    Vector3 local;
    KPhysicsUtil::GetProjectileLaunchVelocity({0, 1, 0}, {3, 1, 4}, 1.0f, global, local);
    // The local form puts the whole horizontal distance on z: the offset {3, 0, 4} has length 5.
    // The global form keeps the same rise but spreads those 5 over x and z.
    ExpectNear(local, {0, 9.81f * 0.5f, 5});
    ExpectNear(global, {3, 9.81f * 0.5f, 4});
}

TEST(KPhysicsUtil, PlacementVelocities) {
    // Half the max distance, power 10, cap 4: speed min(5, 4) along the move.
    ExpectNear(KPhysicsUtil::CalculateDeltaPlacementVelocity({}, {0, 0, 1}, 2.0f, 10.0f, 4.0f), {0, 0, 4});
    // The distance 3 exceeds the maximum of 2, so the ratio stops at 1 and the speed is the power
    // 2. Unclamped it would be 3, still under the cap of 4.
    ExpectNear(KPhysicsUtil::CalculateDeltaPlacementVelocity({}, {0, 3, 0}, 2.0f, 2.0f, 4.0f), {0, 2, 0});
    // Without a distance there is no direction to normalise, so the result must be exact zero and
    // not NaN.
    EXPECT_EQ(KPhysicsUtil::CalculateDeltaPlacementVelocity({}, {}, 2.0f, 2.0f, 4.0f), Vector3::Zero());

    // The expected angular velocities divide by the fixed step, so they are computed from the
    // current setting instead of being written as constants.
    const float step = engine::Time::fixedDeltaTime();
    const Vector3 turn30 = KPhysicsUtil::CalculateDeltaPlacementAngularVelocity(
        Quaternion::Identity(), Quaternion::AngleAxis(30.0f, Vector3::Up()));
    ExpectNear(turn30, Vector3::Up() * (30.0f * 0.016580628f / step), 1e-2f);
    // 270 degrees reads as its negative complement.
    const Vector3 turn270 = KPhysicsUtil::CalculateDeltaPlacementAngularVelocity(
        Quaternion::Identity(), Quaternion::AngleAxis(270.0f, Vector3::Up()));
    ExpectNear(turn270, Vector3::Up() * (-90.0f * 0.016580628f / step), 1e-2f);
    // Equal rotations have no turn axis, hence the exact comparison with zero.
    EXPECT_EQ(KPhysicsUtil::CalculateDeltaPlacementAngularVelocity(Quaternion::Identity(), Quaternion::Identity()),
              Vector3::Zero());
}

// The facing f is +y throughout. The last case lies about 26.6 degrees off it, beyond the 20
// degree turn limit yet still inside the full-speed range, so its length must survive unchanged.
TEST(KPhysicsUtil, ClampVelocitySlowsAndLimitsTheTurn) {
    const Vector2 f{0, 1};
    // Flag off, or no facing: plain length clamp to maxSpeed * slowdown.
    ExpectNear(KPhysicsUtil::ClampVelocity({10, 0}, 4, 0.5f, false, f), {2, 0});
    ExpectNear(KPhysicsUtil::ClampVelocity({10, 0}, 4, 0.5f, true, {0, 0}), {2, 0});
    // Opposite to the facing: at most a fifth of the limit.
    EXPECT_LE(KPhysicsUtil::ClampVelocity({0, -10}, 4, 1.0f, true, f).Magnitude(), 0.8f + 1e-5f);
    // Slowdown 1: the facing turns 20 degrees at most toward the velocity (+x here).
    const Vector2 limited = KPhysicsUtil::ClampVelocity({10, 0}, 4, 1.0f, true, f);
    EXPECT_NEAR(Vector2::Angle(f, limited), 20.0f, 1e-3f);
    // The angle alone has no sign; this rules out a turn of 20 degrees to the wrong side.
    EXPECT_GT(limited.x, 0.0f);
    // Slowdown 0: the turn is in effect free, the result follows the velocity.
    const Vector2 free = KPhysicsUtil::ClampVelocity({10, 0}, 100, 0.01f, true, f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, free), 0.0f, 1e-2f);
    // Within about 73 degrees of the facing, full speed.
    EXPECT_NEAR(KPhysicsUtil::ClampVelocity({0.5f, 1}, 10, 1.0f, true, f).Magnitude(), Vector2(0.5f, 1).Magnitude(),
                1e-4f);
}

TEST(KPhysicsExtension, SpeedLimitsAndAxisNudge2D) {
    auto* rb = engine::SceneObject::Create("ball")->AddComponent<engine::Rigidbody2D>();
    rb->velocity = {1, 0};
    KPhysicsExtension::ClampVelocity2D(*rb, 3, 5); // the maximum wins
    ExpectNear(rb->velocity, {3, 0});
    // A body at rest has no direction to scale, so the speed limits leave it at rest.
    rb->velocity = {};
    KPhysicsExtension::ClampVelocity2D(*rb, 3, 5);
    EXPECT_EQ(rb->velocity, Vector2(0, 0));

    const float r = 10.0f * 0.017453292f;
    // A velocity straight along y is turned 10 degrees counterclockwise with its length kept: {0,
    // 4} becomes about {-0.69, 3.94}.
    rb->velocity = {0, 4};
    KPhysicsExtension::ChangeDirectionIfWorldAxis(*rb);
    ExpectNear(rb->velocity, {-4 * std::sin(r), 4 * std::cos(r)});
    rb->velocity = {0.05f, 0.05f}; // slow on both axes: turned twice
    KPhysicsExtension::ChangeDirectionIfWorldAxis(*rb);
    // The start lies at 45 degrees, and two turns of 10 degrees give 65.
    const float a = std::atan2(rb->velocity.y, rb->velocity.x) * 57.29578f;
    EXPECT_NEAR(a, 65.0f, 1e-3f);
}

namespace {

// Stands for a force receiver that is not a rigidbody. It sums what arrives, so a force delivered
// twice would show in the total.
class ForceSink : public engine::Component, public kestrun::IForceAddable {
public:
    Vector3 received;
    void AddForce(Vector3 force, engine::ForceMode) override { received += force; }
};

} // namespace

TEST(KPhysicsExtension, ForceReachesBodiesAndAddables) {
    engine::SceneObject* o = engine::SceneObject::Create("box");
    o->AddComponent<engine::BoxCollider>();
    auto* body = o->AddComponent<engine::Rigidbody>();
    // With gravity off, the velocity read after the step comes from the added force alone.
    body->useGravity = false;
    // VelocityChange ignores the mass, so the expected velocity is the force vector itself.
    KPhysicsExtension::AddForce(body, {0, 0, 2}, engine::ForceMode::VelocityChange);
    auto* sink = o->AddComponent<ForceSink>();
    KPhysicsExtension::AddForce(sink, {1, 0, 0}, engine::ForceMode::Impulse);
    KPhysicsExtension::AddForce(nullptr, {1, 0, 0}, engine::ForceMode::Impulse);
    KPhysicsExtension::AddForce(o->transform(), {1, 0, 0}, engine::ForceMode::Impulse); // ignored
    engine::Application::Step(engine::Time::fixedDeltaTime());
    ExpectNear(body->velocity(), {0, 0, 2});
    // The transform sits on the same object as the sink. A sum of exactly {1, 0, 0} shows that the
    // call with the transform did not reach its sibling.
    EXPECT_EQ(sink->received, Vector3(1, 0, 0));

    body->isKinematic = true;
    // Read after the first step, which already moved the body along z.
    const Vector3 before = body->position();
    KPhysicsExtension::MoveByVector(*body, {0, 1, 0});
    engine::Application::Step(engine::Time::fixedDeltaTime());
    ExpectNear(body->position(), before + Vector3(0, 1, 0), 1e-3f);
}

TEST(KPhysicsUtil, OwnerIgnoreSetIsReplacedEachCall) {
    auto make = [](const char* name) {
        return engine::Ref<engine::Collider>(engine::SceneObject::Create(name)->AddComponent<engine::BoxCollider>());
    };
    kestrun::ColliderList owner{make("hand"), make("body")};
    kestrun::ColliderList first{make("rope")};
    kestrun::ColliderList second{make("box")};
    kestrun::ColliderList current;

    KPhysicsUtil::OwnerIgnoreCollision(current, owner, first);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(owner[1].get(), first[0].get()));
    // The second call first lifts the pairs kept in current, then ignores the new ones. Without
    // that, the owner would go on passing through the rope.
    KPhysicsUtil::OwnerIgnoreCollision(current, owner, second);
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(owner[0].get(), first[0].get()));
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(owner[0].get(), second[0].get()));
    // One entry, not two: the kept set holds the latest colliders and does not accumulate.
    ASSERT_EQ(current.size(), 1u);

    // A destroyed entry of the kept set is skipped.
    engine::Object::DestroyImmediate(second[0]->sceneObject());
    KPhysicsUtil::ClearOwnerIgnoreCollision(current, owner);
    EXPECT_TRUE(current.empty());
}
