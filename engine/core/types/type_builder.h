#pragma once
// Builds a TypeInfo from a class's Describe(TypeBuilder<T>&), and the kind
// traits that let field types describe themselves without a registration
// line of their own.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/objects/component_hooks.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_info.h"

namespace engine {

class Component;
class DataAsset;
template <class T>
class TypeBuilder;

namespace detail {
template <class T>
struct OwnDescribe;
} // namespace detail

// Registers T (once): its name defaults to the class's short name, its
// description to T::Describe; a type that cannot carry a Describe of its
// own is given one.
template <class T>
const TypeInfo& RegisterType(std::string_view name = {},
                             void (*describe)(TypeBuilder<T>&) = detail::OwnDescribe<T>::kDescribe);
// The description of T, registered on first use.
template <class T>
const TypeInfo& TypeOf();

// Dictionary keys are never remapped: changing a key would reorder the map.
template <class K, class M>
struct RefVisitor<OrderedMap<K, M>> {
    static constexpr bool kHasRefs = RefVisitor<M>::kHasRefs;
    static void Remap(OrderedMap<K, M>& map, const ObjectRemap& remap) {
        if constexpr (kHasRefs)
            for (auto& entry : map) RefVisitor<M>::Remap(entry.second, remap);
    }
};

template <class E, size_t N>
struct RefVisitor<std::array<E, N>> {
    static constexpr bool kHasRefs = RefVisitor<E>::kHasRefs;
    static void Remap(std::array<E, N>& values, const ObjectRemap& remap) {
        if constexpr (kHasRefs)
            for (E& value : values) RefVisitor<E>::Remap(value, remap);
    }
};

namespace detail {

template <class>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Class = C;
    using Type = M;
};

std::string ShortTypeName(std::type_index type);
const TypeInfo* FindType(std::type_index type);
// Registers the built-in scalar and math types; a no-op once done.
void EnsureBuiltinTypes();
std::string FormatNumber(float value);
std::string FormatNumber(double value);
std::string FormatNumber(int64_t value);
std::string FormatNumber(uint64_t value);

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type { using Target = T; };
template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type { using Element = E; };
template <class T> struct IsStdArray : std::false_type {};
template <class E, size_t N> struct IsStdArray<std::array<E, N>> : std::true_type {
    using Element = E;
    static constexpr size_t kLength = N;
};
template <class T> struct IsOrderedMap : std::false_type {};
template <class K, class V> struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class T> struct IsOrderedSet : std::false_type {};
template <class E> struct IsOrderedSet<OrderedSet<E>> : std::true_type { using Element = E; };

template <class T>
constexpr bool kIsCollection = IsVector<T>::value || IsStdArray<T>::value || IsOrderedMap<T>::value || IsOrderedSet<T>::value;

template <class T>
constexpr PrimitiveKind PrimitiveKindOf() {
    if constexpr (std::is_same_v<T, bool>) return PrimitiveKind::Bool;
    else if constexpr (std::is_same_v<T, char>) return PrimitiveKind::Char;
    else if constexpr (std::is_same_v<T, signed char>) return PrimitiveKind::SByte;
    else if constexpr (std::is_same_v<T, unsigned char>) return PrimitiveKind::Byte;
    else if constexpr (std::is_same_v<T, short>) return PrimitiveKind::Int16;
    else if constexpr (std::is_same_v<T, unsigned short>) return PrimitiveKind::UInt16;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 4) return PrimitiveKind::Int32;
    else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 4) return PrimitiveKind::UInt32;
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) return PrimitiveKind::Int64;
    else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) return PrimitiveKind::UInt64;
    else if constexpr (std::is_same_v<T, float>) return PrimitiveKind::Single;
    else if constexpr (std::is_same_v<T, double>) return PrimitiveKind::Double;
    else if constexpr (std::is_same_v<T, std::string>) return PrimitiveKind::String;
    else if constexpr (std::is_same_v<T, std::optional<std::string>>) return PrimitiveKind::OptionalString;
    else return PrimitiveKind::None;
}

// The framework's names of the scalars.
constexpr std::string_view PrimitiveName(PrimitiveKind kind) {
    constexpr std::string_view names[] = {"",       "Boolean", "Char",   "SByte",  "Byte",   "Int16",  "UInt16", "Int32",
                                          "UInt32", "Int64",   "UInt64", "Single", "Double", "String", "String"};
    return names[static_cast<size_t>(kind)];
}

// The operations below are named function templates rather than lambdas: a
// lambda stored as a function pointer emits three functions per type in an
// unoptimised build (body, invoker, conversion), a named function one.
template <class T>
void DestroyValue(void* value) {
    delete static_cast<T*>(value);
}
// Shares value under one erased control block for every type, so that a
// registered value type adds its destroy function and no shared_ptr internals.
std::shared_ptr<void> ShareValue(void* value, void (*destroy)(void*));
// A type that shares itself needs its own control block to link its weak self.
template <class T>
constexpr bool kSharesItself = requires(T& value) { value.weak_from_this(); };
template <class T>
std::shared_ptr<void> CreateSharedValue() {
    if constexpr (kSharesItself<T>) return std::shared_ptr<T>(new T());
    else return ShareValue(new T(), &DestroyValue<T>);
}
template <class T>
std::shared_ptr<void> CloneValue(const void* value) {
    if constexpr (kSharesItself<T>) return std::shared_ptr<T>(new T(*static_cast<const T*>(value)));
    else return ShareValue(new T(*static_cast<const T*>(value)), &DestroyValue<T>);
}
template <class T>
void AssignValue(void* target, const void* source) {
    *static_cast<T*>(target) = *static_cast<const T*>(source);
}
template <class T>
bool EqualValues(const void* a, const void* b) {
    return *static_cast<const T*>(a) == *static_cast<const T*>(b);
}
template <class T>
void RemapRefs(void* value, const ObjectRemap& remap) {
    RefVisitor<T>::Remap(*static_cast<T*>(value), remap);
}

std::string BoolText(const void* value);
std::string CharText(const void* value);
std::string StringText(const void* value);
template <class T>
std::string NumberText(const void* value) {
    const T number = *static_cast<const T*>(value);
    if constexpr (std::is_floating_point_v<T>) return FormatNumber(number);
    else if constexpr (std::is_signed_v<T>) return FormatNumber(static_cast<int64_t>(number));
    else return FormatNumber(static_cast<uint64_t>(number));
}
template <class T>
std::string OwnText(const void* value) {
    return std::string(static_cast<const T*>(value)->ToString());
}

template <class T>
constexpr std::string (*TextOf())(const void*) {
    if constexpr (std::is_same_v<T, bool>) return &BoolText;
    else if constexpr (std::is_same_v<T, char>) return &CharText;
    else if constexpr (std::is_same_v<T, std::string>) return &StringText;
    else if constexpr (std::is_arithmetic_v<T>) return &NumberText<T>;
    else if constexpr (requires(const T& v) { { v.ToString() } -> std::convertible_to<std::string>; })
        return &OwnText<T>;
    else return nullptr;
}

// A holder is described with the name and kind of what it declares.
void TakeKindOf(TypeInfo& info, const TypeInfo& target);

template <class X>
Object* GetRefObject(const void* holder) {
    return static_cast<const Ref<X>*>(holder)->get();
}
template <class X>
bool SetRefObject(void* holder, Object* object) {
    X* typed = object == nullptr ? nullptr : dynamic_cast<X*>(object);
    if (object != nullptr && typed == nullptr) return false;
    *static_cast<Ref<X>*>(holder) = Ref<X>(typed);
    return true;
}

template <class X>
void DescribeRef(TypeInfo& info) {
    static_assert(std::is_base_of_v<Object, X>, "Ref holds engine objects");
    TakeKindOf(info, TypeOf<X>());
    info.holder = Holder::EngineRef;
    info.getObject = &GetRefObject<X>;
    info.setObject = &SetRefObject<X>;
}

template <class X>
std::shared_ptr<void> GetSharedObject(const void* holder, const TypeInfo** runtimeType) {
    const std::shared_ptr<X>& shared = *static_cast<const std::shared_ptr<X>*>(holder);
    *runtimeType = &TypeOf<X>();
    if (!shared) return nullptr;
    if constexpr (std::is_polymorphic_v<X>) {
        if (const TypeInfo* actual = FindType(typeid(*shared))) {
            *runtimeType = actual;
            return std::shared_ptr<void>(shared, dynamic_cast<void*>(shared.get()));
        }
    }
    return std::shared_ptr<void>(shared, static_cast<void*>(shared.get()));
}
template <class X>
void SetSharedObject(void* holder, const std::shared_ptr<void>& owner, void* object) {
    *static_cast<std::shared_ptr<X>*>(holder) = std::shared_ptr<X>(owner, static_cast<X*>(object));
}

template <class X>
void DescribeShared(TypeInfo& info) {
    static_assert(!std::is_base_of_v<Object, X>, "engine objects are held by Ref");
    TakeKindOf(info, TypeOf<X>());
    info.holder = Holder::Shared;
    info.getShared = &GetSharedObject<X>;
    info.setShared = &SetSharedObject<X>;
}

// Collection operations, shared by the collection kinds where they agree.
template <class T>
size_t CollectionSize(const void* c) {
    return static_cast<const T*>(c)->size();
}
template <class T>
void* IndexedElement(void* c, size_t i) {
    return &(*static_cast<T*>(c))[i];
}
template <class T, class E>
bool ListAppend(void* c, const void* e) {
    static_cast<T*>(c)->push_back(*static_cast<const E*>(e));
    return true;
}
template <class T>
void* ListAppendDefault(void* c) {
    return &static_cast<T*>(c)->emplace_back();
}
template <class T>
void ListClear(void* c) {
    static_cast<T*>(c)->clear();
}
template <class T>
void OrderedClear(void* c) {
    static_cast<T*>(c)->Clear();
}
template <size_t N>
size_t ArrayLength(const void*) {
    return N;
}
template <class T>
void* DictionaryValueAt(void* c, size_t i) {
    return &static_cast<T*>(c)->EntryAt(i).second;
}
template <class T>
const void* DictionaryKeyAt(const void* c, size_t i) {
    return &static_cast<const T*>(c)->EntryAt(i).first;
}
template <class T, class K, class V>
bool DictionaryAdd(void* c, const void* k, const void* v) {
    return static_cast<T*>(c)->Insert(*static_cast<const K*>(k), *static_cast<const V*>(v));
}
template <class T, class K>
void* DictionaryFind(void* c, const void* k) {
    return static_cast<T*>(c)->Find(*static_cast<const K*>(k));
}
// Elements of a set are keys: read them, never write through them.
template <class T, class E>
void* SetElementAt(void* c, size_t i) {
    return const_cast<E*>(&static_cast<T*>(c)->At(i));
}
template <class T, class E>
bool SetInsert(void* c, const void* e) {
    return static_cast<T*>(c)->Insert(*static_cast<const E*>(e));
}
template <class T, class E>
void* SetFind(void* c, const void* e) {
    T& set = *static_cast<T*>(c);
    const E& wanted = *static_cast<const E*>(e);
    for (size_t i = 0; i < set.size(); ++i)
        if (set.At(i) == wanted) return const_cast<E*>(&set.At(i));
    return nullptr;
}

// The names and element types of the collection kinds (in the .cpp).
void NameList(TypeInfo& info, const TypeInfo& element);
void NameArray(TypeInfo& info, const TypeInfo& element, size_t length);
void NameDictionary(TypeInfo& info, const TypeInfo& key, const TypeInfo& value);
void NameSet(TypeInfo& info, const TypeInfo& element);

template <class T, class E>
void DescribeList(TypeInfo& info) {
    NameList(info, TypeOf<E>());
    info.ops.count = &CollectionSize<T>;
    info.ops.at = &IndexedElement<T>;
    info.ops.append = &ListAppend<T, E>;
    info.ops.appendDefault = &ListAppendDefault<T>;
    info.ops.clear = &ListClear<T>;
}

template <class T, class E, size_t N>
void DescribeArray(TypeInfo& info) {
    NameArray(info, TypeOf<E>(), N);
    info.ops.count = &ArrayLength<N>;
    info.ops.at = &IndexedElement<T>;
}

template <class T, class K, class V>
void DescribeDictionary(TypeInfo& info) {
    NameDictionary(info, TypeOf<K>(), TypeOf<V>());
    info.ops.count = &CollectionSize<T>;
    info.ops.at = &DictionaryValueAt<T>;
    info.ops.keyAt = &DictionaryKeyAt<T>;
    info.ops.add = &DictionaryAdd<T, K, V>;
    info.ops.find = &DictionaryFind<T, K>;
    info.ops.clear = &OrderedClear<T>;
}

template <class T, class E>
void DescribeSet(TypeInfo& info) {
    NameSet(info, TypeOf<E>());
    info.ops.count = &CollectionSize<T>;
    info.ops.at = &SetElementAt<T, E>;
    info.ops.append = &SetInsert<T, E>;
    info.ops.find = &SetFind<T, E>;
    info.ops.clear = &OrderedClear<T>;
}

template <class T>
void* CreateObject() {
    T* object = new T();
    // The hook mask as a constant: its constexpr helpers emit no functions.
    if constexpr (std::is_base_of_v<Component, T>) {
        constexpr HookMask kHooks = HooksOf<T>();
        DeclareHooks(*object, kHooks);
    }
    return static_cast<void*>(object);
}

// The parts of a description every kind shares (in the .cpp).
void DescribeName(TypeInfo& info, std::type_index type, std::string_view name);
void DescribePrimitive(TypeInfo& info, PrimitiveKind kind);
void DescribeEnum(TypeInfo& info, uint8_t size, bool isSigned);
void DescribeClassKind(TypeInfo& info, bool isAbstract, bool isEngineObject, bool isComponent, bool isDataAsset);

// Fills what T's C++ form tells: name, kind, value operations. One function
// per registered type: the kinds are branches, not functions of their own.
template <class T>
void DescribeKind(TypeInfo& info, std::string_view name) {
    DescribeName(info, typeid(T), name);
    constexpr PrimitiveKind kPrimitive = PrimitiveKindOf<T>();
    if constexpr (IsRef<T>::value) {
        DescribeRef<typename IsRef<T>::Target>(info);
    } else if constexpr (IsShared<T>::value) {
        DescribeShared<typename IsShared<T>::Target>(info);
    } else if constexpr (kPrimitive == PrimitiveKind::OptionalString) {
        TakeKindOf(info, TypeOf<std::string>());
        info.primitive = kPrimitive;
    } else if constexpr (kPrimitive != PrimitiveKind::None) {
        DescribePrimitive(info, kPrimitive);
    } else if constexpr (std::is_enum_v<T>) {
        DescribeEnum(info, static_cast<uint8_t>(sizeof(T)), std::is_signed_v<std::underlying_type_t<T>>);
    } else if constexpr (IsVector<T>::value) {
        DescribeList<T, typename IsVector<T>::Element>(info);
    } else if constexpr (IsStdArray<T>::value) {
        DescribeArray<T, typename IsStdArray<T>::Element, IsStdArray<T>::kLength>(info);
    } else if constexpr (IsOrderedMap<T>::value) {
        DescribeDictionary<T, typename IsOrderedMap<T>::Key, typename IsOrderedMap<T>::Value>(info);
    } else if constexpr (IsOrderedSet<T>::value) {
        DescribeSet<T, typename IsOrderedSet<T>::Element>(info);
    } else {
        DescribeClassKind(info, std::is_abstract_v<T>, std::is_base_of_v<Object, T>, std::is_base_of_v<Component, T>,
                          std::is_base_of_v<DataAsset, T>);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.create = &CreateObject<T>;
    }
    if (info.fullName.empty()) info.fullName = info.name;

    constexpr bool kConcrete = !std::is_abstract_v<T>;
    // Engine objects are made by create (new T) and never held by value:
    // no shared factory or copy for them, which keeps their registrations small.
    constexpr bool kHeldByValue = kConcrete && !std::is_base_of_v<Object, T>;
    if constexpr (kHeldByValue && std::is_default_constructible_v<T>)
        info.createShared = &CreateSharedValue<T>;
    if constexpr (kHeldByValue && std::is_copy_constructible_v<T>)
        info.clone = &CloneValue<T>;
    if constexpr (kConcrete && std::is_copy_assignable_v<T>)
        info.assign = &AssignValue<T>;
    // Collections compare by identity, as the framework's collections do.
    if constexpr (!kIsCollection<T> && std::equality_comparable<T>)
        info.equals = &EqualValues<T>;
    constexpr std::string (*kText)(const void*) = TextOf<T>();
    info.toString = kText;
    if constexpr (RefVisitor<T>::kHasRefs)
        info.remapRefs = &RemapRefs<T>;
}

// The described T::Describe, or null for a type without one.
template <class T>
struct OwnDescribe {
    static constexpr void (*kDescribe)(TypeBuilder<T>&) = nullptr;
};
template <class T>
    requires requires(TypeBuilder<T>& b) { T::Describe(b); }
struct OwnDescribe<T> {
    static constexpr void (*kDescribe)(TypeBuilder<T>&) = &T::Describe;
};

// A member's offset is the data-member pointer's own representation in the
// Itanium and ARM C++ ABIs this code is built for. It is read from the
// pointer, not from an object: no object is needed, and a class with
// virtual bases reads the same.
template <class C, class M>
size_t MemberOffset(M C::*member) {
    static_assert(sizeof member == sizeof(std::ptrdiff_t), "a data-member pointer is an offset");
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);
    return static_cast<size_t>(offset);
}

} // namespace detail

// What describing a type needs beyond its C++ type: one implementation for
// every described type (type_builder.cpp); TypeBuilder<T> adds the typed steps.
class TypeBuilderBase {
public:
    explicit TypeBuilderBase(TypeInfo& info) : info_(info) {}

    TypeInfo& info() { return info_; }

protected:
    void MarkInterface();
    void MarkValueType();
    void MarkCallback();
    void SetJson(decltype(TypeInfo::readJson) read, decltype(TypeInfo::writeJson) write);
    void SetBase(const TypeInfo& base, void* (*toBase)(void*));
    void AddInterface(const TypeInfo& type, void* (*cast)(void*));
    void AddField(std::string_view name, const TypeInfo& fieldType, size_t offset, FieldAccess access, bool serialized);
    void SetLastFieldRange(FieldRange range);
    void SetLastFieldFinite();

private:
    TypeInfo& info_;
};

// Describes T; made by RegisterType, handed to T::Describe. The steps that
// need T are here, each a line over TypeBuilderBase.
template <class T>
class TypeBuilder : public TypeBuilderBase {
public:
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        SetBase(TypeOf<B>(), &Upcast<B>);
        return *this;
    }

    // T implements the interface I (an abstract class marked Interface()).
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>);
        AddInterface(TypeOf<I>(), &Upcast<I>);
        return *this;
    }

    // Kinds C++ cannot tell by itself.
    TypeBuilder& Interface() {
        MarkInterface();
        return *this;
    }
    TypeBuilder& ValueType() {
        MarkValueType();
        return *this;
    }
    TypeBuilder& Callback() {
        MarkCallback();
        return *this;
    }

    // The type's own JSON form in place of its fields.
    TypeBuilder& Json(decltype(TypeInfo::readJson) read, decltype(TypeInfo::writeJson) write) {
        SetJson(read, write);
        return *this;
    }

    // Describes the field at Member, declared by T. The field's copy and
    // reference mapping are its type's own operations: nothing is made per
    // field but this call.
    template <auto Member>
    TypeBuilder& Field(std::string_view name, FieldAccess access = FieldAccess::Public, bool serialized = true) {
        using Pointer = detail::MemberPointer<decltype(Member)>;
        static_assert(std::is_same_v<typename Pointer::Class, T>, "describe a field on the class that declares it");
        AddField(name, TypeOf<typename Pointer::Type>(), detail::MemberOffset(Member), access, serialized);
        return *this;
    }

    // The last described number field: a duration, wait or length that
    // means nothing below zero (or at zero, for Positive).
    TypeBuilder& NotNegative() {
        SetLastFieldRange(FieldRange::NotNegative);
        return *this;
    }
    TypeBuilder& Positive() {
        SetLastFieldRange(FieldRange::Positive);
        return *this;
    }
    // The last described float or float vector field (a mass, a friction, a
    // centre): NaN and infinity are refused where content is read.
    TypeBuilder& Finite() {
        SetLastFieldFinite();
        return *this;
    }

    // A run-time field: listed for reflection, never copied or stored.
    template <auto Member>
    TypeBuilder& RuntimeField(std::string_view name, FieldAccess access = FieldAccess::Private) {
        return Field<Member>(name, access, false);
    }

    // A field of type M that T keeps at offset bytes from its start without
    // declaring it as a member: one made in storage of T's own, so that its
    // class stays out of T's header. The caller vouches for the offset.
    template <class M>
    TypeBuilder& FieldAt(std::string_view name, size_t offset, FieldAccess access = FieldAccess::Public) {
        AddField(name, TypeOf<M>(), offset, access, true);
        return *this;
    }

private:
    // A named function, not a lambda: see detail::DestroyValue.
    template <class B>
    static void* Upcast(void* object) {
        return static_cast<void*>(static_cast<B*>(static_cast<T*>(object)));
    }
};

} // namespace engine

#include "engine/core/types/type_registry.h"
