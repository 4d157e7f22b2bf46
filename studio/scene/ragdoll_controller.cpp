/*
 * Keeps the bones' physics and the animator in opposite states through one shared routine, so each
 * conversion sets everything again whatever came before. Awake derives the collider list from the
 * authored bones and conversions switch that list, so Awake has to run first. Mass scaling is
 * separate and touches only the bones.
 */
#include "studio/scene/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace velmor {

void RagdollController::Awake() {
    // Cleared first so a repeated Awake does not append to the old list; a bone contributes at
    // most one collider.
    colliders.clear();
    for (const auto& bone : rigidbodies)
        if (bone)
            if (auto* collider = bone->sceneObject()->GetComponent<engine::Collider>()) colliders.emplace_back(collider);
}

void RagdollController::Start() {
    if (setKinematicOnStart) ConvertToNormal(engine::Vector3::Zero());
}

void RagdollController::Convert(bool ragdoll, engine::Vector3 inheritedVelocity, int layer) {
    for (const auto& bone : rigidbodies) {
        if (!bone) continue;
        if (layer >= 0) bone->sceneObject()->SetLayer(layer);
        bone->isKinematic = !ragdoll;
        // Comes after the kinematic switch, so a bone turned ragdoll is already dynamic when it
        // receives its velocity.
        bone->SetVelocity(inheritedVelocity);
    }
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(ragdoll);
    if (auto* animator = sceneObject()->GetComponent<engine::Animator>()) animator->SetEnabled(!ragdoll);
    convertedToRagdoll_ = ragdoll;
}

// Passes no layer, so bones moved by the layer overload stay on that layer.
void RagdollController::ConvertToNormal(engine::Vector3 inheritedVelocity) { Convert(false, inheritedVelocity, -1); }
void RagdollController::ConvertToRagdoll(engine::Vector3 inheritedVelocity) { Convert(true, inheritedVelocity, -1); }
void RagdollController::ConvertToRagdoll() { Convert(true, engine::Vector3::Zero(), -1); }

void RagdollController::ConvertToRagdoll(int layer, engine::Vector3 inheritedVelocity) {
    Convert(true, inheritedVelocity, layer);
}

void RagdollController::SetTotalMass(float mass) {
    float total = 0.0f;
    for (const auto& bone : rigidbodies)
        if (bone) total += bone->mass;
    engine::Debug::Log("Old total mass : " + engine::detail::FormatNumber(total), this);
    // Bones without mass have no proportions to keep: scaling would divide by zero.
    if (!(total > 0.0f)) {
        engine::Debug::LogError("SetTotalMass: the bones have no mass to scale", this);
        return;
    }
    // Bones of 2, 3 and 5 rescaled to 80 get factor 8 and become 16, 24 and 40.
    float factor = mass / total;
    for (const auto& bone : rigidbodies)
        if (bone) bone->mass *= factor;
}

void RagdollController::Describe(engine::TypeBuilder<RagdollController>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&RagdollController::rigidbodies>("rigidbodies", FieldAccess::Private)
        .Field<&RagdollController::setKinematicOnStart>("setKinematicOnStart", FieldAccess::Private)
        .RuntimeField<&RagdollController::colliders>("colliders", FieldAccess::Private)
        .RuntimeField<&RagdollController::convertedToRagdoll_>("ConvertedToRagdoll", FieldAccess::Public);
}

} // namespace velmor
