/*
 * Copies one component's own serialized fields onto another of exactly the same type, returning
 * null on a type mismatch and the target otherwise.
 */
#include "studio/scene_object_extensions.h"

#include <typeinfo>

#include "engine/core/type_registry.h"

namespace velmor {

engine::Component* SceneObjectExtensions::CopyDeclaredFields(engine::Component& component,
                                                            const engine::Component& other) {
    if (typeid(component) != typeid(other)) return nullptr;
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeid(component));
    if (type == nullptr) return &component;
    // Inherited fields are skipped. The casts to void pointers give the address of the complete
    // object, whichever base the reference names.
    for (const engine::FieldInfo& field : type->fields)
        if (field.declaringType == type && field.serialized && field.copy) field.copy(dynamic_cast<const void*>(&other), dynamic_cast<void*>(&component));
    return &component;
}

} // namespace velmor
