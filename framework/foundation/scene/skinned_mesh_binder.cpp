/*
 * Clones a skinned mesh template under a rig and points the clone's renderer at the rig's bones.
 * The template supplies the mesh, a reference renderer supplies the bone names and their order,
 * and the hips transform is the root of the search for matching bones. All checks come before the
 * cloning, so a refused bind leaves no stray object.
 */
#include "framework/foundation/scene/skinned_mesh_binder.h"

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/extensions/k_transform_extension.h"
#include "framework/foundation/scene/skinned_mesh_utility.h"

namespace kestrun {

engine::SkinnedMeshRenderer* SkinnedMeshBinder::BindFromTemplate() {
    if (!engine::Application::isPlaying()) {
        engine::Debug::LogWarning("SkinnedMeshBinder binds only while the game plays", this);
        return nullptr;
    }
    if (!boundMesh_ || !skinnedMeshObject_ || !hipsTransform_ || !rigSceneObject_) {
        engine::Debug::LogError("SkinnedMeshBinder needs its bound mesh, template, hips and rig to bind", this);
        return nullptr;
    }
    const auto* templateRenderer = skinnedMeshObject_->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    const engine::Mesh* mesh = templateRenderer != nullptr ? templateRenderer->sharedMesh() : nullptr;
    // The lookup uses the mesh's name, not the template object's: a mesh called "Jacket" needs an
    // object "Jacket" under boundMesh_.
    const engine::Transform* referenceObject = mesh != nullptr ? boundMesh_->transform()->Find(mesh->name()) : nullptr;
    const auto* reference = referenceObject != nullptr
                                ? referenceObject->sceneObject()->GetComponent<engine::SkinnedMeshRenderer>()
                                : nullptr;
    if (reference == nullptr) {
        engine::Debug::LogError("SkinnedMeshBinder finds no reference renderer for the template's mesh under " +
                                    boundMesh_->name(),
                                this);
        return nullptr;
    }

    engine::SceneObject* clone = engine::SceneObject::Instantiate(*skinnedMeshObject_, rigSceneObject_->transform());
    auto* bound = clone->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    const engine::Transform* referenceRoot = reference->rootBone();
    // A reference without a root bone gives the clone none either.
    bound->SetRootBone(referenceRoot != nullptr
                           ? KTransformExtension::FindNamedTransformInChildren(*hipsTransform_, referenceRoot->name())
                           : nullptr);
    // Bones follow the reference's order, because skin weights address bones by index.
    bound->SetBones(SkinnedMeshUtility::FindBones(*hipsTransform_, reference->bones()));
    // Activation waits until the bones are set, so the clone is not switched on half bound.
    clone->SetActive(true);
    return bound;
}

} // namespace kestrun
