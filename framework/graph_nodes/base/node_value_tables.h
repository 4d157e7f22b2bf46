/*
 * Generates, for a value type T, the functions that move values, keys and variables between ports
 * and IVariable<T>, and gathers them into constant tables. Callers see only untyped pointers; each
 * function casts back to the T it was instantiated with, so a pointer must go to the table of the
 * type it came from. Functions taking an IVariable<> check its type, while those taking a holder
 * rely on the lookup having used the same access. Typed forms move T itself; the object variants
 * carry it in a GraphObject.
 */
#pragma once
// The bodies of the value tables of node_value_ops.h. Included only by the
// one file that makes the tables (node_value_types.cpp), so a value type's
// few functions are compiled once:
//
//   template const NodeValueForm& NodeValueFormOf<float>();
//   detail::AddObjectAccess(engine::TypeOf<Ref<Camera>>(), detail::ObjectAccessOf<Ref<Camera>>());
//
// Each table is a handful of function templates over T; the families'
// logic is in their cores.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/graph_object.h"
#include "framework/graph_nodes/base/node_value_ops.h"

namespace kestrun {
namespace detail {

// [[noreturn]] lets TypedVariable dereference its pointer after the check without a further
// branch.
[[noreturn]] void ThrowWrongVariable(const IVariable<>& variable, const engine::TypeInfo& expected);
void AddObjectAccess(const engine::TypeInfo& valueType, const VariableValueAccess& access);

// Asks for exactly IVariable<T>: a variable whose T is a reference to a derived class is another
// type and raises the fault.
template <class T>
IVariable<T>& TypedVariable(IVariable<>& variable) {
    auto* typed = dynamic_cast<IVariable<T>*>(&variable);
    if (typed == nullptr) ThrowWrongVariable(variable, engine::TypeOf<T>());
    return *typed;
}

// out must point to a live T, since the value is assigned and not constructed in place; the cast
// itself checks nothing.
template <class T>
void ReadValue(IVariable<>& variable, void* out) {
    *static_cast<T*>(out) = TypedVariable<T>(variable).Value();
}
template <class T>
void WriteValueFrom(IVariable<>& variable, const engine::ValueInputPort& port) {
    // Value-initialised, so a plain number or bool starts at zero or false and is not left
    // indeterminate.
    T value{};
    port.Pull(&value);
    TypedVariable<T>(variable).SetValue(std::move(value));
}
template <class T>
void ReadObject(IVariable<>& variable, void* out) {
    *static_cast<engine::GraphObject*>(out) = engine::GraphObject(engine::Boxed::Of(TypedVariable<T>(variable).Value()));
}
// An object of another type raises the box's cast error, which ends the flow.
template <class T>
void WriteObjectFrom(IVariable<>& variable, const engine::ValueInputPort& port) {
    engine::GraphObject value;
    port.Pull(&value);
    // A none object writes T{}, for example an empty reference when T is a Ref. The argument is
    // worked out before SetValue is entered, so a failed Unbox leaves the variable unchanged.
    TypedVariable<T>(variable).SetValue(value.IsNone() ? T{} : value.boxed().template Unbox<T>());
}
// holder points to the blackboard's own shared_ptr<IVariable<T>>. The copy returned shares
// ownership, so the variable stays alive even if the blackboard later drops it.
template <class T>
std::shared_ptr<IVariable<>> FromHolder(const void* holder) {
    return *static_cast<const std::shared_ptr<IVariable<T>>*>(holder);
}

template <class T>
engine::Boxed PullBoxed(const engine::ValueInputPort& port) {
    T value{};
    port.Pull(&value);
    return engine::Boxed::Of(value);
}
// Hands on the box the object already has, whatever type is in it; unlike PullBoxed<T>, it does
// not tie the result to the value type.
inline engine::Boxed PullBoxedObject(const engine::ValueInputPort& port) {
    engine::GraphObject value;
    port.Pull(&value);
    return value.boxed();
}

// Returns the blackboard's shared pointer by reference, with no copy, so the result is good only
// while the holder is. WriteHolder and WriteObjectHolder copy it before they write.
template <class T>
const std::shared_ptr<IVariable<T>>& Held(const void* holder) {
    return *static_cast<const std::shared_ptr<IVariable<T>>*>(holder);
}
// No dynamic_cast, unlike ReadValue: the holder must come from a lookup with the access of this
// same T.
template <class T>
void ReadHolder(const void* holder, void* out) {
    *static_cast<T*>(out) = Held<T>(holder)->Value();
}
// The variable is kept for the write: a handler it runs may change the
// blackboard that held it.
template <class T>
void WriteHolder(const void* holder, const engine::ValueInputPort& port) {
    T value{};
    port.Pull(&value);
    std::shared_ptr<IVariable<T>> variable = Held<T>(holder);
    variable->SetValue(std::move(value));
}
template <class T>
void ReadObjectHolder(const void* holder, void* out) {
    *static_cast<engine::GraphObject*>(out) = engine::GraphObject(engine::Boxed::Of(Held<T>(holder)->Value()));
}
// The object form of WriteHolder, with the none rule of WriteObjectFrom: none writes T{}, and a
// box of another type throws before SetValue runs.
template <class T>
void WriteObjectHolder(const void* holder, const engine::ValueInputPort& port) {
    engine::GraphObject value;
    port.Pull(&value);
    std::shared_ptr<IVariable<T>> variable = Held<T>(holder);
    variable->SetValue(value.IsNone() ? T{} : value.boxed().template Unbox<T>());
}

// The listener is held by the one action added, so the returned removal
// takes exactly that one off (the variable outlives it: its listener keeps it).
template <class T>
std::function<void()> ListenToChanges(IVariable<>& variable, std::function<void()> listener) {
    // The type is checked before anything is added, so a variable of another type raises the fault
    // and leaves no listener behind.
    IVariable<T>& typed = TypedVariable<T>(variable);
    // The new value is not passed on; a listener that needs it has to read the variable.
    Action<T> action([listener = std::move(listener)](const T&) { listener(); });
    typed.onVariableValueChanged() += action;
    return [&typed, action] { typed.onVariableValueChanged() -= action; };
}

// One table per T for the whole program, as an inline variable, so its address can be kept and
// compared. The entries follow the field order of VariableValueAccess.
template <class T>
inline const VariableValueAccess kTypedAccess{&kVariableValueKind<T>, &ReadValue<T>,   &WriteValueFrom<T>,
                                              &FromHolder<T>,         &PullBoxed<T>,   &ReadHolder<T>,
                                              &WriteHolder<T>,        &ListenToChanges<T>};
// Has the same kind, fromHolder and listenToChanges as kTypedAccess<T>; only the moves to and from
// ports differ, as they go through a GraphObject.
template <class T>
inline const VariableValueAccess kObjectAccess{&kVariableValueKind<T>, &ReadObject<T>,       &WriteObjectFrom<T>,
                                               &FromHolder<T>,         &PullBoxedObject,     &ReadObjectHolder<T>,
                                               &WriteObjectHolder<T>,  &ListenToChanges<T>};

template <class T>
const engine::TypeInfo& VariablePortOf() {
    return engine::TypeOf<std::shared_ptr<IVariable<T>>>();
}
template <class T>
const engine::TypeInfo& KeyPortOf() {
    return engine::TypeOf<engine::InterfaceRef<IVariableKeyProvider<T>>>();
}
template <class T>
const IVariableKeyProvider<>* PullKey(const engine::ValueInputPort& port) {
    engine::InterfaceRef<IVariableKeyProvider<T>> key;
    port.Pull(&key);
    return key.get();
}
// Gives the key twice: untyped as the base pointer, and the return value as the address of
// IVariableKeyProvider<T>. The void pointer may be cast back to that type only, since the base can
// lie at another address.
template <class T>
const void* PullKeyTyped(const engine::ValueInputPort& port, const IVariableKeyProvider<>*& untyped) {
    engine::InterfaceRef<IVariableKeyProvider<T>> key;
    port.Pull(&key);
    const IVariableKeyProvider<T>* typed = key.get();
    untyped = typed;
    return typed;
}
template <class TKey>
const engine::TypeInfo& KeyClassPortOf() {
    return engine::TypeOf<engine::Ref<TKey>>();
}
template <class TKey>
const IVariableKeyProvider<>* PullKeyClass(const engine::ValueInputPort& port) {
    engine::Ref<TKey> key;
    port.Pull(&key);
    return key.get();
}
template <class TKey>
const void* PullKeyClassTyped(const engine::ValueInputPort& port, const IVariableKeyProvider<>*& untyped) {
    engine::Ref<TKey> key;
    port.Pull(&key);
    // The conversion to the provider interface comes before the pointer turns into void*.
    // Returning the TKey address itself would be wrong wherever the interface does not lie at the
    // start of the key class.
    const IVariableKeyProvider<typename TKey::ValueT>* typed = key.get();
    untyped = typed;
    return typed;
}
template <class T>
std::shared_ptr<IVariable<>> PullVariable(const engine::ValueInputPort& port) {
    std::shared_ptr<IVariable<T>> variable;
    port.Pull(&variable);
    return variable;
}
// The dynamic cast gives null for a variable of another type, so out is then cleared and does not
// keep an old variable.
template <class T>
void PutVariable(void* out, const std::shared_ptr<IVariable<>>& variable) {
    *static_cast<std::shared_ptr<IVariable<T>>*>(out) = std::dynamic_pointer_cast<IVariable<T>>(variable);
}
template <class T>
const VariableValueAccess* TypedAccessFor(const engine::TypeInfo& valueType) {
    // Compares type info addresses: the float form answers its table for float and null for int.
    return &valueType == &engine::TypeOf<T>() ? &kTypedAccess<T> : nullptr;
}
// Points into the type info's own name string, so nothing has to be freed.
template <class T>
const char* ValueNameOf() {
    return engine::TypeOf<T>().name.c_str();
}

// KeyPort is the only part that varies for a given T. The first two entries have the same function
// type, so swapping them would still compile and show the wrong port types.
template <class T, class KeyPort>
inline const NodeValueForm kTypedForm{&engine::TypeOf<T>, &VariablePortOf<T>, KeyPort::Get(),  &PullVariable<T>,
                                      &PutVariable<T>,    &TypedAccessFor<T>, &ValueNameOf<T>, &kTypedAccess<T>};

template <class T>
struct KeyInterfacePort {
    static constexpr NodeKeyPort Get() { return {&KeyPortOf<T>, &PullKey<T>, &PullKeyTyped<T>}; }
};
template <class TKey>
struct KeyClassPort {
    static constexpr NodeKeyPort Get() { return {&KeyClassPortOf<TKey>, &PullKeyClass<TKey>, &PullKeyClassTyped<TKey>}; }
};

} // namespace detail

template <class T>
const NodeValueForm& NodeValueFormOf() {
    return detail::kTypedForm<T, detail::KeyInterfacePort<T>>;
}
// The value type is taken from TKey::ValueT, so a key class over float uses the same
// kTypedAccess<float> as NodeValueFormOf<float>; only the type of the key port and its pulls
// differ.
template <class TKey>
const NodeValueForm& CustomKeyFormOf() {
    return detail::kTypedForm<typename TKey::ValueT, detail::KeyClassPort<TKey>>;
}

} // namespace kestrun
