#pragma once
// Lists what the run-time types describe of a type through its base chain.
// A null type gives an empty list.
//
// The run-time types describe fields and parameterless creation; methods are
// the operations registered as invokable on a type. C++ classes have no
// properties, so that list is always empty.

#include <vector>

#include "engine/core/types/invokable.h"
#include "engine/core/types/type_info.h"

namespace kestrun {

struct ConstructorInfo {
    const engine::TypeInfo* declaringType = nullptr;
    // Only parameterless construction is described.
    size_t parameterCount = 0;
};

struct ReflectionUtils {
    // The type's own fields (every access), then those of its bases, nearest
    // first, each once.
    static std::vector<const engine::FieldInfo*> GetAllFields(const engine::TypeInfo* type);
    // The type's own constructors (interfaces have none); bases are not
    // visited.
    static std::vector<ConstructorInfo> GetAllConstructors(const engine::TypeInfo* type);
    // Registered invokable operations: the type's own, then its bases'.
    static std::vector<const engine::Invokable*> GetAllMethods(const engine::TypeInfo* type);
    // Always empty: there are no properties to describe.
    static std::vector<const engine::FieldInfo*> GetAllProperties(const engine::TypeInfo* type);
};

} // namespace kestrun
