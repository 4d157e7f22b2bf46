#pragma once
// The registry of run-time types, in registration order.

#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/type_builder.h"
#include "engine/core/type_info.h"

namespace engine {

class TypeRegistry {
public:
    static const TypeInfo* Find(std::type_index type);
    static const TypeInfo* FindByName(std::string_view name);
    static const std::vector<const TypeInfo*>& All();
    // Every registered type deriving from base (base itself excluded).
    static std::vector<const TypeInfo*> GetAllTypesFromBaseType(const TypeInfo& base);

    template <class T>
    static const TypeInfo* Of() {
        return Find(typeid(T));
    }

    static TypeInfo& Add(TypeInfo info);
    static void ResetForTests();
};

// Registers T (once): its name defaults to the class's short name.
template <class T>
const TypeInfo& RegisterType(std::string_view name) {
    if (const TypeInfo* existing = TypeRegistry::Find(typeid(T))) return *existing;
    TypeBuilder<T> builder(name);
    if constexpr (requires(TypeBuilder<T>& b) { T::Describe(b); }) T::Describe(builder);
    return TypeRegistry::Add(builder.Build());
}

} // namespace engine
