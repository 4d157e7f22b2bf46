/*
 * Applies motion to whatever collider the trigger controller passes on. T_Force and T_SlowDown act
 * on the attached rigidbody and skip a collider without one, while T_SetPosition writes the
 * transform directly and needs no body. None of them keeps state between contacts except the
 * squared speed that T_SlowDown prepares on waking.
 */
#include "studio/interaction/motion_responses.h"

#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace velmor {

void T_Force::OnResponse(engine::Collider* other) {
    engine::Rigidbody* body = other != nullptr ? other->attachedRigidbody() : nullptr;
    if (body == nullptr) return;
    body->AddForce(transform()->forward() * Force, engine::ForceMode::Force);
}

void T_SlowDown::Initialize() {
    BaseTriggerResponse::Initialize();
    // Squared once so that the check in OnResponse needs no square root. A TargetSpeed changed
    // after this point has no effect until Initialize runs again.
    targetSpeedSquared_ = TargetSpeed * TargetSpeed;
}

void T_SlowDown::OnResponse(engine::Collider* other) {
    engine::Rigidbody* body = other != nullptr ? other->attachedRigidbody() : nullptr;
    if (body == nullptr || body->velocity().SqrMagnitude() <= targetSpeedSquared_) return;
    // With SlowingEffect 0.1 and a fixed step of 0.02, the velocity is multiplied by 0.998 per
    // call.
    body->SetVelocity(body->velocity() * (1.0f - SlowingEffect * engine::Time::fixedDeltaTime()));
}

engine::Vector3 T_SetPosition::Target(engine::Vector3 from) const {
    // The offset wins outright, and the axis choice is then ignored.
    if (OffetPosition) return from + OffsetVector;
    engine::Vector3 to = from;
    // An axis is kept only by the pair that omits it: with XZ, from (1, 2, 3) and TeleportPosition
    // (10, 20, 30) the result is (10, 2, 30).
    const bool x = AxisCombination != V3AxisCombination::YZ;
    const bool y = AxisCombination != V3AxisCombination::XZ;
    const bool z = AxisCombination != V3AxisCombination::XY;
    if (x) to.x = TeleportPosition.x;
    if (y) to.y = TeleportPosition.y;
    if (z) to.z = TeleportPosition.z;
    return to;
}

void T_SetPosition::OnResponse(engine::Collider* other) {
    if (other == nullptr) return;
    other->transform()->SetPosition(Target(other->transform()->position()));
}

void T_Force::Describe(engine::TypeBuilder<T_Force>& t) { t.Base<BaseTriggerResponse>().Field<&T_Force::Force>("Force"); }

void T_SlowDown::Describe(engine::TypeBuilder<T_SlowDown>& t) {
    t.Base<BaseTriggerResponse>()
        .Field<&T_SlowDown::SlowingEffect>("SlowingEffect")
        .Field<&T_SlowDown::TargetSpeed>("TargetSpeed");
}

void T_SetPosition::Describe(engine::TypeBuilder<T_SetPosition>& t) {
    t.Base<BaseTriggerResponse>()
        .Field<&T_SetPosition::TeleportPosition>("TeleportPosition")
        .Field<&T_SetPosition::AxisCombination>("AxisCombination")
        .Field<&T_SetPosition::OffetPosition>("OffetPosition")
        .Field<&T_SetPosition::OffsetVector>("OffsetVector");
}

} // namespace velmor
