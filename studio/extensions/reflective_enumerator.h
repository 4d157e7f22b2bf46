#pragma once
// The concrete registered classes derived from a base, in registration
// order, from the run-time type registry (no instances are made).

#include <vector>

#include "engine/core/types/type_info.h"
#include "engine/core/types/type_registry.h"

namespace velmor {

class ReflectiveEnumerator {
public:
    ReflectiveEnumerator() = delete;

    static std::vector<const engine::TypeInfo*> GetEnumerableOfType(const engine::TypeInfo& base);
    template <class T>
    static std::vector<const engine::TypeInfo*> GetEnumerableOfType() {
        return GetEnumerableOfType(engine::TypeOf<T>());
    }
};

} // namespace velmor
