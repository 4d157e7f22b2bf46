/*
 * Copies skinned renderers onto another rig and swaps their bones for the rig's bones of the same
 * names. Each renderer found under the mesh object is cloned separately, and the name search
 * starts at the given root bone. FindBones also serves SkinnedMeshBinder.
 */
#include "framework/foundation/scene/skinned_mesh_utility.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/extensions/k_transform_extension.h"

namespace kestrun {

std::vector<engine::SkinnedMeshRenderer*> SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(
    engine::SceneObject& meshObject, engine::Transform* rootBoneTransform, engine::SceneObject& targetRig) {
    std::vector<engine::SkinnedMeshRenderer*> results;
    // The result has one entry per renderer found, in the same order; an entry is null when its
    // renderer could not be processed.
    for (engine::SkinnedMeshRenderer* renderer : meshObject.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        results.push_back(ProcessSkinnedMesh(*renderer, rootBoneTransform, targetRig));
    return results;
}

// The output matches the input slot for slot, since skin weights refer to bones by index. Bones
// {Hip, null, Knee} give {rig Hip, null, rig Knee}; dropping the null would shift Knee from index
// 2 to 1.
std::vector<engine::Transform*> SkinnedMeshUtility::FindBones(engine::Transform& root,
                                                              const std::vector<engine::Transform*>& bones) {
    std::vector<engine::Transform*> found;
    found.reserve(bones.size());
    for (const engine::Transform* bone : bones)
        found.push_back(bone != nullptr ? KTransformExtension::FindNamedTransformInChildren(root, bone->name())
                                        : nullptr);
    return found;
}

engine::SkinnedMeshRenderer* SkinnedMeshUtility::ProcessSkinnedMesh(engine::SkinnedMeshRenderer& injectedRenderer,
                                                                    engine::Transform* targetBoneTransform,
                                                                    engine::SceneObject& targetRig) {
    const std::vector<engine::Transform*> bones = injectedRenderer.bones();
    engine::SceneObject* clone =
        engine::SceneObject::Instantiate(*injectedRenderer.sceneObject(), targetRig.transform());
    engine::SkinnedMeshRenderer* cloneRenderer = clone->GetComponent<engine::SkinnedMeshRenderer>();
    if (targetBoneTransform == nullptr) {
        engine::Debug::LogError(kRootNotSetError);
        return nullptr;
    }
    cloneRenderer->SetBones(FindBones(*targetBoneTransform, bones));
    // The root bone is the given transform itself, not one looked up by the source root's name.
    cloneRenderer->SetRootBone(targetBoneTransform);
    return cloneRenderer;
}

} // namespace kestrun
