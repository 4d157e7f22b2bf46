/*
 * Checks body motion against values worked out by hand from the step length. Most tests turn
 * gravity off, give a body a velocity, force or move, run the simulation a known number of steps
 * and compare the result with the closed formula. Forces and kinematic moves are queued on the
 * body and take effect in the next step, so the order of request, step and check matters
 * throughout. The rest use contacts to test resting, pushing and frozen axes.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.h"

namespace engine::test {
namespace {

// The expected values are built from this same constant, so changing it keeps the formulas right
// but alters how much time the step counts cover.
constexpr float kStep = 0.02f;

TEST(RigidbodyTest, KinematicMovesWaitForThePhysicsStep) {
    Rigidbody* body = SceneObject::Create("body")->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->MovePosition({1.0f, 2.0f, 3.0f});
    body->MoveRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The move is only stored until a step runs, so the body still reports its old place.
    EXPECT_EQ(body->position(), Vector3::Zero());
    EXPECT_TRUE(body->hasPendingMove());
    Application::Step(Time::fixedDeltaTime());
    EXPECT_EQ(body->position(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(body->rotation() == Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_FALSE(body->hasPendingMove());
}

TEST(RigidbodyTest, BallFallsUnderGravityAndRestsOnTheFloor) {
    MakeFloor();
    Rigidbody* ball = MakeBall({0, 3, 0}, 0.5f);
    Physics::Simulate(kStep);
    // One semi-implicit step: v = g dt, then x moves by v dt.
    EXPECT_NEAR(ball->velocity().y, -9.81f * kStep, 1e-5f);
    EXPECT_NEAR(ball->position().y, 3.0f - 9.81f * kStep * kStep, 1e-5f);
    // The fall of 2.5 m takes about 0.7 s, and the 3 s simulated here leave time for the ball to
    // settle.
    for (int i = 0; i < 150; ++i) Physics::Simulate(kStep);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->velocity().Magnitude(), 0.0f, 0.05f);
}

TEST(RigidbodyTest, DragFollowsTheEngineLaw) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* body = MakeBall({0, 0, 0});
    body->drag = 2.0f;
    body->angularDrag = 3.0f;
    body->SetVelocity({10, 0, 0});
    body->SetAngularVelocity({0, 2, 0});
    for (int i = 0; i < 50; ++i) Physics::Simulate(kStep);
    // Each step multiplies the velocity by 1 - drag x dt. For drag 2 that is 0.96 to the 50th
    // power, which leaves about 1.3 of 10 m/s. An exponential decay would give a different value
    // and fail.
    EXPECT_NEAR(body->velocity().x, 10.0f * std::pow(1.0f - 2.0f * kStep, 50.0f), 1e-4f);
    EXPECT_NEAR(body->angularVelocity().y, 2.0f * std::pow(1.0f - 3.0f * kStep, 50.0f), 1e-4f);
    // A drag past 1 / dt stops the body instead of reversing it.
    body->drag = 100.0f;
    Physics::Simulate(kStep);
    // The factor 1 - 100 x 0.02 would be -1, so it is held at zero and the result is exactly 0.
    EXPECT_EQ(body->velocity().x, 0.0f);
}

TEST(RigidbodyTest, EachForceModeChangesVelocityByItsLaw) {
    struct Case {
        ForceMode mode;
        float expected; // for 4 units on a 2 kg body over one step
    };
    // Force and Impulse are divided by the mass, and Force and Acceleration are multiplied by the
    // step. This gives 0.04, 0.08, 2 and 4 m/s.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 4.0f * kStep},
        {ForceMode::Impulse, 4.0f / 2.0f},
        {ForceMode::VelocityChange, 4.0f},
    };
    Physics::SetGravity(Vector3::Zero());
    for (const Case& c : cases) {
        Rigidbody* body = MakeBall({0, 0, 0});
        body->mass = 2.0f;
        body->angularDrag = 0.0f;
        body->AddForce({4, 0, 0}, c.mode);
        EXPECT_EQ(body->velocity().x, 0.0f) << "forces wait for the step";
        Physics::Simulate(kStep);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        Physics::Simulate(kStep);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f) << "a force acts once";
        // The ball goes at once because the next case puts a new one in the same place, and an
        // overlap would push both.
        Object::DestroyImmediate(body->sceneObject());
    }
}

TEST(RigidbodyTest, TorqueAndForceAtPositionTurnTheBody) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* body = MakeBall({0, 0, 0});
    body->angularDrag = 0.0f;
    body->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Physics::Simulate(kStep);
    EXPECT_NEAR(body->angularVelocity().y, 3.0f, 1e-5f);

    Rigidbody* other = MakeBall({5, 0, 0});
    other->angularDrag = 0.0f;
    // The point is 1 m from the centre along x, so r x J is -0.5 about y. Divided by the inertia
    // 0.1 this is -5 rad/s, which stays below the spin limit of 7 tested further down.
    other->AddForceAtPosition({0, 0, 0.5f}, {6, 0, 0}, ForceMode::Impulse);
    Physics::Simulate(kStep);
    // A solid ball of mass 1 and radius 0.5: I = 0.1, so w = (r x J) / I.
    EXPECT_NEAR(other->velocity().z, 0.5f, 1e-5f);
    EXPECT_NEAR(other->angularVelocity().y, -0.5f / other->inertiaTensor().y, 1e-3f);
    EXPECT_NEAR(other->inertiaTensor().y, 0.1f, 1e-5f);
}

TEST(RigidbodyTest, MaxAngularVelocityCapsTheSpin) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* body = MakeBall({0, 0, 0});
    body->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    Physics::Simulate(kStep);
    // The requested 100 rad/s is cut to the default limit of 7.
    EXPECT_NEAR(body->angularVelocity().Magnitude(), 7.0f, 1e-4f);
}

TEST(RigidbodyTest, ExplosionForceFallsOffWithDistance) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* near = MakeBall({1, 0, 0});
    Rigidbody* far = MakeBall({0, 0, 20});
    Rigidbody* lifted = MakeBall({-30, 0, 0});
    near->AddExplosionForce(10.0f, Vector3::Zero(), 4.0f, 0.0f, ForceMode::VelocityChange);
    far->AddExplosionForce(10.0f, Vector3::Zero(), 4.0f, 0.0f, ForceMode::VelocityChange);
    // Radius 0: no falloff; the upwards modifier lowers the centre by 1.
    lifted->AddExplosionForce(10.0f, {-30, 0, -1}, 0.0f, 1.0f, ForceMode::VelocityChange);
    Physics::Simulate(kStep);
    // The ball is 1 m into a radius of 4, so it keeps three quarters of the 10 m/s.
    EXPECT_NEAR(near->velocity().x, 10.0f * (1.0f - 1.0f / 4.0f), 1e-5f);
    EXPECT_EQ(far->velocity(), Vector3::Zero());
    // With the centre lowered to y = -1, the push runs equally along y and z, and each gets 10 /
    // sqrt(2) = 7.07.
    float s = 10.0f / std::sqrt(2.0f);
    EXPECT_NEAR(lifted->velocity().y, s, 1e-4f);
    EXPECT_NEAR(lifted->velocity().z, s, 1e-4f);
}

TEST(RigidbodyTest, KinematicMovePushesADynamicBody) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* pusher = MakeDynamicBox({0, 0, 0});
    pusher->isKinematic = true;
    Rigidbody* ball = MakeBall({1.2f, 0, 0});
    for (int i = 1; i <= 30; ++i) {
        // Each step needs a new target. Moving 0.05 per step works as 2.5 m/s, and that speed is
        // what the contact passes on to the ball.
        pusher->MovePosition({0.05f * static_cast<float>(i), 0, 0});
        Physics::Simulate(kStep);
    }
    EXPECT_NEAR(pusher->position().x, 1.5f, 1e-5f);
    // The box ends with its face at 2.0, so the ball's centre must be near 2.5 or beyond. The last
    // 0.05 allows for slight overlap.
    EXPECT_GT(ball->position().x, 1.5f + 0.5f + 0.5f - 0.05f);
    EXPECT_GT(ball->velocity().x, 0.0f);
}

TEST(RigidbodyTest, FrozenAxesStayFrozenUnderAHit) {
    MakeFloor();
    Rigidbody* target = MakeDynamicBox({0, 0.5f, 0});
    target->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation;
    Rigidbody* ball = MakeBall({-3, 0.6f, 0});
    // Without gravity the ball flies level and hits the box's side instead of dropping to the
    // floor first.
    ball->useGravity = false;
    ball->SetVelocity({20, 0, 0});
    Quaternion start = target->rotation();
    for (int i = 0; i < 40; ++i) Physics::Simulate(kStep);
    // The comparison is exact because a frozen axis must take no motion at all, not merely very
    // little.
    EXPECT_EQ(target->position().x, 0.0f);
    EXPECT_TRUE(Quaternion::Dot(target->rotation(), start) > 0.99999f);
    EXPECT_EQ(target->velocity().x, 0.0f);
    // A ball that passed through would be near x = 13 after 40 steps of 0.4 m.
    EXPECT_LT(ball->position().x, -0.5f) << "the ball bounced off a body that cannot move along x";
}

TEST(RigidbodyTest, TeleportingTheTransformMovesTheBody) {
    Physics::SetGravity(Vector3::Zero());
    Rigidbody* body = MakeBall({0, 0, 0});
    body->SetVelocity({1, 0, 0});
    Physics::Simulate(kStep);
    body->SetPosition({5, 5, 5});
    Physics::Simulate(kStep);
    // The velocity survives the teleport, so the body moves one further step of 0.02 from its new
    // place.
    EXPECT_NEAR(body->position().x, 5.0f + kStep, 1e-5f);
    EXPECT_EQ(body->position().y, 5.0f);
}

} // namespace
} // namespace engine::test
