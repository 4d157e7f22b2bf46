/*
 * Throws a rigidbody on a ballistic arc and tells when it has come to rest. The body is kinematic
 * from OnPrepareToSimulation until Move frees it and gives it its launch velocity; OnLevelSucceed
 * then brakes it if it is still moving. Without a rigidbody there is nothing to hold, throw or
 * brake, and those steps are skipped.
 */
#include "game/rope/characters/throwable_stop_target.h"

#include "engine/core/diagnostics/debug.h"
#include "game/rope/hazards/car_stop_target.h"
#include "studio/scene/projectile_helper.h"

namespace game {

engine::Vector3 ThrowableStopTarget::ChooseDirection(engine::Vector3 first, engine::Vector3 second, bool higher) {
    // Both comparisons are strict, so a tie falls to second: heights 0.7 and 0.3 give first when
    // higher is asked and second when lower is, while 0.5 and 0.5 give second either way.
    if (higher) return first.y > second.y ? first : second;
    return first.y < second.y ? first : second;
}

void ThrowableStopTarget::Start() { IncreaseDragOnHit = true; }

void ThrowableStopTarget::OnEnable() {
    StopTarget::OnEnable();
    VehicleMotion::TakeLook(*this, Model);
}

void ThrowableStopTarget::OnPrepareToSimulation(engine::Boxed payload) {
    StopTarget::OnPrepareToSimulation(payload);
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = true;
}

void ThrowableStopTarget::Move() {
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    // Freed before the aim is checked, so that an object without ThrowPosition drops instead of
    // hanging in place.
    body->isKinematic = false;
    const engine::Transform* aim = ThrowPosition.get();
    if (aim == nullptr) {
        engine::Debug::LogError("A thrown object needs ThrowPosition: it is dropped, not thrown", this);
        return;
    }
    engine::Vector3 high{};
    engine::Vector3 low{};
    velmor::ProjectileHelper::ComputeDirectionToHitTargetWithSpeed(body->position(), aim->position(), kThrowGravity,
                                                                   ThrowSpeed, high, low);
    body->SetVelocity(ChooseDirection(high, low, ChoseHigherDirection) * ThrowSpeed);
}

bool ThrowableStopTarget::CheckStopped() {
    const engine::Rigidbody* body = rigidbody.get();
    // A missing body counts as not stopped, so callers must still check the body themselves, as
    // OnLevelSucceed does.
    return body != nullptr && body->velocity().Magnitude() <= 0.1f;
}

void ThrowableStopTarget::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    if (!CheckStopped() && IncreaseDragOnHit)
        if (engine::Rigidbody* body = rigidbody.get()) body->drag = 3.0f;
}

float ThrowableStopTarget::GetKineticEnergy() {
    const engine::Rigidbody* body = rigidbody.get();
    // Uses the authored launch speed, not the current velocity, so the result does not fall as the
    // object slows: mass 2 at speed 5 gives 0.5 * 2 * 5 * 5 = 25.
    return body == nullptr ? 0.0f : 0.5f * body->mass * ThrowSpeed * ThrowSpeed;
}

void ThrowableStopTarget::Describe(engine::TypeBuilder<ThrowableStopTarget>& t) {
    t.Base<StopTarget>()
        .Field<&ThrowableStopTarget::ThrowSpeed>("ThrowSpeed")
        .Field<&ThrowableStopTarget::ChoseHigherDirection>("ChoseHigherDirection")
        .Field<&ThrowableStopTarget::ThrowPosition>("ThrowPosition")
        .Field<&ThrowableStopTarget::Model>("Model");
}

} // namespace game
