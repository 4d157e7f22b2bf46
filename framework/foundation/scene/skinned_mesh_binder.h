#pragma once
// Binds a clone of a skinned mesh template onto a rig: the bone names come
// from the reference renderer of the same mesh under _boundMesh, the bones
// themselves from under _hipsTransform.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace kestrun {

class SkinnedMeshBinder final : public engine::Component {
public:
    // Binds while the game plays; outside play it makes no clone (logged).
    // Returns the bound clone's renderer, or null.
    engine::SkinnedMeshRenderer* BindFromTemplate();

    engine::Ref<engine::SceneObject> boundMesh_;
    engine::Ref<engine::SceneObject> skinnedMeshObject_;
    engine::Ref<engine::Transform> hipsTransform_;
    engine::Ref<engine::SceneObject> rigSceneObject_;

    static void Describe(engine::TypeBuilder<SkinnedMeshBinder>& t) {
        using engine::FieldAccess;
        t.Base<engine::Component>()
            .Field<&SkinnedMeshBinder::boundMesh_>("_boundMesh", FieldAccess::Private)
            .Field<&SkinnedMeshBinder::skinnedMeshObject_>("_skinnedMeshObject", FieldAccess::Private)
            .Field<&SkinnedMeshBinder::hipsTransform_>("_hipsTransform", FieldAccess::Private)
            .Field<&SkinnedMeshBinder::rigSceneObject_>("_rigSceneObject", FieldAccess::Private);
    }
};

} // namespace kestrun
