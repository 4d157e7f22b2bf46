/*
 * Keeps the local transforms a ragdoll's bones had while animated and puts them back, at rest,
 * once it has fallen.
 */
#include "game/rope/characters/ragdoll_pose.h"

#include "engine/physics/rigidbody.h"

namespace game {

void RagdollPose::Record(const velmor::RagdollController& ragdoll) {
    // Clearing first makes a second Record replace the pose instead of listing each bone twice.
    bones_.clear();
    for (const auto& body : ragdoll.Rigidbodies()) {
        if (!body) continue;
        const engine::Transform* bone = body->transform();
        bones_.push_back(Bone{body, bone->localPosition(), bone->localRotation()});
    }
}

void RagdollPose::Restore() const {
    for (const Bone& bone : bones_) {
        engine::Rigidbody* body = bone.body.get();
        if (body == nullptr) continue;
        body->transform()->SetLocalPosition(bone.localPosition);
        body->transform()->SetLocalRotation(bone.localRotation);
        body->SetVelocity(engine::Vector3::Zero());
        body->SetAngularVelocity(engine::Vector3::Zero());
    }
}

void BackToAnimated(velmor::RagdollController* ragdoll, const RagdollPose& pose) {
    if (ragdoll == nullptr) return;
    // The switch comes first so that the recorded transforms and zero velocities are the last
    // thing written to the bones.
    ragdoll->ConvertToNormal(engine::Vector3::Zero());
    pose.Restore();
}

} // namespace game
