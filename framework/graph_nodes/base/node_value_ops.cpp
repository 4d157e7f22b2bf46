/*
 * Looks up blackboard variables through a value type's access table, and defines the object form,
 * which serves reference types whose value type is known only at run time. AddObjectAccess fills a
 * shared table keyed by value type; the object form's accessFor reads it, so a type must be added
 * before nodes can use it. The other functions of the form move untyped keys and variables through
 * ports.
 */
#include "framework/graph_nodes/base/node_value_ops.h"

#include <map>
#include <string>

#include "engine/core/objects/interface_ref.h"
#include "engine/graph/graph_object.h"
#include "engine/graph/node_fault.h"
#include "framework/graph_nodes/base/node_value_tables.h"

namespace kestrun {

// castKey gives the key as the type the blackboard's typed core expects; a null there ends the
// search before the blackboard is asked. The holder found is turned into a shared pointer of the
// caller's own, unlike in FindHolder.
std::shared_ptr<IVariable<>> FindVariable(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key,
                                          const VariableValueAccess& access) {
    const void* typedKey = access.kind->castKey(&key);
    if (typedKey == nullptr) return nullptr;
    const void* holder = blackboard.FindTyped(TypedKey{key, typedKey, *access.kind}, false);
    return holder == nullptr ? nullptr : access.fromHolder(holder);
}

const void* FindHolder(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key, const void* typedKey,
                       const VariableValueAccess& access) {
    return blackboard.FindTyped(TypedKey{key, typedKey, *access.kind}, false);
}

namespace detail {

void ThrowWrongVariable(const IVariable<>& variable, const engine::TypeInfo& expected) {
    throw engine::NodeFault("the variable holds " + variable.ValueType().name + ", not " + expected.name);
}

namespace {

// The accesses of the reference types, by value type: the object form
// finds them at run time.
std::map<const engine::TypeInfo*, VariableValueAccess>& ObjectAccesses() {
    // A function-local static, made on first use, so AddObjectAccess may be called while other
    // files' globals are still being initialised.
    static std::map<const engine::TypeInfo*, VariableValueAccess> table;
    return table;
}

const engine::TypeInfo& ObjectValuePort() { return engine::TypeOf<engine::GraphObject>(); }
const engine::TypeInfo& ObjectVariablePort() { return engine::TypeOf<std::shared_ptr<IVariable<>>>(); }
const engine::TypeInfo& ObjectKeyPort() { return engine::TypeOf<engine::InterfaceRef<IVariableKeyProvider<>>>(); }

const IVariableKeyProvider<>* PullObjectKey(const engine::ValueInputPort& port) {
    engine::InterfaceRef<IVariableKeyProvider<>> key;
    port.Pull(&key);
    return key.get();
}
// The null answer tells the caller that it has only the untyped key and must have it cast by an
// access's kind, as FindVariable does.
const void* PullObjectKeyTyped(const engine::ValueInputPort& port, const IVariableKeyProvider<>*& key) {
    key = PullObjectKey(port);
    return nullptr;
}

std::shared_ptr<IVariable<>> PullObjectVariable(const engine::ValueInputPort& port) {
    std::shared_ptr<IVariable<>> variable;
    port.Pull(&variable);
    return variable;
}

void PutObjectVariable(void* out, const std::shared_ptr<IVariable<>>& variable) {
    *static_cast<std::shared_ptr<IVariable<>>*>(out) = variable;
}

// Matches the address of the type info, so a derived type without an entry of its own gets null
// and not the entry of its base. The pointer stays valid as more types are added, since a std::map
// does not move its entries.
const VariableValueAccess* ObjectAccessFor(const engine::TypeInfo& valueType) {
    auto found = ObjectAccesses().find(&valueType);
    return found == ObjectAccesses().end() ? nullptr : &found->second;
}

const char* ObjectName() { return "Object"; }

} // namespace

void AddObjectAccess(const engine::TypeInfo& valueType, const VariableValueAccess& access) {
    // Adding a type again overwrites its entry in place.
    ObjectAccesses()[&valueType] = access;
}

// The entries follow the field order of NodeValueForm. The last one, fixed, is null because the
// access depends on the key or variable met at run time.
const NodeValueForm kObjectForm{&ObjectValuePort,    &ObjectVariablePort, {&ObjectKeyPort, &PullObjectKey, &PullObjectKeyTyped},
                                &PullObjectVariable, &PutObjectVariable,  &ObjectAccessFor,
                                &ObjectName,         nullptr};

} // namespace detail

template <>
const NodeValueForm& NodeValueFormOf<engine::GraphObject>() {
    return detail::kObjectForm;
}

} // namespace kestrun
