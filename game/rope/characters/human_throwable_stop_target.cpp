/*
 * Adds character motions, a timed turn in the air and a switch between animated body and ragdoll
 * to a thrown object. Start records the bone pose that resets return to and subscribes to the
 * got-close event; Move starts the Turn routine once the throw is under way. A hit, or coming
 * close with convertRagdoll set, goes through SetRagdoll, which also swaps the two collider sets.
 * Turn keeps the body's constraints in savedConstraints_ while it runs, and a reset that cuts it
 * short puts them back.
 */
#include "game/rope/characters/human_throwable_stop_target.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/types/type_builder.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/scene/projectile_helper.h"

namespace game {

namespace {
constexpr float kFade = 0.25f;
}

void HumanThrowableStopTarget::Start() {
    ThrowableStopTarget::Start();
    basicMotions.Play(BasicAnimType::DefaultIdle, kFade);
    // Recorded before SetRagdoll(false), which already passes pose_ to BackToAnimated.
    if (const velmor::RagdollController* ragdoll = ragdollController.get()) pose_.Record(*ragdoll);
    SetRagdoll(false);
    if (velmor::GameEvent* gotClose = stopTargetGotCloseEvent.get())
        gotClose->AddInstantListener(this, &HumanThrowableStopTarget::OnStopTargetGotClose);
}

void HumanThrowableStopTarget::OnDestroy(bool applicationQuitting) {
    ThrowableStopTarget::OnDestroy(applicationQuitting);
    if (velmor::GameEvent* gotClose = stopTargetGotCloseEvent.get())
        gotClose->RemoveInstantListener(this, &HumanThrowableStopTarget::OnStopTargetGotClose);
}

// The two collider lists are switched to opposite states, skipping empty entries. This happens
// even without a ragdoll controller; only the bone conversion is then left out.
void HumanThrowableStopTarget::SetRagdoll(bool on) {
    for (const auto& collider : defaultColliders)
        if (collider) collider->SetEnabled(!on);
    for (const auto& collider : ragdollColliders)
        if (collider) collider->SetEnabled(on);
    velmor::RagdollController* ragdoll = ragdollController.get();
    if (ragdoll == nullptr) return;
    if (on) {
        const engine::Rigidbody* body = rigidbody.get();
        // The bones take over the body's velocity here, so callers make the body kinematic after
        // this call, not before it.
        ragdoll->ConvertToRagdoll(body == nullptr ? engine::Vector3::Zero() : body->velocity());
    } else {
        BackToAnimated(ragdoll, pose_);
    }
}

void HumanThrowableStopTarget::Move() {
    ThrowableStopTarget::Move();
    basicMotions.Play(BasicAnimType::SimulationStarted, kFade);
    const engine::Rigidbody* body = rigidbody.get();
    float timeToGround = 0.0f;
    // The estimate reads position and velocity after the base Move has run. Without a body or a
    // landing time the person still flies, but does not turn. A landing in 1.6 s gives a turn of
    // 0.8 s.
    if (body == nullptr || !velmor::ProjectileHelper::ComputeTimeToHitGround(body->position(), body->velocity(), 0.0f,
                                                                             kThrowGravity, timeToGround))
        return;
    StopRoutine(turning_);
    turning_ = StartRoutine(Turn(timeToGround / 2.0f));
}

engine::Routine HumanThrowableStopTarget::Turn(float duration) {
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) co_return;
    savedConstraints_ = body->constraints;
    // Frozen rotation axes would block the turn, so they are all released until it ends.
    body->constraints = engine::RigidbodyConstraints::None;
    // Per-axis difference in degrees: from x = 30 to x = 90 in 0.5 s gives an omega of 120 about
    // x.
    const engine::Vector3 difference = targetRotation - transform()->eulerAngles();
    // A throw that lands at once has no time to turn in: it ends turned.
    const engine::Vector3 omega = duration > 0.0f ? difference / duration : engine::Vector3::Zero();
    engine::Debug::Log("Rot dif : " + difference.ToString() + " angular velocity : " + omega.ToString() +
                           " time : " + engine::detail::FormatNumber(duration),
                       this);
    velmor::RigidbodyExtension::ApplyAngularVelocity(*body, omega);
    float timer = 0.0f;
    while (timer < duration) {
        // Set again on each physics step, so that damping or a contact cannot wear the spin down
        // before the time is up.
        velmor::RigidbodyExtension::ApplyAngularVelocity(*body, omega);
        timer += engine::Time::fixedDeltaTime();
        co_await engine::WaitForFixedUpdate{};
        // Fetched again after the wait, because the body may have gone in the meantime.
        body = rigidbody.get();
        if (body == nullptr) co_return;
    }
    // The steps reach the target only roughly; this sets it exactly, before the constraints
    // return.
    body->SetRotation(engine::Quaternion::Euler(targetRotation));
    body->constraints = savedConstraints_;
    basicMotions.PlayExtraAnimation("HalfWay", kFade);
}

void HumanThrowableStopTarget::OnStopTargetGotClose(engine::Boxed payload) {
    (void)payload;
    engine::Rigidbody* body = rigidbody.get();
    if (convertRagdoll) {
        SetRagdoll(true);
        if (body != nullptr) body->isKinematic = true;
    }
    // The drag applies with or without convertRagdoll; without it the person stays animated and is
    // just slowed.
    if (body != nullptr) body->drag = 2.0f;
    basicMotions.PlayExtraAnimation("CloseToRopes", kFade);
}

void HumanThrowableStopTarget::OnHit(engine::Boxed payload) {
    ThrowableStopTarget::OnHit(payload);
    SetRagdoll(true);
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = true;
}

void HumanThrowableStopTarget::OnLevelSucceed(engine::Boxed payload) {
    ThrowableStopTarget::OnLevelSucceed(payload);
    basicMotions.Play(BasicAnimType::LevelSucceed, kFade);
}

void HumanThrowableStopTarget::OnReset(engine::Boxed payload) {
    ThrowableStopTarget::OnReset(payload);
    // Only a running turn has constraints to give back. Before a first turn savedConstraints_ is
    // None, and restoring it regardless would unlock the body.
    if (turning_.IsRunning()) {
        // Stopped in the air: the turn gives its constraints back.
        StopRoutine(turning_);
        if (engine::Rigidbody* body = rigidbody.get()) {
            body->constraints = savedConstraints_;
            body->SetAngularVelocity(engine::Vector3::Zero());
        }
    }
    SetRagdoll(false);
    basicMotions.Play(BasicAnimType::DefaultIdle, kFade);
}

void HumanThrowableStopTarget::Describe(engine::TypeBuilder<HumanThrowableStopTarget>& t) {
    t.Base<ThrowableStopTarget>()
        .Field<&HumanThrowableStopTarget::basicMotions>("BasicMotions")
        .Field<&HumanThrowableStopTarget::targetRotation>("targetRotation")
        .Field<&HumanThrowableStopTarget::ragdollController>("ragdollController")
        .Field<&HumanThrowableStopTarget::defaultColliders>("defaultColliders")
        .Field<&HumanThrowableStopTarget::ragdollColliders>("ragdollColliders")
        .Field<&HumanThrowableStopTarget::convertRagdoll>("convertRagdoll")
        .Field<&HumanThrowableStopTarget::stopTargetGotCloseEvent>("stopTargetGotCloseEvent");
}

} // namespace game
