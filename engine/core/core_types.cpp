/*
 * Registers the engine's base types with their fields and bases, and names the operations that
 * content may call on them. RegisterCoreTypes does so from the root down: builtin types, Object,
 * the types deriving from it, then the invokables.
 */
#include "engine/core/core_types.h"

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/types/invokable.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"

namespace engine {

// The registered names are separate from the C++ ones, so renaming a member must leave the quoted
// text alone.
void Transform::Describe(TypeBuilder<Transform>& t) {
    t.Base<Component>()
        .Field<&Transform::localPosition_>("m_LocalPosition", FieldAccess::Private)
        .Field<&Transform::localRotation_>("m_LocalRotation", FieldAccess::Private)
        .Field<&Transform::localScale_>("m_LocalScale", FieldAccess::Private);
}

// Naming Transform as the base keeps the local position, rotation and scale from being listed
// again.
void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Base<Transform>()
        .Field<&RectTransform::anchorMin>("anchorMin")
        .Field<&RectTransform::anchorMax>("anchorMax")
        .Field<&RectTransform::pivot>("pivot")
        .Field<&RectTransform::sizeDelta>("sizeDelta")
        .Field<&RectTransform::anchoredPosition>("anchoredPosition");
}

void RegisterCoreTypes() {
    RegisterBuiltinTypes();
    RegisterType<Object>("Object");
    // The roots derive from Object, so that assignability and casts reach it.
    RegisterType<Component>("Component", [](TypeBuilder<Component>& t) { t.Base<Object>(); });
    RegisterType<Transform>("Transform");
    RegisterType<RectTransform>("RectTransform");
    RegisterType<SceneObject>("SceneObject", [](TypeBuilder<SceneObject>& t) { t.Base<Object>(); });
    RegisterType<DataAsset>("DataAsset", [](TypeBuilder<DataAsset>& t) { t.Base<Object>(); });

    RegisterInvokable<SceneObject>("SetActive", &SceneObject::SetActive);
    // Invokables::Find climbs the registered bases, so this single entry also serves Transform and
    // RectTransform.
    RegisterInvokable<Component>("SetEnabled", &Component::SetEnabled);
}

} // namespace engine
