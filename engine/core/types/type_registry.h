#pragma once
// The registry of run-time types, in registration order.

#include <initializer_list>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/core/types/type_info.h"

namespace engine {

class TypeRegistry {
public:
    static const TypeInfo* Find(std::type_index type);
    // Find, giving a found type the name when one is given (see Name).
    static const TypeInfo* FindNaming(std::type_index type, std::string_view name);
    // By short name ("Transform"); generic collections share theirs, so
    // the value form looks them up by full name.
    static const TypeInfo* FindByName(std::string_view name);
    static const TypeInfo* FindByFullName(std::string_view fullName);
    static const std::vector<const TypeInfo*>& All();
    // Up to count registered names closest to name (by edit distance, case
    // ignored), nearest first, for "unknown type" errors; far ones are left out.
    static std::vector<std::string> NearestNames(std::string_view name, size_t count = 3);
    // "unknown type 'name'", followed by the nearest registered names.
    static std::string UnknownTypeMessage(std::string_view name);
    // Every registered type deriving from base (base itself excluded).
    static std::vector<const TypeInfo*> GetAllTypesFromBaseType(const TypeInfo& base);
    // Every registered type usable where base is expected, base included
    // (implementations of an interface too), in registration order.
    static std::vector<const TypeInfo*> GetAllAssignableTo(const TypeInfo& base);

    template <class T>
    static const TypeInfo* Of() {
        return Find(typeid(T));
    }

    // Registration in two steps, so that a type whose fields refer back to
    // it (a tree of nodes) finds itself while being described.
    static TypeInfo& Begin(std::type_index type);
    static void Finish(TypeInfo& info);
    static TypeInfo& Add(TypeInfo info);
    // A type first registered on use under its made-up name takes the name
    // its library gives; a second explicit name is a logged clash naming both.
    static void Name(const TypeInfo& info, std::string_view name);
    // For registration helpers that complete a description later (enum names).
    static TypeInfo& Edit(const TypeInfo& info) { return const_cast<TypeInfo&>(info); }
    static void ResetForTests();
};

template <class T>
const TypeInfo& RegisterType(std::string_view name, void (*describe)(TypeBuilder<T>&)) {
    if (const TypeInfo* existing = TypeRegistry::FindNaming(typeid(T), name)) return *existing;
    TypeBuilder<T> builder{TypeBuilderBase(TypeRegistry::Begin(typeid(T)))};
    detail::DescribeKind<T>(builder.info(), name);
    builder.info().explicitName = !name.empty();
    if (describe != nullptr) describe(builder);
    TypeRegistry::Finish(builder.info());
    return builder.info();
}

template <class T>
const TypeInfo& TypeOf() {
    if (const TypeInfo* existing = TypeRegistry::Find(typeid(T))) return *existing;
    // A class without a description of its own may be a built-in one
    // (a math type) asked for before the built-ins were registered.
    if constexpr (std::is_class_v<T> && !requires(TypeBuilder<T>& b) { T::Describe(b); }) {
        detail::EnsureBuiltinTypes();
        if (const TypeInfo* builtin = TypeRegistry::Find(typeid(T))) return *builtin;
    }
    return RegisterType<T>();
}

// Registers the enumeration E with its named values, in declaration order.
template <class E>
const TypeInfo& RegisterEnum(std::initializer_list<EnumValue> values, std::string_view name = {}) {
    static_assert(std::is_enum_v<E>);
    const TypeInfo& info = RegisterType<E>(name);
    TypeRegistry::Edit(info).enumValues.assign(values.begin(), values.end());
    return info;
}

// The framework's built-ins: scalars with their framework names ("Single",
// "Int32"), String and the math value types. Called by RegisterCoreTypes().
void RegisterBuiltinTypes();

} // namespace engine
