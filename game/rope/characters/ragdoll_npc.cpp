/*
 * Drops an NPC as a ragdoll when the level fails, and on reset restores the bone pose and the
 * model's place, both recorded in Awake.
 */
#include "game/rope/characters/ragdoll_npc.h"

#include "engine/core/scene/transform.h"

namespace game {

void RagdollNPC::Awake() {
    BasicMotionsNPC::Awake();
    if (const velmor::RagdollController* ragdoll = ragdollController.get()) {
        modelStartPos_ = ragdoll->transform()->position();
        modelStartRotation_ = ragdoll->transform()->rotation();
        pose_.Record(*ragdoll);
    }
}

void RagdollNPC::OnLevelFailed(engine::Boxed payload) {
    BasicMotionsNPC::OnLevelFailed(payload);
    // Zero velocity: the NPC collapses from rest.
    if (velmor::RagdollController* ragdoll = ragdollController.get()) ragdoll->ConvertToRagdoll(engine::Vector3::Zero());
}

void RagdollNPC::OnReset(engine::Boxed payload) {
    // Detached first, so a parent gained during play no longer carries the NPC along.
    transform()->SetParent(nullptr);
    BackToAnimated(ragdollController.get(), pose_);
    BasicMotionsNPC::OnReset(payload);
    // Placed last, so that neither the pose nor the base reset can move the model away from its
    // start.
    if (velmor::RagdollController* ragdoll = ragdollController.get())
        ragdoll->transform()->SetPositionAndRotation(modelStartPos_, modelStartRotation_);
}

void RagdollNPC::Describe(engine::TypeBuilder<RagdollNPC>& t) {
    t.Base<BasicMotionsNPC>().Field<&RagdollNPC::ragdollController>("ragdollController");
}

} // namespace game
