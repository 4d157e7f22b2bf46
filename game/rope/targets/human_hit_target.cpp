/*
 * Steers a person through a level by writing to a rigidbody and an animator as level events
 * arrive. Start finds both, the animator through the ragdoll's scene object, and FixedUpdate then
 * rewrites the walking velocity on each physics step while prepareToSimulation_ or
 * autoStartWalking holds. With stopOnDanger set, a close hazard clears both flags and halts the
 * person. A hit leads to the ragdoll or to a death animation, and success plays a closing
 * animation unless a hit came first.
 */
#include "game/rope/targets/human_hit_target.h"

#include "engine/core/loop/random.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/collider.h"
#include "game/rope/drawing/s_layer.h"

namespace game {

void HumanHitTarget::Start() {
    HitTarget::Start();
    rigidbody_ = sceneObject()->GetComponent<engine::Rigidbody>();
    // The animator lives on the ragdoll's object, so with no ragdoll assigned animator() stays
    // null and the animation steps in this class are skipped.
    if (velmor::RagdollController* ragdoll = RagdollController.get()) {
        animator_ = ragdoll->sceneObject()->GetComponent<engine::Animator>();
        ragdoll->ConvertToNormal(engine::Vector3{});
    }
    if (engine::Animator* a = animator()) {
        if (autoStartWalking) a->SetFloat("Speed", 1.0f);
        if (randomAnimationSpeed) a->SetFloat("AnimationSpeed", engine::Random::Range(0.8f, 1.2f));
    }
}

void HumanHitTarget::FixedUpdate() {
    if (!prepareToSimulation_ && !autoStartWalking) return;
    if (engine::Rigidbody* body = rigidbody_.get()) body->SetVelocity(MovementVelocity);
}

void HumanHitTarget::OnPrepareSimulation(engine::Boxed payload) {
    HitTarget::OnPrepareSimulation(payload);
    prepareToSimulation_ = true;
    // A person with zero MovementVelocity stands in place, so the walk is not started for it.
    if (MovementVelocity.SqrMagnitude() != 0.0f)
        if (engine::Animator* a = animator()) a->SetFloat("Speed", 1.0f);
}

void HumanHitTarget::OnStopTargetGotClose(engine::Boxed payload) {
    HitTarget::OnStopTargetGotClose(payload);
    if (!stopOnDanger) return;
    // Both flags have to fall: FixedUpdate writes MovementVelocity while either is set and would
    // undo the zero velocity on its next step.
    prepareToSimulation_ = false;
    autoStartWalking = false;
    if (engine::Rigidbody* body = rigidbody_.get()) body->SetVelocity(engine::Vector3{});
    if (engine::Animator* a = animator()) {
        a->SetFloat("Speed", 0.0f);
        a->SetTrigger("Scare");
    }
}

void HumanHitTarget::OnHit(const engine::Collision& collision) {
    engine::Rigidbody* body = rigidbody_.get();
    if (ragdollOnDead) {
        // The person's own collider and body are taken out of play before the ragdoll takes over
        // with the velocity of the body that struck, or zero when the collision names no
        // rigidbody.
        if (auto* collider = sceneObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
        if (body != nullptr) body->isKinematic = true;
        const engine::Rigidbody* other = collision.rigidbody.get();
        if (velmor::RagdollController* ragdoll = RagdollController.get())
            ragdoll->ConvertToRagdoll(StaticLayers::ToInt(SLayer::InteractiveLayer),
                                      other == nullptr ? engine::Vector3{} : other->velocity());
        return;
    }
    // Reached only when ragdollOnDead is false; this path leaves the collider and the kinematic
    // flag as they are.
    if (body != nullptr) {
        body->drag = 2.0f;
        body->angularDrag = 2.0f;
    }
    if (engine::Animator* a = animator()) a->SetTrigger("Died");
}

void HumanHitTarget::OnLevelSucceed(engine::Boxed payload) {
    HitTarget::OnLevelSucceed(payload);
    // A person already hit stays as the hit left it, with no closing animation.
    if (didHit_) return;
    engine::Animator* a = animator();
    if (a == nullptr) return;
    if (happyAnimation) {
        a->SetInteger("HappyAnimationIndex", engine::Random::Range(0, 2));
        a->SetTrigger("Happy");
    } else {
        a->SetTrigger("Idle");
    }
}

void HumanHitTarget::OnReset(engine::Boxed payload) {
    HitTarget::OnReset(payload);
    if (velmor::RagdollController* ragdoll = RagdollController.get()) ragdoll->ConvertToNormal(engine::Vector3{});
    if (engine::Animator* a = animator()) a->SetTrigger("Idle");
}

// Gives the first ragdoll body's transform; no ragdoll, an empty body list or a null first
// reference falls back to the person's own.
engine::Transform* HumanHitTarget::GetLookAtTransform() {
    const velmor::RagdollController* ragdoll = RagdollController.get();
    if (ragdoll != nullptr && !ragdoll->Rigidbodies().empty())
        if (engine::Rigidbody* first = ragdoll->Rigidbodies().front().get()) return first->transform();
    return transform();
}

void HumanHitTarget::Describe(engine::TypeBuilder<HumanHitTarget>& t) {
    t.Base<HitTarget>()
        .Field<&HumanHitTarget::MovementVelocity>("MovementVelocity")
        .Field<&HumanHitTarget::ragdollOnDead>("ragdollOnDead")
        .Field<&HumanHitTarget::stopOnDanger>("stopOnDanger")
        .Field<&HumanHitTarget::autoStartWalking>("autoStartWalking")
        .Field<&HumanHitTarget::randomAnimationSpeed>("randomAnimationSpeed")
        .Field<&HumanHitTarget::happyAnimation>("happyAnimation")
        .Field<&HumanHitTarget::RagdollController>("RagdollController");
}

} // namespace game
