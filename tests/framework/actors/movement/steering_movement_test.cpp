/*
 * Drives the movement helpers with a scripted stick and a real rigidbody, and compares speeds and
 * turns with values scaled by the frame time. The helpers keep no state of their own here: the
 * last input, direction, speed and turn are variables of the caller, passed by reference, and
 * carry over from one call to the next. Each test steps the application once before it reads the
 * frame time. Where the body's velocity is checked, another step follows the helper call so the
 * physics can apply it.
 */
#include <gtest/gtest.h>

#include "../vector_expect.h"

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/actors/movement/dd_simple_movement.h"
#include "framework/foundation/input/directional_input.h"

using engine::Rigidbody;
using engine::Vector2;
using engine::Vector3;
using kestrun::DDSimpleMovement;

using kestrun::test::ExpectNear;

namespace {

// A stick whose value the test sets directly. The raw and normalised forms differ for a half push:
// {0.5, 0} has normalised magnitude 0.5 but normalised vector {1, 0}.
class StickInput : public kestrun::DirectionalInput {
public:
    Vector2 vector{};
    float OutputMagnitude() const override { return vector.Magnitude(); }
    Vector2 OutputVector() const override { return vector; }
    // Capped at 1 rather than scaled, so a partial push keeps its strength.
    float NormalizedOutputMagnitude() const override { return std::min(1.0f, vector.Magnitude()); }
    Vector2 NormalizedOutputVector() const override { return vector.Normalized(); }
    // Compares with exact zero; there is no dead zone, and the smallest push counts as input.
    bool HasInput() const override { return vector != Vector2(); }
};

// A fresh body for each test, without gravity or angular drag, so nothing but the helper changes
// the rates that are checked.
struct Mover {
    engine::SceneObject* object = engine::SceneObject::Create("Mover");
    Rigidbody* body;
    StickInput* stick;

    Mover() {
        object->AddComponent<engine::BoxCollider>();
        body = object->AddComponent<Rigidbody>();
        body->useGravity = false;
        body->angularDrag = 0.0f;
        stick = object->AddComponent<StickInput>();
    }
};

void Step() {
    engine::Application::Step(engine::Time::fixedDeltaTime());
}

} // namespace

TEST(DDSimpleMovement, AheadAcceleratesBehindBrakes) {
    Step(); // the frame time becomes the step
    // Has to be read after the step, since the expected values below use the same frame time as
    // the helper.
    const float dt = engine::Time::deltaTime();
    Mover m;
    Vector3 last;
    Vector3 direction;
    float speed = 0.0f;
    float turn = 0.0f;
    // Straight ahead: A = 3 * accel; turn gains then clamps to 0.
    DDSimpleMovement::PhysicalMovementXZ({0, 0, 1}, 1, 1, {0, 0, 1}, *m.object->transform(), *m.body, 2, 5, 1, 10,
                                         1, last, direction, speed, turn);
    EXPECT_NEAR(speed, 3 * 10 * dt, 1e-5f);
    EXPECT_EQ(turn, 0.0f);
    EXPECT_EQ(last, Vector3(0, 0, 1));
    // The direction is not normalised: it moves from zero toward the input by a fraction of 31 *
    // dt. The cap of 1 matters once a step is longer than 1/31 second.
    ExpectNear(direction, Vector3(0, 0, 1) * std::min(1.0f, 31.0f * dt));

    // Straight behind: A = -accel, the speed falls.
    const float before = speed;
    DDSimpleMovement::PhysicalMovementXZ({0, 0, -1}, 1, 1, {0, 0, -1}, *m.object->transform(), *m.body, 2, 5, 1, 10,
                                         1, last, direction, speed, turn);
    EXPECT_NEAR(speed, before - 10 * dt, 1e-5f);

    // The cap: ahead, 1.45 * Smax * a beyond Smax clamps to Smax * dt.
    float fast = 1000.0f;
    DDSimpleMovement::PhysicalMovementXZ({0, 0, 1}, 1, 1, {0, 0, 1}, *m.object->transform(), *m.body, 2, 5, 1, 10,
                                         1, last, direction, fast, turn);
    EXPECT_NEAR(fast, 100.0f * dt, 1e-4f);
    // Behind with magnitude 0.5: cap = 1.15 * 100 * 0.5.
    float back = -1000.0f;
    DDSimpleMovement::PhysicalMovementXZ({0, 0, -1}, 0.5f, 0.5f, {0, 0, -1}, *m.object->transform(), *m.body, 2, 5,
                                         1, 10, 1, last, direction, back, turn);
    // The cap works on the size and keeps the sign, so a reverse speed of -1000 ends at -57.5 *
    // dt.
    EXPECT_NEAR(back, -57.5f * dt, 1e-4f);
}

TEST(DDSimpleMovement, ExactMovementEndsTheStepOnTheNewRates) {
    Step();
    const float dt = engine::Time::deltaTime();
    Mover m;
    // The body starts moving and turning, so a helper that merely added nothing for zero input
    // would fail the checks after the step.
    m.body->SetVelocity({5, 0, 0});
    m.body->SetAngularVelocity({0, 2, 0});
    Vector3 pastV, v, pastW, w;
    float speed = 0.0f;
    float turn = 0.0f;
    // Zero input: the body stops.
    DDSimpleMovement::SimpleRigidbodyExactMovementXZ(*m.stick, *m.object->transform(), *m.body, 90, 1, 1, pastV, v,
                                                     pastW, w, speed, turn);
    Step();
    ExpectNear(m.body->velocity(), Vector3::Zero());
    ExpectNear(m.body->angularVelocity(), Vector3::Zero());

    // Input to the right: forward speed dt * 100, turn cut to the 90 degrees left.
    m.stick->vector = {1, 0};
    // A turn rate of 500 would overshoot: the body faces forward and the stick points right, 90
    // degrees away, so the turn is cut to 90.
    DDSimpleMovement::SimpleRigidbodyExactMovementXZ(*m.stick, *m.object->transform(), *m.body, 500, 1, 1, pastV, v,
                                                     pastW, w, speed, turn);
    EXPECT_NEAR(speed, dt * 100.0f, 1e-4f);
    EXPECT_NEAR(turn, 90.0f, 1e-2f);
    // The past values are brought up to the new ones within the call, ready to serve as the
    // previous rates next time.
    EXPECT_EQ(pastV, v);
    EXPECT_EQ(pastW, w);
    Step();
    // The velocity follows the stick along x at once, although the turn toward it has just begun.
    ExpectNear(m.body->velocity(), {dt * 100.0f, 0, 0});

    // The rotating form reads the stick as the plain one.
    Vector3 last;
    Vector3 direction;
    float s = 0.0f;
    float t = 0.0f;
    DDSimpleMovement::SimpleRigidbodyRotatingMovementXZ(*m.stick, *m.object->transform(), *m.body, 2, 5, 1, 10, 1,
                                                        last, direction, s, t);
    // The stick's x lands on world x, with nothing on the vertical axis.
    EXPECT_EQ(last, Vector3(1, 0, 0));
}
