/*
 * Checks ground detection and the plane, velocity-based and climb handlers against the real
 * physics step. The movement tests share one pattern: make a body with a known mass and velocity,
 * bind a handler to it, call an update that queues forces, then step once and compare the velocity
 * with force / mass * dt worked out by hand. Bodies have no gravity of their own unless a test
 * asks for it, so a downward change otherwise comes from the handler. The ground tests move a
 * probe over boxes and read the hits directly, without stepping.
 */
#include <gtest/gtest.h>

#include "../vector_expect.h"

#include <cmath>
#include <limits>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/movement/climb_movement_handler.h"
#include "framework/actors/movement/ground_check_handler.h"
#include "framework/actors/movement/plane_movement_handler.h"
#include "framework/actors/movement/velocity_plane_movement_handler.h"

using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using kestrun::GroundCheckHandler;

using kestrun::test::ExpectNear;

namespace {

const Vector3 kGravity{0, -9.81f, 0};

float Dt() { return engine::Time::fixedDeltaTime(); }
// Advances the loop by exactly one fixed delta, the same dt the expected velocities are computed
// with.
void Step() { engine::Application::Step(Dt()); }

engine::BoxCollider* MakeBox(const char* name, Vector3 position, Vector3 size, int layer = 0) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLayer(layer);
    // The position is the box's centre, so a box 1 high at y = -0.5 has its top at y = 0.
    o->transform()->SetPosition(position);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    return box;
}

// A floating body (no drag, no gravity unless asked): one step shows F / m * dt.
Rigidbody* MakeBody(float mass, Vector3 velocity, bool gravity = false) {
    static float across = 0.0f; // apart, so bodies of one test never touch
    across += 5.0f;
    SceneObject* o = SceneObject::Create("Walker");
    // At y = 50 the body floats well clear of the floors, which the ground tests build around y =
    // 0, so no contact force mixes into the result.
    o->transform()->SetPosition({across, 50, 0});
    o->AddComponent<engine::BoxCollider>();
    auto* body = o->AddComponent<Rigidbody>();
    body->mass = mass;
    body->useGravity = gravity;
    body->angularDrag = 0.0f;
    body->SetVelocity(velocity);
    return body;
}

class MovementTest : public ::testing::Test {
protected:
    // Gravity is global to the physics world, so it is set before each test and the expected
    // values can rely on -9.81.
    void SetUp() override { engine::Physics::SetGravity(kGravity); }
};

} // namespace

TEST_F(MovementTest, GroundCheckDistancesAndTheGroundBody) {
    // Floor top at y = 0, a dynamic body as the ground so it has a velocity.
    engine::BoxCollider* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* material = engine::DataAsset::Create<engine::PhysicMaterial>();
    floor->SetSharedMaterial(material);
    auto* ground = floor->sceneObject()->AddComponent<Rigidbody>();
    // Kinematic, so neither gravity nor contacts move the floor, while the velocity set below can
    // still be reported as the ground's.
    ground->isKinematic = true;
    ground->SetVelocity({1, 0, 0});

    SceneObject* walker = SceneObject::Create("Probe");
    GroundCheckHandler check;
    // Before Initialize there is no transform to cast from, and the check answers with a default
    // argument instead of failing.
    EXPECT_EQ(check.CheckGround(engine::Physics::kAllLayers, 0.25f), kestrun::GroundDetectionArg{});
    check.Initialize(walker->transform());

    struct Case {
        float height; // the hit lies height + 0.1 along the ray
        bool detected;
        bool grounded;
    };
    // Being detected and being grounded are different limits: a hit at distance 0.3 counts as
    // both, one at 2.0 is detected but too far to stand on, and at height 5 nothing is found. The
    // miss has to stay last, because the material check after the loop relies on it.
    for (const Case c : {Case{0.2f, true, true}, Case{1.9f, true, false}, Case{5.0f, false, false}}) {
        walker->transform()->SetPosition({0, c.height, 0});
        const kestrun::GroundDetectionArg arg = check.CheckGround(engine::Physics::kAllLayers, 0.25f);
        EXPECT_EQ(check.IsDetectingGround(), c.detected) << c.height;
        EXPECT_EQ(arg.IsHittingGround, c.grounded) << c.height;
        EXPECT_EQ(arg.GroundRigidbody.get(), c.detected ? ground : nullptr);
        EXPECT_EQ(arg.GroundTransform.get(), c.detected ? floor->transform() : nullptr);
        ExpectNear(arg.GroundVelocity, c.detected ? Vector3(1, 0, 0) : Vector3::Zero());
        if (c.detected) {
            EXPECT_NEAR(check.GroundHitInfo().distance, c.height + 0.1f, 1e-3f);
        }
    }
    // A miss keeps the last material.
    EXPECT_EQ(check.GroundMaterial(), material);

    // Reset unbinds the transform. The probe is moved back to a height that was grounded before,
    // so the default result can only come from the missing binding, and initializing again
    // restores the detection.
    check.Reset();
    walker->transform()->SetPosition({0, 0.2f, 0});
    EXPECT_EQ(check.CheckGround(engine::Physics::kAllLayers, 0.25f), kestrun::GroundDetectionArg{});
    EXPECT_FALSE(check.IsGrounded());
    check.Initialize(walker->transform());
    EXPECT_TRUE(check.CheckGround(engine::Physics::kAllLayers, 0.25f).IsHittingGround);

    // Plain ray: straight down from just above the transform.
    EXPECT_TRUE(check.GroundRaycast(engine::Physics::kAllLayers));
    // The ray starts 0.1 above the transform, so from height 0.2 it meets the floor top after 0.3.
    EXPECT_NEAR(check.GroundHitInfo().distance, 0.3f, 1e-3f);
}

TEST_F(MovementTest, SharedBufferKeepsEntriesPastTheCount) {
    MakeBox("Upper", {0, -0.5f, 0}, {20, 0.2f, 20}, 0);
    // Lies below the first box with its top at y = -1.9, still within reach of the cast. Its own
    // layer 8 lets the second cast leave it out by mask.
    engine::BoxCollider* lower = MakeBox("Lower", {0, -2.0f, 0}, {20, 0.2f, 20}, 8);
    SceneObject* probe = SceneObject::Create("Probe");
    probe->transform()->SetPosition({0, 0.2f, 0});
    GroundCheckHandler check;
    check.Initialize(probe->transform());
    ASSERT_TRUE(check.GroundSphereCast(engine::Physics::kAllLayers, 0.25f));
    const auto results = GroundCheckHandler::SharedGroundResults();
    ASSERT_EQ(results.size(), 20u);
    ASSERT_EQ(results[1].collider.get(), lower);

    // Only the upper layer now: one hit written, the second entry stays from before.
    ASSERT_TRUE(check.GroundSphereCast(1 << 0, 0.25f));
    // The lower box was not hit by this cast, yet its entry is still there. Code that walks the
    // buffer must go by the hit count and not by which entries are filled.
    EXPECT_EQ(results[1].collider.get(), lower);
    EXPECT_EQ(check.GroundHitInfo(), results[0]);
}

TEST_F(MovementTest, PlaneHandlerOnTheGroundBrakesAndPressesAlongTheNormal) {
    // Mass 2 rather than 1 makes a missing or doubled mass factor show up in the result.
    Rigidbody* body = MakeBody(2.0f, {3, 0, 0});
    const engine::Quaternion before = body->rotation();
    kestrun::TopDownPlaneMovementHandler handler;
    handler.InitializeIfNot(body);
    handler.UpdateMovement(Vector3::Zero(), nullptr, 1.0f, 0.0f, true, false, false, 0.0f, Vector3::Up(), false, 5.0f,
                           false);
    // The handler reports the velocity the body had when the update ran; the queued forces only
    // change the body at the step.
    EXPECT_EQ(handler.currentVelocity(), Vector3(3, 0, 0));
    Step();
    // Force: up * m * g.y + (-3 m, 0, 0) over mass 2, for one step.
    ExpectNear(body->velocity(), {3 - 3 * Dt(), -9.81f * Dt(), 0});
    EXPECT_EQ(body->rotation(), before); // no facing direction

    // Snap adds -normal * grounderForce.
    body->SetVelocity(Vector3::Zero());
    handler.UpdateMovement(Vector3::Zero(), nullptr, 1.0f, 0.0f, true, true, true, 4.0f, Vector3::Up(), false, 5.0f,
                           false);
    Step();
    // Starting from rest there is nothing to brake. The snap force of 4 over mass 2 adds 2 to the
    // 9.81, so the body gains 11.81 * dt downward.
    ExpectNear(body->velocity(), {0, (-9.81f - 2.0f) * Dt(), 0});
}

TEST_F(MovementTest, PlaneHandlerInTheAirFallsAtThreeGravities) {
    Rigidbody* body = MakeBody(2.0f, Vector3::Zero());
    kestrun::TopDownPlaneMovementHandler handler;
    // Unbound: nothing.
    handler.UpdateMovement({1, 0, 0}, body, 1, 1, false, false, true, 0, Vector3::Up(), false, 1, false);
    // Stepping shows that the unbound update queued no force either, even though a body was passed
    // to it as an argument.
    Step();
    EXPECT_EQ(body->velocity(), Vector3::Zero());

    handler.InitializeIfNot(body);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One NaN component discards the whole desired velocity: the valid 5 on z is dropped as well,
    // and moveVelocity is zero rather than (0, 0, 5).
    handler.UpdateMovement({nan, 0, 5}, nullptr, 1, 0, false, false, true, 0, Vector3::Up(), false, 1, false);
    EXPECT_EQ(handler.moveVelocity(), Vector3::Zero());
    Step();
    // The body's own gravity is off, so all of the 29.43 * dt comes from the handler. Mass 2 does
    // not show, because the force scales with it.
    ExpectNear(body->velocity(), 3.0f * kGravity * Dt());
}

TEST_F(MovementTest, PlaneHandlerKeepsPaceWithTheGroundAndTurnsTowardTravel) {
    Rigidbody* body = MakeBody(1.0f, Vector3::Zero());
    kestrun::TopDownPlaneMovementHandler handler;
    handler.InitializeIfNot(body);
    kestrun::GroundDetectionArg ground;
    // The ground's velocity is added to the desired one: (1, 0, 0) plus (0, 0, 2) gives a move
    // velocity of (1, 0, 2), which is also the direction the body turns to when no facing is
    // given.
    ground.GroundVelocity = {0, 0, 2};
    handler.UpdateMovementWithGround({1, 0, 0}, nullptr, 1, 0, true, false, false, 0, Vector3::Up(), ground, false,
                                     5.0f, false);
    EXPECT_EQ(handler.moveVelocity(), Vector3(1, 0, 2));
    const engine::Quaternion target = engine::Quaternion::LookRotation(Vector3(1, 0, 2).Normalized(), Vector3::Up());
    EXPECT_EQ(handler.desiredFacing(), target);
    // The new body starts unrotated, so one update covers the fraction dt * 5 of the way from
    // identity to the target.
    const engine::Quaternion expected =
        engine::Quaternion::Lerp(engine::Quaternion::Identity(), target, Dt() * 5.0f);
    // No step runs before this check, so the turn must already be applied by the update itself.
    // Comparing by angle leaves room for rounding in the quaternion.
    EXPECT_NEAR(engine::Quaternion::Angle(body->rotation(), expected), 0.0f, 1e-2f);
}

// Friction 100 already cancels gravity completely. At 150 an uncapped share would push the body
// upward, so the same zero on y in both passes shows the cap, while x still slows by the full 100
// * dt or 150 * dt.
TEST_F(MovementTest, VelocityBasedAirFrictionCancelsAtMostAllGravity) {
    for (float friction : {100.0f, 150.0f}) {
        // This body has its own gravity switched on, so there is something for the friction to
        // cancel.
        Rigidbody* body = MakeBody(2.0f, {1, 0, 0}, true);
        kestrun::TopDownPlaneMovementHandlerVelocityBased handler;
        handler.Initialize(body);
        handler.UpdateMovement(Vector3::Zero(), nullptr, 0.0f, friction, false, false, true, Vector3::Up());
        Step();
        // Horizontal friction uses the full value; gravity is cancelled exactly.
        ExpectNear(body->velocity(), {1 - friction * Dt(), 0, 0});
    }
}

TEST_F(MovementTest, VelocityBasedOnTheGroundPushesWithAFixedSize) {
    // The speed of 10 gives only the direction of the push. Its size is fixed: 5 * 2 = 10 against
    // the motion, over mass 2, takes 5 * dt off x however fast the body moves.
    Rigidbody* body = MakeBody(2.0f, {10, 0, 0});
    kestrun::TopDownPlaneMovementHandlerVelocityBased handler;
    handler.Initialize(body);
    handler.UpdateMovement({0, 0, 0}, nullptr, 5.0f, 0.0f, true, true, true, Vector3::Up());
    Step();
    // -n * m * 5 toward the desired velocity, plus the snap of 10 down, over mass 2.
    ExpectNear(body->velocity(), {10 - 5 * Dt(), -5 * Dt(), 0});
}

TEST_F(MovementTest, ClimbRunsAtHalfTheVelocityAndFacesTheSurface) {
    Rigidbody* body = MakeBody(1.0f, Vector3::Zero());
    kestrun::TopDownClimbMovementHandler handler;
    handler.Initialize(body);
    const Vector3 normal{1, 0, 0};
    handler.UpdateMovement({0, 2, 0}, false, nullptr, 3.0f, 0.0f, true, normal, false, Vector3::Up());
    // Half of the 2 asked for. The body then gains 3 * dt along y, set by the 3 passed to the
    // update and not by the climbing speed.
    EXPECT_EQ(handler.moveVelocity(), Vector3(0, 1, 0));
    Step();
    ExpectNear(body->velocity(), {0, 3 * Dt(), 0});
    // Turned part of the way to face -x, into the surface.
    EXPECT_GT(Vector3::Dot(body->transform()->forward(), -normal), 0.0f);

    // Up the surface from its normal; a sideways velocity is turned onto it.
    handler.UpdateMovement({0, 0, 2}, true, nullptr, 3.0f, 0.0f, true, normal, true, Vector3::Zero());
    // With the normal on x, the first cross product gives (0, 0, 1) and the second (0, 1, 0), so
    // the sideways velocity of 2 along z has become an upward one of length 1, halved as before.
    const Vector3 up = Vector3::Cross(Vector3::Cross(normal, Vector3::Up()), normal);
    ExpectNear(handler.moveVelocity(), up.Normalized());
}
