#pragma once
// Builds a TypeInfo from a class's Describe(TypeBuilder<T>&).

#include <string_view>
#include <type_traits>

#include "engine/core/type_info.h"

namespace engine {

class Object;
class Component;
class DataAsset;

template <class T>
const TypeInfo& RegisterType(std::string_view name = {});

namespace detail {

template <class>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Class = C;
    using Type = M;
};

std::string ShortTypeName(std::type_index type);

} // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string_view name) {
        info_.type = typeid(T);
        info_.name = name.empty() ? detail::ShortTypeName(typeid(T)) : std::string(name);
        info_.isAbstract = std::is_abstract_v<T>;
        info_.isEngineObject = std::is_base_of_v<Object, T>;
        info_.isComponent = std::is_base_of_v<Component, T>;
        info_.isDataAsset = std::is_base_of_v<DataAsset, T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info_.create = [] { return static_cast<void*>(new T()); };
    }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        info_.base = &RegisterType<B>(std::string_view{});
        info_.toBase = [](void* object) { return static_cast<void*>(static_cast<B*>(static_cast<T*>(object))); };
        return *this;
    }

    // Describes the field at Member, declared by T.
    template <auto Member>
    TypeBuilder& Field(std::string_view name, FieldAccess access = FieldAccess::Public, bool serialized = true) {
        using Pointer = detail::MemberPointer<decltype(Member)>;
        using M = typename Pointer::Type;
        static_assert(std::is_same_v<typename Pointer::Class, T>, "describe a field on the class that declares it");
        FieldInfo field;
        field.name = std::string(name);
        field.type = typeid(M);
        field.access = access;
        field.serialized = serialized;
        field.hasRefs = RefVisitor<M>::kHasRefs;
        field.copy = [](const void* source, void* target) {
            static_cast<T*>(target)->*Member = static_cast<const T*>(source)->*Member;
        };
        field.remap = [](void* object, const ObjectRemap& remap) {
            RefVisitor<M>::Remap(static_cast<T*>(object)->*Member, remap);
        };
        field.address = [](void* object) { return static_cast<void*>(&(static_cast<T*>(object)->*Member)); };
        field.constAddress = [](const void* object) {
            return static_cast<const void*>(&(static_cast<const T*>(object)->*Member));
        };
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // A run-time field: listed for reflection, never copied or stored.
    template <auto Member>
    TypeBuilder& RuntimeField(std::string_view name, FieldAccess access = FieldAccess::Private) {
        return Field<Member>(name, access, false);
    }

    TypeInfo Build() { return std::move(info_); }

private:
    TypeInfo info_;
};

} // namespace engine
