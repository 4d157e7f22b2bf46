/*
 * Spins a body once in a coroutine. Test finds the body and starts Turn, which prepares it,
 * applies the velocity a single time and then only waits, so the physics steps do the turning. The
 * handle stored by Test is what isTesting reads.
 */
#include "game/level_flow/dressing/angular_velocity_test.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/quaternion.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/extensions/timer.h"

namespace game {

void AngularVelocityTest::Start() { rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>(); }

void AngularVelocityTest::Test() {
    // Start may not have run yet or may have found no body, so the lookup is tried again.
    if (rigidbody_.get() == nullptr) rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>();
    if (rigidbody_.get() == nullptr) {
        engine::Debug::LogError("AngularVelocityTest " + name() + ": the object has no rigid body to turn.", this);
        return;
    }
    testing_ = StartRoutine(Turn());
}

engine::Routine AngularVelocityTest::Turn() {
    const engine::Ref<engine::Rigidbody> body = rigidbody_;
    body->isKinematic = false;
    // Raised before the velocity is applied so that the limit does not cut it; {0, 90, 0} gives
    // 91.
    body->maxAngularVelocity = velocity.Magnitude() + 1.0f;
    body->SetRotation(engine::Quaternion::Identity());
    velmor::RigidbodyExtension::ApplyAngularVelocity(*body, velocity);
    velmor::Timer timer(1.0f);
    while (!timer.IsFinished()) {
        timer.TickFixed(1.0f);
        co_await engine::WaitForFixedUpdate{};
    }
    co_await engine::WaitForSeconds{1.0f};
    // The body can be destroyed during the waits, so the reference is checked again before use.
    if (body.get() == nullptr) co_return;
    engine::Debug::Log("New rot : " + body->rotation().EulerAngles().ToString(), this);
    body->isKinematic = true;
}

void AngularVelocityTest::Describe(engine::TypeBuilder<AngularVelocityTest>& t) {
    t.Base<engine::Component>().Field<&AngularVelocityTest::velocity>("velocity");
}

} // namespace game
