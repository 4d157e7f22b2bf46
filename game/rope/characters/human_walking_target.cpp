/*
 * Walks a person by physics and hands the body over to a ragdoll when the person gives up. Awake
 * prepares the values the walk uses and records the bone pose; Move sets the body going and
 * FixedUpdate keeps it near walking speed while isStarted_ holds. CheckStopped is more than a
 * question: with StopForceOnStopped it calls OnStopped, which ends the walk and starts the delayed
 * fall, once until the next reset.
 */
#include "game/rope/characters/human_walking_target.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "game/rope/hazards/car_stop_target.h"

namespace game {

void HumanWalkingTarget::Awake() {
    StopTarget::Awake();
    // Speed and push are computed once here, while Move and CheckStopped read MovementVelocity
    // live. A later change to the field would thus reach only part of the walk.
    movementVelocityMagnitude_ = MovementVelocity.Magnitude();
    // The push grows with the walking speed too: {0, 0, 1.5} with Force 4 accelerates by 6.
    forceVector_ = MovementVelocity * Force;
    speedHash_ = engine::Animator::StringToHash("Speed");
    if (engine::Animator* animator = Animator.get()) {
        ragdollController_ = animator->sceneObject()->GetComponent<velmor::RagdollController>();
        if (const velmor::RagdollController* ragdoll = ragdollController_.get()) pose_.Record(*ragdoll);
    }
}

void HumanWalkingTarget::SetSpeed(float value) {
    if (engine::Animator* animator = Animator.get()) animator->SetFloat(speedHash_, value);
}

void HumanWalkingTarget::OnPrepareToSimulation(engine::Boxed payload) {
    StopTarget::OnPrepareToSimulation(payload);
    if (!MoveAnimation) return;
    if (engine::Transform* model = Model.get())
        VehicleMotion::SlideIn(*this, model, MovementVelocity, PrepareAnimationDuration, true);
    SetSpeed(1.0f);
}

void HumanWalkingTarget::Move() {
    SetSpeed(1.0f);
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    // Freed first, since a kinematic body is not moved by its velocity.
    body->isKinematic = false;
    body->SetVelocity(MovementVelocity);
}

void HumanWalkingTarget::FixedUpdate() {
    engine::Rigidbody* body = rigidbody.get();
    if (!isStarted_ || body == nullptr) return;
    const float h = engine::Time::fixedDeltaTime();
    // A person with no walking speed has no ratio to walk at.
    const float r = movementVelocityMagnitude_ > 0.0f ? body->velocity().Magnitude() / movementVelocityMagnitude_ : 0.0f;
    // At 0.75 of a walking speed of 1.5, r is 0.5: the person is pushed and "Speed" is 0.8. At
    // full speed there is no push and "Speed" is 1.3.
    if (r < 1.0f) body->AddForce(forceVector_, engine::ForceMode::Acceleration);
    SetSpeed(r + 0.3f);
    VehicleMotion::SlowSideways(*body, *transform(), h, HorizontalSpeedSlowing);
}

bool HumanWalkingTarget::CheckStopped() {
    const engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return false;
    // Walking backwards or purely sideways counts as stopped too. The dot product scales with
    // MovementVelocity: at 1.5 the limit is a forward speed of about 0.0067.
    const bool stopped = engine::Vector3::Dot(MovementVelocity, body->velocity()) <= 0.01f;
    if (stopped && StopForceOnStopped) OnStopped();
    return stopped;
}

void HumanWalkingTarget::OnStopped() {
    if (engine::Rigidbody* body = rigidbody.get()) body->drag = 0.1f;
    isStarted_ = false;
    // Asked again (at the win), the person has already given up: one fall.
    if (gaveUp_) return;
    gaveUp_ = true;
    ragdollRoutine_ = StartRoutine(RagdollAfterDelay());
}

engine::Routine HumanWalkingTarget::RagdollAfterDelay() {
    co_await engine::WaitForSeconds{RagdollDelay};
    engine::Rigidbody* body = rigidbody.get();
    // Read before the body turns kinematic, so the bones inherit the real motion: 0.4 with a
    // multiplier of 2 starts them at 0.8.
    const engine::Vector3 v = body == nullptr ? engine::Vector3::Zero() : body->velocity();
    if (body != nullptr) body->isKinematic = true;
    // The walking collider goes off so that it does not collide with the falling bones.
    if (auto* collider = sceneObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (velmor::RagdollController* ragdoll = ragdollController_.get())
        ragdoll->ConvertToRagdoll(v * RagdollVelocityMultiplier);
}

void HumanWalkingTarget::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    isStarted_ = false;
    SetSpeed(0.0f);
    // CheckStopped may start the fall here. The strong drag is for a person still walking; one who
    // gave up keeps the 0.1 from OnStopped.
    if (!CheckStopped())
        if (engine::Rigidbody* body = rigidbody.get()) body->drag = 3.0f;
}

float HumanWalkingTarget::GetKineticEnergy() {
    const engine::Rigidbody* body = rigidbody.get();
    // Uses the intended walking velocity, not the current one, so the energy does not drop as the
    // ropes slow the person.
    return body == nullptr ? 0.0f : VehicleMotion::KineticEnergy(body->mass, MovementVelocity);
}

void HumanWalkingTarget::OnReset(engine::Boxed payload) {
    StopTarget::OnReset(payload);
    // A fall still waiting out its delay would otherwise turn the reset person into a ragdoll.
    StopRoutine(ragdollRoutine_);
    gaveUp_ = false;
    if (auto* collider = sceneObject()->GetComponent<engine::Collider>()) collider->SetEnabled(true);
    BackToAnimated(ragdollController_.get(), pose_);
}

void HumanWalkingTarget::Describe(engine::TypeBuilder<HumanWalkingTarget>& t) {
    t.Base<StopTarget>()
        .Field<&HumanWalkingTarget::MovementVelocity>("MovementVelocity")
        .Field<&HumanWalkingTarget::Force>("Force")
        .Field<&HumanWalkingTarget::Model>("Model")
        .Field<&HumanWalkingTarget::Animator>("Animator")
        .Field<&HumanWalkingTarget::PrepareAnimationDuration>("PrepareAnimationDuration")
        .Field<&HumanWalkingTarget::HorizontalSpeedSlowing>("HorizontalSpeedSlowing")
        .Field<&HumanWalkingTarget::MoveAnimation>("MoveAnimation")
        .Field<&HumanWalkingTarget::StopForceOnStopped>("StopForceOnStopped")
        .Field<&HumanWalkingTarget::RagdollDelay>("RagdollDelay")
        .Field<&HumanWalkingTarget::RagdollVelocityMultiplier>("RagdollVelocityMultiplier");
}

} // namespace game
