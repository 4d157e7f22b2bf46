/*
 * Filters the registry's types for a base down to those that are neither abstract nor interfaces,
 * leaving their order as the registry gave it.
 */
#include "studio/extensions/reflective_enumerator.h"

namespace velmor {

std::vector<const engine::TypeInfo*> ReflectiveEnumerator::GetEnumerableOfType(const engine::TypeInfo& base) {
    std::vector<const engine::TypeInfo*> result;
    for (const engine::TypeInfo* type : engine::TypeRegistry::GetAllTypesFromBaseType(base))
        if (!type->isAbstract && !type->isInterface) result.push_back(type);
    return result;
}

} // namespace velmor
