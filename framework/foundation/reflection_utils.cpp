/*
 * Answers questions about a type from its engine::TypeInfo, walking the base chain for fields.
 */
#include "framework/foundation/reflection_utils.h"

#include <algorithm>

namespace kestrun {

std::vector<const engine::FieldInfo*> ReflectionUtils::GetAllFields(const engine::TypeInfo* type) {
    std::vector<const engine::FieldInfo*> out;
    // Fields of the type itself come before those of its bases; a null type gives an empty list.
    for (const engine::TypeInfo* t = type; t != nullptr; t = t->base)
        for (const engine::FieldInfo& field : t->fields)
            if (std::find(out.begin(), out.end(), &field) == out.end()) out.push_back(&field);
    return out;
}

std::vector<ConstructorInfo> ReflectionUtils::GetAllConstructors(const engine::TypeInfo* type) {
    // Null, interface and non-creatable types have no entry.
    if (type == nullptr || type->isInterface || !type->CanCreate()) return {};
    return {ConstructorInfo{type, 0}};
}

} // namespace kestrun
