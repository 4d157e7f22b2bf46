/*
 * Turns a C++ type into a TypeInfo that generic code can use through untyped pointers.
 * Constructing a TypeBuilder runs DescribeKind, which picks one branch from the traits below
 * (holder, scalar, enum, collection or class) and then adds the value operations T supports.
 * Element, key, value and target types are reached through TypeOf, so describing a nested type
 * registers its parts as well. The calls made in Describe then add what the traits cannot see:
 * base, interfaces, fields and special kinds. The stored functions cast their void pointer
 * straight to the described type, so callers must pass the address of exactly that type.
 */
#pragma once
// Builds a TypeInfo from a class's Describe(TypeBuilder<T>&), and the kind
// traits that let field types describe themselves without a registration
// line of their own.

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component_hooks.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ordered_set.h"
#include "engine/core/type_info.h"

namespace engine {

// Declarations are enough for the is_base_of tests in DescribeClass: the trait needs the derived
// type complete, not the base.
class Component;
class DataAsset;
template <class T>
class TypeBuilder;

// Registers T (once): its name defaults to the class's short name.
template <class T>
const TypeInfo& RegisterType(std::string_view name = {});
// The same for a type that cannot carry a Describe of its own.
template <class T>
const TypeInfo& RegisterType(std::string_view name, void (*describe)(TypeBuilder<T>&));
// The description of T, registered on first use.
template <class T>
const TypeInfo& TypeOf();

// Dictionary keys are never remapped: changing a key would reorder the map.
template <class K, class M>
struct RefVisitor<OrderedMap<K, M>> {
    // Only the value type decides this, since keys are left alone. When it is false the loop in
    // Remap is compiled out and the call does nothing.
    static constexpr bool kHasRefs = RefVisitor<M>::kHasRefs;
    static void Remap(OrderedMap<K, M>& map, const ObjectRemap& remap) {
        if constexpr (kHasRefs)
            for (auto& entry : map) RefVisitor<M>::Remap(entry.second, remap);
    }
};

// Visits the elements in place through their own visitor, so an array of arrays or of maps is
// remapped to any depth.
template <class E, size_t N>
struct RefVisitor<std::array<E, N>> {
    static constexpr bool kHasRefs = RefVisitor<E>::kHasRefs;
    static void Remap(std::array<E, N>& values, const ObjectRemap& remap) {
        if constexpr (kHasRefs)
            for (E& value : values) RefVisitor<E>::Remap(value, remap);
    }
};

namespace detail {

// Splits a pointer to member into the class that declares the member and the member's type. For a
// float field speed declared in Rope, the type of &Rope::speed gives Class = Rope and Type =
// float.
template <class>
struct MemberPointer;
template <class C, class M>
struct MemberPointer<M C::*> {
    using Class = C;
    using Type = M;
};

std::string ShortTypeName(std::type_index type);
// May return null for a type that is not registered; DescribeShared then falls back to the
// declared type.
const TypeInfo* FindType(std::type_index type);
// Registers the built-in scalar and math types; a no-op once done.
void EnsureBuiltinTypes();
// Integers narrower than 64 bits must be widened before the call: a plain int converts equally
// well to all four parameter types, so the overload would be ambiguous.
std::string FormatNumber(float value);
std::string FormatNumber(double value);
std::string FormatNumber(int64_t value);
std::string FormatNumber(uint64_t value);

// These traits match the exact type only; a const-qualified or derived type gets the false primary
// template. Target, Element, Key and Value exist only in the matching specialization, so they may
// be named only inside an if constexpr branch that has tested value.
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

// The 4- and 8-byte integers are matched by size and sign, not by name, because long and long long
// are distinct types even where both have 8 bytes: there, both give Int64. The three char types
// are also distinct from one another, so each has its own test. Enums are not integral and come
// out as None.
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
    // Indexed by the enumerator's value, so the order must follow PrimitiveKind: a kind inserted
    // in the middle there needs its name at the same place here. None gives the empty name, and
    // both string kinds give String.
    constexpr std::string_view names[] = {"",       "Boolean", "Char",   "SByte",  "Byte",   "Int16",  "UInt16", "Int32",
                                          "UInt32", "Int64",   "UInt64", "Single", "Double", "String", "String"};
    return names[static_cast<size_t>(kind)];
}

// The operations below are named function templates rather than lambdas: a
// lambda stored as a function pointer emits three functions per type in an
// unoptimised build (body, invoker, conversion), a named function one.
template <class T>
std::shared_ptr<void> CreateSharedValue() {
    // The pointer is built from a T*, so the shared_ptr<void> remembers to delete a T and its
    // destructor still runs after the type is erased. The parentheses value-initialize, so a
    // scalar starts at zero.
    return std::shared_ptr<void>(new T());
}
template <class T>
std::shared_ptr<void> CloneValue(const void* value) {
    return std::shared_ptr<void>(new T(*static_cast<const T*>(value)));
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
void DescribeValueOps(TypeInfo& info) {
    // Each operation is set only if T supports it; otherwise the pointer in info is left as it
    // was. The tests are if constexpr because taking the address of, say, CloneValue for a type
    // that cannot be copied would not compile.
    constexpr bool kConcrete = !std::is_abstract_v<T>;
    // Engine objects are made by create (new T) and never held by value:
    // no shared factory or copy for them, which keeps their registrations small.
    // Values are made with new, not make_shared: an in-place control block per
    // registered type is several times the code.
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
    // The order of the branches matters: bool and char are integral too, and further down they
    // would print as numbers, true as 1 and 'A' as 65. A signed char of -5 does reach the signed
    // branch, is widened to int64_t and prints as a number.
    if constexpr (std::is_floating_point_v<T>)
        info.toString = [](const void* value) { return FormatNumber(*static_cast<const T*>(value)); };
    else if constexpr (std::is_same_v<T, bool>)
        info.toString = [](const void* value) { return std::string(*static_cast<const bool*>(value) ? "True" : "False"); };
    else if constexpr (std::is_same_v<T, char>)
        info.toString = [](const void* value) { return std::string(1, *static_cast<const char*>(value)); };
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        info.toString = [](const void* value) { return FormatNumber(static_cast<int64_t>(*static_cast<const T*>(value))); };
    else if constexpr (std::is_integral_v<T>)
        info.toString = [](const void* value) { return FormatNumber(static_cast<uint64_t>(*static_cast<const T*>(value))); };
    else if constexpr (std::is_same_v<T, std::string>)
        info.toString = [](const void* value) { return *static_cast<const std::string*>(value); };
    else if constexpr (requires(const T& v) { { v.ToString() } -> std::convertible_to<std::string>; })
        info.toString = [](const void* value) { return std::string(static_cast<const T*>(value)->ToString()); };
}

// A holder is described with the name and kind of what it declares.
inline void TakeKindOf(TypeInfo& info, const TypeInfo& target) {
    // Copies the fields by value, so target must have its kind filled in by now; a later change to
    // it does not reach the holder. The pointer to target is kept as well, so that TypeInfo has to
    // stay at its address. The primitive kind is not copied.
    info.target = &target;
    info.name = target.name;
    info.fullName = target.fullName;
    info.isValueType = target.isValueType;
    info.isInterface = target.isInterface;
    info.isAbstract = target.isAbstract;
    info.isEngineObject = target.isEngineObject;
    info.isComponent = target.isComponent;
    info.isDataAsset = target.isDataAsset;
    info.isString = target.isString;
}

template <class X>
Object* GetRefObject(const void* holder) {
    return static_cast<const Ref<X>*>(holder)->get();
}
template <class X>
bool SetRefObject(void* holder, Object* object) {
    // Null clears the reference. An object that is not an X is refused with false before the
    // holder is written, so the old reference survives a failed set.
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
void DescribeShared(TypeInfo& info) {
    static_assert(!std::is_base_of_v<Object, X>, "engine objects are held by Ref");
    TakeKindOf(info, TypeOf<X>());
    info.holder = Holder::Shared;
    info.getShared = [](const void* holder, const TypeInfo** runtimeType) -> std::shared_ptr<void> {
        // An empty pointer returns null, but with runtimeType already set to the declared type.
        // Otherwise the result shares ownership with the holder, so the object lives at least as
        // long as the caller keeps it.
        const std::shared_ptr<X>& shared = *static_cast<const std::shared_ptr<X>*>(holder);
        *runtimeType = &TypeOf<X>();
        if (!shared) return nullptr;
        if constexpr (std::is_polymorphic_v<X>) {
            // The address and the reported type must agree. When the dynamic type is registered,
            // dynamic_cast<void*> gives the start of the whole object: if X sits 16 bytes into it,
            // the result is 16 bytes below shared.get(). When it is not, the code below returns
            // the address of X with the declared type.
            if (const TypeInfo* actual = FindType(typeid(*shared))) {
                *runtimeType = actual;
                return std::shared_ptr<void>(shared, dynamic_cast<void*>(shared.get()));
            }
        }
        return std::shared_ptr<void>(shared, static_cast<void*>(shared.get()));
    };
    // The cast from void* adjusts nothing, so object must already be the address of the X part,
    // not of a derived object that holds X at an offset. Ownership comes from owner alone.
    info.setShared = [](void* holder, const std::shared_ptr<void>& owner, void* object) {
        *static_cast<std::shared_ptr<X>*>(holder) = std::shared_ptr<X>(owner, static_cast<X*>(object));
    };
}

template <class T, class E>
void DescribeList(TypeInfo& info) {
    const TypeInfo& element = TypeOf<E>();
    info.name = "List`1";
    info.fullName = "List<" + element.fullName + ">";
    info.collection = CollectionKind::List;
    info.elementType = &element;
    info.ops.count = [](const void* c) { return static_cast<const T*>(c)->size(); };
    // The address points into the vector's own storage, and an append that reallocates makes it
    // dangle. The index is not checked.
    info.ops.at = [](void* c, size_t i) -> void* { return &(*static_cast<T*>(c))[i]; };
    info.ops.append = [](void* c, const void* e) {
        static_cast<T*>(c)->push_back(*static_cast<const E*>(e));
        return true;
    };
    // Lets a caller build an element in place: append a default one, then fill it through the
    // returned address before the list grows again.
    info.ops.appendDefault = [](void* c) -> void* { return &static_cast<T*>(c)->emplace_back(); };
    info.ops.clear = [](void* c) { static_cast<T*>(c)->clear(); };
}

template <class T, class E, size_t N>
void DescribeArray(TypeInfo& info) {
    // For std::array<float, 3> the name is Single[] and the full name Single[3], so arrays of
    // different lengths differ only in the full name.
    const TypeInfo& element = TypeOf<E>();
    info.name = element.name + "[]";
    info.fullName = element.fullName + "[" + std::to_string(N) + "]";
    info.collection = CollectionKind::Array;
    info.elementType = &element;
    info.arrayLength = N;
    // The length is part of the type, so count ignores its argument. No append or clear is set, as
    // an array cannot change its size.
    info.ops.count = [](const void*) { return N; };
    info.ops.at = [](void* c, size_t i) -> void* { return &(*static_cast<T*>(c))[i]; };
}

template <class T, class K, class V>
void DescribeDictionary(TypeInfo& info) {
    const TypeInfo& key = TypeOf<K>();
    const TypeInfo& value = TypeOf<V>();
    info.name = "Dictionary`2";
    // An OrderedMap<std::string, int> becomes Dictionary<String,Int32>, with no space after the
    // comma.
    info.fullName = "Dictionary<" + key.fullName + "," + value.fullName + ">";
    info.collection = CollectionKind::Dictionary;
    info.keyType = &key;
    info.valueType = &value;
    info.ops.count = [](const void* c) { return static_cast<const T*>(c)->size(); };
    // Entries are reached by position: at gives the value, which may be written, and keyAt gives
    // the key of the same entry as const, because the map is organized by its keys.
    info.ops.at = [](void* c, size_t i) -> void* { return &static_cast<T*>(c)->EntryAt(i).second; };
    info.ops.keyAt = [](const void* c, size_t i) -> const void* { return &static_cast<const T*>(c)->EntryAt(i).first; };
    info.ops.add = [](void* c, const void* k, const void* v) {
        return static_cast<T*>(c)->Insert(*static_cast<const K*>(k), *static_cast<const V*>(v));
    };
    info.ops.find = [](void* c, const void* k) -> void* { return static_cast<T*>(c)->Find(*static_cast<const K*>(k)); };
    info.ops.clear = [](void* c) { static_cast<T*>(c)->Clear(); };
}

template <class T, class E>
void DescribeSet(TypeInfo& info) {
    const TypeInfo& element = TypeOf<E>();
    info.name = "HashSet`1";
    info.fullName = "HashSet<" + element.fullName + ">";
    info.collection = CollectionKind::Set;
    info.elementType = &element;
    info.ops.count = [](const void* c) { return static_cast<const T*>(c)->size(); };
    // Elements of a set are keys: read them, never write through them.
    info.ops.at = [](void* c, size_t i) -> void* { return const_cast<E*>(&static_cast<T*>(c)->At(i)); };
    info.ops.append = [](void* c, const void* e) { return static_cast<T*>(c)->Insert(*static_cast<const E*>(e)); };
    info.ops.find = [](void* c, const void* e) -> void* {
        T& set = *static_cast<T*>(c);
        const E& wanted = *static_cast<const E*>(e);
        // A linear scan with ==, so a lookup costs time in proportion to the set's size. It
        // returns the address of the stored element, or null when none is equal.
        for (size_t i = 0; i < set.size(); ++i)
            if (set.At(i) == wanted) return const_cast<E*>(&set.At(i));
        return nullptr;
    };
    info.ops.clear = [](void* c) { static_cast<T*>(c)->Clear(); };
}

template <class T>
void* CreateObject() {
    // The hooks are declared here, where the concrete type T is still known; after the return only
    // a void* is left. That pointer is the address of the T itself, which Upcast and the field
    // functions below expect.
    T* object = new T();
    detail::DeclareHooksOf(*object);
    return static_cast<void*>(object);
}

template <class T>
void DescribeClass(TypeInfo& info) {
    info.isAbstract = std::is_abstract_v<T>;
    info.isEngineObject = std::is_base_of_v<Object, T>;
    info.isComponent = std::is_base_of_v<Component, T>;
    info.isDataAsset = std::is_base_of_v<DataAsset, T>;
    // An abstract class, or one without a default constructor, gets no create function.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = &CreateObject<T>;
}

// Fills what T's C++ form tells: name, kind, value operations.
template <class T>
void DescribeKind(TypeInfo& info, std::string_view name) {
    // The branches are tried in order and only the one chosen is instantiated for T. A name passed
    // in survives for enums and classes; holders, scalars, strings and collections replace it with
    // a name of their own.
    info.type = typeid(T);
    info.name = name.empty() ? ShortTypeName(typeid(T)) : std::string(name);
    constexpr PrimitiveKind kPrimitive = PrimitiveKindOf<T>();
    if constexpr (IsRef<T>::value) {
        DescribeRef<typename IsRef<T>::Target>(info);
    } else if constexpr (IsShared<T>::value) {
        DescribeShared<typename IsShared<T>::Target>(info);
    } else if constexpr (kPrimitive == PrimitiveKind::OptionalString) {
        // Takes the name and isString from std::string, then sets its own primitive kind, which
        // tells an optional string from a plain one.
        TakeKindOf(info, TypeOf<std::string>());
        info.primitive = kPrimitive;
    } else if constexpr (kPrimitive == PrimitiveKind::String) {
        info.name = PrimitiveName(kPrimitive);
        info.primitive = kPrimitive;
        info.isString = true;
    } else if constexpr (kPrimitive != PrimitiveKind::None) {
        info.name = PrimitiveName(kPrimitive);
        info.primitive = kPrimitive;
        info.isPrimitive = true;
        info.isValueType = true;
    } else if constexpr (std::is_enum_v<T>) {
        info.isEnum = true;
        info.isValueType = true;
        // Size and sign let a value be read from raw bytes without knowing the enum: one based on
        // uint8_t gives 1 and false.
        info.enumSize = sizeof(T);
        info.enumSigned = std::is_signed_v<std::underlying_type_t<T>>;
    } else if constexpr (IsVector<T>::value) {
        DescribeList<T, typename IsVector<T>::Element>(info);
    } else if constexpr (IsStdArray<T>::value) {
        DescribeArray<T, typename IsStdArray<T>::Element, IsStdArray<T>::kLength>(info);
    } else if constexpr (IsOrderedMap<T>::value) {
        DescribeDictionary<T, typename IsOrderedMap<T>::Key, typename IsOrderedMap<T>::Value>(info);
    } else if constexpr (IsOrderedSet<T>::value) {
        DescribeSet<T, typename IsOrderedSet<T>::Element>(info);
    } else {
        DescribeClass<T>(info);
    }
    // Holders and collections have set a full name by now; for the other kinds it is the same as
    // the name.
    if (info.fullName.empty()) info.fullName = info.name;
    DescribeValueOps<T>(info);
}

} // namespace detail

// Adds to a TypeInfo owned elsewhere, which must outlive the builder and keep its address, since
// the fields point back to it. The constructor fills in the kind first, so the calls made
// afterwards can override what the traits found. Each of the describing calls returns the builder
// for chaining.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, std::string_view name) : info_(info) { detail::DescribeKind<T>(info_, name); }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        // TypeOf registers B if it is not yet known, so bases need no registration ahead of their
        // derived classes. The conversion is stored beside it because a B part may lie at another
        // address than its T. A second call replaces the base, while Implements adds to a list.
        info_.base = &TypeOf<B>();
        info_.toBase = &Upcast<B>;
        return *this;
    }

    // T implements the interface I (an abstract class marked Interface()).
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>);
        info_.interfaces.push_back({&TypeOf<I>(), &Upcast<I>});
        return *this;
    }

    // Kinds C++ cannot tell by itself.
    TypeBuilder& Interface() {
        // Both flags are set by hand: is_abstract only tells whether the class has pure virtual
        // functions, and C++ has no separate notion of an interface.
        info_.isInterface = true;
        info_.isAbstract = true;
        return *this;
    }
    TypeBuilder& ValueType() {
        info_.isValueType = true;
        return *this;
    }
    TypeBuilder& Callback() {
        info_.isCallback = true;
        return *this;
    }

    // The type's own JSON form in place of its fields.
    TypeBuilder& Json(decltype(TypeInfo::readJson) read, decltype(TypeInfo::writeJson) write) {
        info_.readJson = read;
        info_.writeJson = write;
        return *this;
    }

    // Describes the field at Member, declared by T.
    template <auto Member>
    TypeBuilder& Field(std::string_view name, FieldAccess access = FieldAccess::Public, bool serialized = true) {
        using Pointer = detail::MemberPointer<decltype(Member)>;
        using M = typename Pointer::Type;
        // A pointer to an inherited member names the base as its class: if x is declared in Base,
        // &Derived::x has the type of a Base member. It is refused here and has to be described on
        // Base, where derived types find it through their base link.
        static_assert(std::is_same_v<typename Pointer::Class, T>, "describe a field on the class that declares it");
        FieldInfo field;
        field.name = std::string(name);
        field.type = typeid(M);
        field.fieldType = &TypeOf<M>();
        field.access = access;
        // A field whose type is marked Callback() is not serialized, even when the caller asks for
        // it.
        field.serialized = serialized && !field.fieldType->isCallback;
        // Lets a caller skip remap for fields that can hold no references, such as a plain float.
        field.hasRefs = RefVisitor<M>::kHasRefs;
        field.copy = &CopyField<Member>;
        field.remap = &RemapField<Member, M>;
        field.address = &FieldAddress<Member>;
        field.constAddress = &ConstFieldAddress<Member>;
        // Points at the TypeInfo itself, not at a copy, so moving that TypeInfo would leave its
        // fields with a dangling pointer.
        field.declaringType = &info_;
        info_.fields.push_back(std::move(field));
        return *this;
    }

    // A run-time field: listed for reflection, never copied or stored.
    template <auto Member>
    TypeBuilder& RuntimeField(std::string_view name, FieldAccess access = FieldAccess::Private) {
        return Field<Member>(name, access, false);
    }

    TypeInfo& info() { return info_; }

private:
    // Named functions, not lambdas: see DescribeValueOps.
    template <class B>
    static void* Upcast(void* object) {
        // The cast must pass through T. Going straight from void* to B* would keep the address
        // unchanged, which is wrong for a base that is not at the start of T: with B at offset 16,
        // the result has to be 16 bytes higher.
        return static_cast<void*>(static_cast<B*>(static_cast<T*>(object)));
    }
    template <auto Member>
    static void CopyField(const void* source, void* target) {
        // Takes the source first, the reverse of AssignValue. With two non-const pointers a
        // swapped call still compiles and copies the wrong way.
        static_cast<T*>(target)->*Member = static_cast<const T*>(source)->*Member;
    }
    template <auto Member, class M>
    static void RemapField(void* object, const ObjectRemap& remap) {
        // References are rewritten inside the object itself, so this is meant for a copy whose
        // fields still refer to the objects being replaced.
        RefVisitor<M>::Remap(static_cast<T*>(object)->*Member, remap);
    }
    template <auto Member>
    static void* FieldAddress(void* object) {
        // Member is a template argument, so each field gets a function of its own and the caller
        // needs no offset, only the address of the T.
        return static_cast<void*>(&(static_cast<T*>(object)->*Member));
    }
    template <auto Member>
    static const void* ConstFieldAddress(const void* object) {
        return static_cast<const void*>(&(static_cast<const T*>(object)->*Member));
    }

    TypeInfo& info_;
};

} // namespace engine

#include "engine/core/type_registry.h"
