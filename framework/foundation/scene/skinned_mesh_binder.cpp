#include "framework/foundation/scene/skinned_mesh_binder.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "framework/foundation/extensions/k_transform_extension.h"
#include "framework/foundation/scene/skinned_mesh_utility.h"

namespace kestrun {

engine::SkinnedMeshRenderer* SkinnedMeshBinder::BindFromTemplate() {
    if (!engine::Application::isPlaying()) {
        engine::Debug::LogWarning("SkinnedMeshBinder binds only while the game plays", this);
        return nullptr;
    }
    if (!_boundMesh || !_skinnedMeshObject || !_hipsTransform || !_rigSceneObject) {
        engine::Debug::LogError("SkinnedMeshBinder needs its bound mesh, template, hips and rig to bind", this);
        return nullptr;
    }
    const auto* templateRenderer = _skinnedMeshObject->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    const engine::Mesh* mesh = templateRenderer != nullptr ? templateRenderer->sharedMesh() : nullptr;
    const engine::Transform* referenceObject = mesh != nullptr ? _boundMesh->transform()->Find(mesh->name()) : nullptr;
    const auto* reference = referenceObject != nullptr
                                ? referenceObject->sceneObject()->GetComponent<engine::SkinnedMeshRenderer>()
                                : nullptr;
    if (reference == nullptr) {
        engine::Debug::LogError("SkinnedMeshBinder finds no reference renderer for the template's mesh under " +
                                    _boundMesh->name(),
                                this);
        return nullptr;
    }

    engine::SceneObject* clone = engine::SceneObject::Instantiate(*_skinnedMeshObject, _rigSceneObject->transform());
    auto* bound = clone->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    const engine::Transform* referenceRoot = reference->rootBone();
    bound->SetRootBone(referenceRoot != nullptr
                           ? KTransformExtension::FindNamedTransformInChildren(*_hipsTransform, referenceRoot->name())
                           : nullptr);
    bound->SetBones(SkinnedMeshUtility::FindBones(*_hipsTransform, reference->bones()));
    clone->SetActive(true);
    return bound;
}

} // namespace kestrun
