#pragma once
// The name keys use for a value type: the simple name without namespace,
// "Single" / "Int32" / "Boolean" / "String" for the scalars, and a
// back-quote with the parameter count for generics ("List`1").

#include <string>

#include "engine/core/types/type_registry.h"

namespace kestrun {

// A holder (Ref<T>, std::shared_ptr<T>) is named after what it holds.
inline const std::string& ShortTypeName(const engine::TypeInfo& type) { return type.Declared().name; }

template <class T>
const std::string& ShortTypeName() {
    return ShortTypeName(engine::TypeOf<T>());
}

} // namespace kestrun
