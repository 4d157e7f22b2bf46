/*
 * Checks the rigidbody helpers against the running physics, and the screen-to-world helper against
 * a camera. Each physics test builds its own parent and child body, calls a helper on the parent
 * and reads the velocities back. Helpers that add velocity or force show their effect after a
 * physics step, while those that set a velocity show it at once, so the place of each Step call
 * matters. Angular helpers taking degrees convert at half the usual rate.
 */
#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/input/screen.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/extensions/vector_extensions.h"

using engine::ForceMode;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;
using velmor::RigidbodyExtension;
using Mode = velmor::RigidbodyExtension::VelocityMode;

namespace {

// Compares by component, so a failure points to the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Advances by exactly the fixed time step, so that forces queued by a helper are applied before
// velocities are read.
void Step() { engine::Application::Step(engine::Time::fixedDeltaTime()); }

// A weightless-floating body with a heavier child body, no drag, so one
// step shows exactly what was added.
struct Group {
    SceneObject* root = SceneObject::Create("Person");
    SceneObject* limb = SceneObject::Create("Arm");
    Rigidbody* body;
    Rigidbody* limbBody;

    Group() {
        limb->transform()->SetParent(root->transform());
        // Two spheres of radius 0.5 at distance 3 leave a gap of 2, so no contact can disturb the
        // velocities.
        limb->transform()->SetPosition({3, 0, 0});
        root->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        limb->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        body = root->AddComponent<Rigidbody>();
        limbBody = limb->AddComponent<Rigidbody>();
        for (Rigidbody* rb : {body, limbBody}) {
            rb->useGravity = false;
            rb->angularDrag = 0.0f;
            // Keeps the engine's cap on spin well above the rates used here. The turning test
            // lowers it on purpose.
            rb->maxAngularVelocity = 100.0f;
        }
        // Unequal masses tell helpers that ignore mass from those that do not.
        limbBody->mass = 5.0f;
    }
};

} // namespace

TEST(RigidbodyExtensionPhysics, GroupVelocityRowsReachEveryBodyRegardlessOfMass) {
    Group g;
    RigidbodyExtension::AddVelocity(*g.body, {1, 2, 0}, Mode::Velocity);
    RigidbodyExtension::AddVelocity(*g.body, {0, 0.5f, 0}, Mode::AngularVelocity);
    Step();
    // Both bodies gain the same velocities although the call named just the parent and the limb is
    // heavier.
    for (Rigidbody* rb : {g.body, g.limbBody}) {
        ExpectNear(rb->velocity(), {1, 2, 0});
        ExpectNear(rb->angularVelocity(), {0, 0.5f, 0});
    }

    // Setting takes effect immediately, so no Step follows and exact comparison is possible.
    RigidbodyExtension::SetRigidbodyVelocities(*g.body, {0, 0, 4}, Mode::Velocity);
    RigidbodyExtension::SetRigidbodyVelocities(*g.body, {1, 0, 0}, Mode::AngularVelocity);
    for (Rigidbody* rb : {g.body, g.limbBody}) {
        EXPECT_EQ(rb->velocity(), Vector3(0, 0, 4));
        EXPECT_EQ(rb->angularVelocity(), Vector3(1, 0, 0));
    }

    // Reset through the flag rows now that bodies move.
    RigidbodyExtension::SetRigidbodyGravities(*g.body, false, false, true);
    // The limb was moving at 4 along z, so a zero here shows that the reset reached the child
    // body.
    EXPECT_EQ(g.limbBody->velocity(), Vector3::Zero());
}

TEST(RigidbodyExtensionPhysics, RotationForceUsesTheForceMode) {
    Group g;
    RigidbodyExtension::ApplyRotationForceToRigidbodies(*g.body, {0, 0.25f, 0}, ForceMode::VelocityChange);
    // VelocityChange ignores inertia, so both bodies end at the same 0.25 rad/s.
    Step();
    ExpectNear(g.body->angularVelocity(), {0, 0.25f, 0});
    ExpectNear(g.limbBody->angularVelocity(), {0, 0.25f, 0});
    // An impulse goes through the inertia: the heavier limb turns slower.
    RigidbodyExtension::SetRigidbodyVelocities(*g.body, Vector3::Zero(), Mode::AngularVelocity);
    // Applied from rest, so the rates compared below come from the impulse alone. The spheres have
    // equal radii, which leaves mass as the reason their inertias differ.
    RigidbodyExtension::ApplyRotationForceToRigidbodies(*g.body, {0, 0.1f, 0}, ForceMode::Impulse);
    Step();
    EXPECT_GT(g.body->angularVelocity().y, g.limbBody->angularVelocity().y);
    EXPECT_GT(g.limbBody->angularVelocity().y, 0.0f);
}

TEST(RigidbodyExtensionPhysics, AngularRowsUseHalfTheDegreeConvention) {
    Group g;
    RigidbodyExtension::ApplyAngularVelocity(*g.body, {0, 360, 0});
    // 360 degrees per second becomes about 3.14 rad/s, set directly without a step.
    ExpectNear(g.body->angularVelocity(), {0, 360 * 0.017453292f * 0.5f, 0});
    EXPECT_EQ(g.limbBody->angularVelocity(), Vector3::Zero()); // this body only

    RigidbodyExtension::SetRigidbodyVelocities(*g.body, Vector3::Zero(), Mode::AngularVelocity);
    // Starts from zero spin, so after the step just the added part remains: 90 degrees per second
    // gives about 0.785 rad/s about z.
    RigidbodyExtension::AddAngularVelocity(*g.body, {0, 0, 90}, ForceMode::VelocityChange);
    Step();
    ExpectNear(g.body->angularVelocity(), {0, 0, 90 * 0.017453292f * 0.5f});

    // Toward a desired rate: current 1 rad/s reads 114.59 deg/s; half the gap
    // to 0 deg/s is added back as -0.5 rad/s.
    RigidbodyExtension::SetRigidbodyVelocities(*g.body, {0, 1, 0}, Mode::AngularVelocity);
    RigidbodyExtension::AddAngularVelocity(*g.body, Vector3::Zero(), 0.5f, ForceMode::VelocityChange);
    Step();
    ExpectNear(g.body->angularVelocity(), {0, 0.5f, 0});
}

TEST(RigidbodyExtensionPhysics, TurnTowardRaisesTheCapAndSetsTheRate) {
    Group g;
    // Lower than the rate requested below, so that the helper has to raise it.
    g.body->maxAngularVelocity = 5.0f;
    const Vector3 desired{1, 0, 0};
    const Vector3 v = velmor::Vector3Extensions::CalculateAngularVectorToward(*g.body->transform(), desired);
    // The body faces +z and the target is +x, a quarter turn about y. The size is checked without
    // the sign.
    ASSERT_NEAR(std::abs(v.y), 90.0f, 1e-3f);

    engine::LogCapture log;
    RigidbodyExtension::ApplyAngularVelocityTowards(*g.body, desired, 10.0f);
    // The logged value is the cap before the change.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"max angular velocity : 5"}));
    // The new cap is the requested rate plus one, 10 + 1. The resulting spin is about 90 * 10 *
    // 0.01745 * 0.5 = 7.85 rad/s, which the old cap of 5 would have cut short.
    EXPECT_EQ(g.body->maxAngularVelocity, 11.0f);
    ExpectNear(g.body->angularVelocity(), v * 10.0f * 0.017453292f * 0.5f);

    // A cap already high enough is kept, without a line.
    engine::LogCapture quiet;
    RigidbodyExtension::ApplyAngularVelocityTowards(*g.body, desired, 3.0f);
    EXPECT_TRUE(quiet.Lines().empty());
    EXPECT_EQ(g.body->maxAngularVelocity, 11.0f);

    // Clears the spin set above. No step has run since v was computed, so the body has not turned
    // and v still describes the way to the target.
    RigidbodyExtension::SetRigidbodyVelocities(*g.body, Vector3::Zero(), Mode::AngularVelocity);
    // The two empty arguments leave optional settings out. A factor of 0.1 adds about 0.079 rad/s,
    // visible after the step.
    RigidbodyExtension::AddAngularVelocityTowards(*g.body, desired, 0.1f, {}, {}, ForceMode::VelocityChange);
    Step();
    ExpectNear(g.body->angularVelocity(), v * 0.1f * 0.017453292f * 0.5f);
}

TEST(Vector2Extensions, ToWorldPosGoesThroughTheMainCamera) {
    {
        engine::LogCapture log;
        // Without a main camera the helper logs one error and returns zero. This has to run before
        // the camera below is created.
        EXPECT_EQ(velmor::Vector2Extensions::ToWorldPos({10, 20}), Vector3::Zero());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    SceneObject* object = SceneObject::Create("camera");
    // The tag is what makes this the main camera that the helper looks up.
    object->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->transform()->SetPosition({1, 2, -10});
    // Off-centre horizontally, so a helper that ignored the screen position and returned the
    // camera's own x would be noticed.
    const engine::Vector2 screen{engine::Screen::width() * 0.25f, engine::Screen::height() * 0.5f};
    ExpectNear(velmor::Vector2Extensions::ToWorldPos(screen), camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}
