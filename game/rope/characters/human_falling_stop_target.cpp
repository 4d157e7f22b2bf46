/*
 * Drops a character that is animated at first and becomes a ragdoll when Move runs. Start records
 * the pose, sums the bone masses and subscribes to two events; those events start and freeze the
 * animated fall on the object's own body. The flag convertedToRagdoll_ decides which body the
 * speed cap acts on, and OnReset clears it and goes back to the recorded pose.
 */
#include "game/rope/characters/human_falling_stop_target.h"

#include "engine/core/scene/scene_object.h"

namespace game {

void HumanFallingStopTarget::Start() {
    if (velmor::RagdollController* ragdoll = ragdollController.get()) {
        // Recorded before the conversion below, and kept for OnReset to hand to BackToAnimated.
        pose_.Record(*ragdoll);
        ragdoll->ConvertToNormal(engine::Vector3::Zero());
        animator_ = ragdoll->sceneObject()->GetComponent<engine::Animator>();
        // Summed once here for GetKineticEnergy; empty bone entries are skipped.
        totalMass_ = 0.0f;
        for (const auto& bone : ragdoll->Rigidbodies())
            if (bone) totalMass_ += bone->mass;
    }
    rigidbody = sceneObject()->GetComponent<engine::Rigidbody>();
    if (velmor::GameEvent* event = startFallingEvent.get())
        event->AddInstantListener(this, &HumanFallingStopTarget::OnStartFalling);
    if (velmor::GameEvent* event = levelStoppedEvent.get())
        event->AddInstantListener(this, &HumanFallingStopTarget::OnLevelStopped);
}

// Takes back the two subscriptions made in Start, so neither event calls into a destroyed object.
void HumanFallingStopTarget::OnDestroy(bool applicationQuitting) {
    StopTarget::OnDestroy(applicationQuitting);
    if (velmor::GameEvent* event = startFallingEvent.get())
        event->RemoveInstantListener(this, &HumanFallingStopTarget::OnStartFalling);
    if (velmor::GameEvent* event = levelStoppedEvent.get())
        event->RemoveInstantListener(this, &HumanFallingStopTarget::OnLevelStopped);
}

void HumanFallingStopTarget::OnStartFalling(engine::Boxed payload) {
    (void)payload;
    if (engine::Animator* animator = animator_.get()) animator->SetTrigger("Died");
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = false;
}

// Freezes the animated fall: the animator stops posing and the object's own body no longer answers
// to forces. The bones are not touched here.
void HumanFallingStopTarget::OnLevelStopped(engine::Boxed payload) {
    (void)payload;
    if (engine::Animator* animator = animator_.get()) animator->SetEnabled(false);
    if (engine::Rigidbody* body = rigidbody.get()) body->isKinematic = true;
}

void HumanFallingStopTarget::Move() {
    // Set even without a ragdoll controller; Watched then finds no bone and falls back to the
    // object's own body.
    convertedToRagdoll_ = true;
    if (velmor::RagdollController* ragdoll = ragdollController.get())
        ragdoll->ConvertToRagdoll(engine::Vector3::Down() * maxFallSpeed);
}

engine::Rigidbody* HumanFallingStopTarget::FirstBone() const {
    const velmor::RagdollController* ragdoll = ragdollController.get();
    if (ragdoll == nullptr || ragdoll->Rigidbodies().empty()) return nullptr;
    return ragdoll->Rigidbodies().front().get();
}

// Before Move this is the object's own body, afterwards the first ragdoll bone if there is one.
// FixedUpdate caps only this body, not the other bones.
engine::Rigidbody* HumanFallingStopTarget::Watched() const {
    if (convertedToRagdoll_)
        if (engine::Rigidbody* bone = FirstBone()) return bone;
    return rigidbody.get();
}

void HumanFallingStopTarget::FixedUpdate() {
    if (engine::Rigidbody* body = Watched())
        body->SetVelocity(engine::Vector3::ClampMagnitude(body->velocity(), maxFallSpeed));
}

// Reads the first bone whether or not Move has run, and needs real upward motion: a y velocity of
// 0 gives false, 0.1 gives true.
bool HumanFallingStopTarget::CheckStopped() {
    engine::Rigidbody* bone = FirstBone();
    if (bone == nullptr) bone = rigidbody.get();
    return bone != nullptr && bone->velocity().y > 0.0f;
}

void HumanFallingStopTarget::OnLevelSucceed(engine::Boxed payload) { (void)payload; }

// Whole-body mass at the speed cap, whatever the current speed: 70 in total at cap 10 gives 3500.
float HumanFallingStopTarget::GetKineticEnergy() { return 0.5f * totalMass_ * maxFallSpeed * maxFallSpeed; }

void HumanFallingStopTarget::OnReset(engine::Boxed payload) {
    StopTarget::OnReset(payload);
    // Returns the speed cap to the object's own body until the next Move.
    convertedToRagdoll_ = false;
    BackToAnimated(ragdollController.get(), pose_);
}

void HumanFallingStopTarget::Describe(engine::TypeBuilder<HumanFallingStopTarget>& t) {
    t.Base<StopTarget>()
        .Field<&HumanFallingStopTarget::levelStoppedEvent>("levelStoppedEvent")
        .Field<&HumanFallingStopTarget::startFallingEvent>("startFallingEvent")
        .Field<&HumanFallingStopTarget::ragdollController>("ragdollController")
        .Field<&HumanFallingStopTarget::maxFallSpeed>("maxFallSpeed");
}

} // namespace game
