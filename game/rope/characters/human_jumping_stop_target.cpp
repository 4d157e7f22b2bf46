/*
 * Turns trigger contacts into a jump or a sink-and-float on top of the walking behaviour. Awake
 * subscribes OnInteracted, which picks Jump or Sink by the group name on the touched collider's
 * object. Sink starts the Sinking routine, which brakes the body once per physics step until it
 * stops falling, then leaves the rise to a tween. A reset therefore has two things to end, the
 * routine and the tween.
 */
#include "game/rope/characters/human_jumping_stop_target.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "studio/interaction/physics_interaction_filter.h"

namespace game {

void HumanJumpingStopTarget::Awake() {
    HumanWalkingTarget::Awake();
    if (velmor::TriggerController* trigger = TriggerController.get())
        trigger->AssignListener(this, &HumanJumpingStopTarget::OnInteracted);
}

void HumanJumpingStopTarget::OnDestroy(bool applicationQuitting) {
    HumanWalkingTarget::OnDestroy(applicationQuitting);
    if (velmor::TriggerController* trigger = TriggerController.get())
        trigger->RemoveListener(this, &HumanJumpingStopTarget::OnInteracted);
}

void HumanJumpingStopTarget::OnInteracted(engine::Collider* other) {
    if (other == nullptr) return;
    engine::Debug::Log("Interacted " + other->ToString(), this);
    const auto* group = other->sceneObject()->GetComponent<velmor::PhysicsInteractionGroup>();
    if (group == nullptr) return;
    if (group->GroupName == "Group-JumpTrigger") {
        Jump();
    } else if (group->GroupName == "Group-DieTrigger") {
        Sink(other->transform()->position());
    }
}

void HumanJumpingStopTarget::Jump() {
    if (engine::Animator* animator = Animator.get()) animator->SetBool("Jumping", true);
    // With the flag cleared the base FixedUpdate returns at once, so neither the walking push nor
    // the sideways slowing bends the jump.
    isStarted_ = false;
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    // Replaces the whole constraint set: turning about Y stays free.
    body->constraints = engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
    body->AddForce(JumpForce, engine::ForceMode::VelocityChange);
}

void HumanJumpingStopTarget::Sink(engine::Vector3 at) {
    if (engine::Animator* animator = Animator.get()) {
        animator->SetBool("Jumping", false);
        animator->SetTrigger("Died");
    }
    if (engine::Rigidbody* body = rigidbody.get()) body->drag = 1.0f;
    // A second zone restarts the sinking at its own height; two routines would both push the same
    // body.
    StopRoutine(sinkRoutine_);
    sinkRoutine_ = StartRoutine(Sinking(at.y));
}

engine::Routine HumanJumpingStopTarget::Sinking(float floatHeight) {
    const float g = engine::Physics::gravity().Magnitude();
    while (engine::Rigidbody* body = rigidbody.get()) {
        // With gravity 9.81, VelocitySlowingDown 3 and a depth of 0.5 the push is 14.7 upward,
        // more than gravity; at or above the zone's height it is 0.
        const float depth = std::max(0.0f, floatHeight - transform()->position().y);
        body->AddForce(engine::Vector3::Up() * (g * depth * VelocitySlowingDown), engine::ForceMode::Acceleration);
        if (body->velocity().y >= 0.0f) {
            // Kinematic from here, so physics does not fight the tween. At 0.8 below the height
            // and a multiplier of 0.5 the rise takes 0.4 s.
            body->isKinematic = true;
            const float left = std::max(0.0f, floatHeight - transform()->position().y);
            engine::Tweens::MoveY(transform(), floatHeight, left * MoveDurationMultiplier);
            co_return;
        }
        co_await engine::WaitForFixedUpdate{};
    }
}

void HumanJumpingStopTarget::OnReset(engine::Boxed payload) {
    HumanWalkingTarget::OnReset(payload);
    // Held still until the base Move makes the body dynamic again.
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = true;
    StopRoutine(sinkRoutine_);
    // The float back up is part of the sinking: a reset ends it too.
    engine::Tweens::Kill(transform());
    if (engine::Animator* animator = Animator.get()) {
        animator->SetTrigger("Idle");
        animator->SetFloat(speedHash_, 0.0f);
        animator->SetEnabled(false);
        animator->SetEnabled(true);
    }
}

void HumanJumpingStopTarget::Describe(engine::TypeBuilder<HumanJumpingStopTarget>& t) {
    t.Base<HumanWalkingTarget>()
        .Field<&HumanJumpingStopTarget::TriggerController>("TriggerController")
        .Field<&HumanJumpingStopTarget::JumpForce>("JumpForce")
        .Field<&HumanJumpingStopTarget::VelocitySlowingDown>("VelocitySlowingDown")
        .Field<&HumanJumpingStopTarget::MoveDurationMultiplier>("MoveDurationMultiplier");
}

} // namespace game
