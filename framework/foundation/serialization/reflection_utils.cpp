/*
 * Collects fields and invokable operations by following the base pointers from the given type
 * upward, so derived entries precede inherited ones. The pointers returned refer to the type
 * descriptions and are not the caller's to free.
 */
#include "framework/foundation/serialization/reflection_utils.h"

#include <algorithm>

namespace kestrun {

std::vector<const engine::FieldInfo*> ReflectionUtils::GetAllFields(const engine::TypeInfo* type) {
    std::vector<const engine::FieldInfo*> out;
    for (const engine::TypeInfo* t = type; t != nullptr; t = t->base)
        for (const engine::FieldInfo& field : t->fields)
            if (std::find(out.begin(), out.end(), &field) == out.end()) out.push_back(&field);
    return out;
}

std::vector<ConstructorInfo> ReflectionUtils::GetAllConstructors(const engine::TypeInfo* type) {
    if (type == nullptr || type->isInterface || !type->CanCreate()) return {};
    return {ConstructorInfo{type, 0}};
}

std::vector<const engine::Invokable*> ReflectionUtils::GetAllMethods(const engine::TypeInfo* type) {
    std::vector<const engine::Invokable*> out;
    // No duplicates are filtered here, unlike in GetAllFields.
    for (const engine::TypeInfo* t = type; t != nullptr; t = t->base)
        for (const engine::Invokable* method : engine::Invokables::Of(t->type)) out.push_back(method);
    return out;
}

std::vector<const engine::FieldInfo*> ReflectionUtils::GetAllProperties(const engine::TypeInfo*) { return {}; }

} // namespace kestrun
