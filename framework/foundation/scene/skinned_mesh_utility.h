#pragma once
// Moves skinned meshes onto another rig: each renderer is cloned under the
// target rig and its bones are looked up by name under the new root bone.

#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace kestrun {

struct SkinnedMeshUtility final {
    SkinnedMeshUtility() = delete;

    static constexpr const char* kRootNotSetError = "Root object is not set!";

    // One result per skinned mesh renderer in meshObject and its children,
    // in order; null where processing failed.
    static std::vector<engine::SkinnedMeshRenderer*> CreateSkinnedMeshFromMeshObject(
        engine::SceneObject& meshObject, engine::Transform* rootBoneTransform, engine::SceneObject& targetRig);
    // The clone bound to the bones of the same names under targetBoneTransform;
    // null (logged, the clone kept) without a root.
    static engine::SkinnedMeshRenderer* ProcessSkinnedMesh(engine::SkinnedMeshRenderer& injectedRenderer,
                                                           engine::Transform* targetBoneTransform,
                                                           engine::SceneObject& targetRig);
    // The transforms under root named like bones, in order (null where none).
    static std::vector<engine::Transform*> FindBones(engine::Transform& root,
                                                     const std::vector<engine::Transform*>& bones);
};

} // namespace kestrun
