#pragma once
// What the variable node families need of a value type, as plain function
// tables, so that each family is one class over an erased core and a value
// type adds only these tables and a constructor:
//
//   class GetIVariableValue : public FlowNode { ... const NodeValueForm& form_; };
//   template <class T> class GetIVariableValue final : public GetIVariableValue {
//   public: GetIVariableValue() : GetIVariableValue(NodeValueFormOf<T>()) {}
//   };
//
// A form says which port types a family member shows (the value, the key,
// the variable) and how to pull them; the access of a value type moves a
// value between a variable and a port. A typed form has one access, its
// own; the object form (the one definition shared by every reference type)
// finds the access by the run-time value type of the key or variable, so a
// variable of a derived type is not one of its base type.
//
// The tables are made in node_value_types.cpp for the node value types and
// the value types of the custom-variable nodes; nothing here instantiates.

#include <functional>
#include <memory>

#include "engine/core/types/type_info.h"
#include "engine/graph/graph_ports.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_blackboard.h"
#include "framework/variables/keys/variable_key_provider.h"

namespace kestrun {

// A value type's moves between a variable of it and a port value (the
// value itself, or "any object" in the object form).
struct VariableValueAccess {
    const VariableValueKind* kind = nullptr;
    // out is a port value of the form.
    void (*read)(IVariable<>& variable, void* out) = nullptr;
    // Pulls the port and writes it with the variable's ordinary set.
    void (*writeFrom)(IVariable<>& variable, const engine::ValueInputPort& port) = nullptr;
    // The variable a blackboard's typed core answered (its kept holder).
    std::shared_ptr<IVariable<>> (*fromHolder)(const void* holder) = nullptr;
    // The port's value, boxed as the value type.
    engine::Boxed (*pullBoxed)(const engine::ValueInputPort& port) = nullptr;
    // The same moves through a blackboard's kept holder of the variable
    // (what its typed core answered), with no cast.
    void (*readHolder)(const void* holder, void* out) = nullptr;
    void (*writeHolder)(const void* holder, const engine::ValueInputPort& port) = nullptr;
    // Adds listener to the variable's typed value-changed event, so it is
    // told in that event's subscription order, and answers what takes it off.
    std::function<void()> (*listenToChanges)(IVariable<>& variable, std::function<void()> listener) = nullptr;
};

// How a family member's key input reads its key.
struct NodeKeyPort {
    const engine::TypeInfo& (*type)() = nullptr;
    // Null when the input yields none.
    const IVariableKeyProvider<>* (*pull)(const engine::ValueInputPort& port) = nullptr;
    // The same, and the key as IVariableKeyProvider<T> when the port holds
    // it typed (null for the object form's untyped keys).
    const void* (*pullTyped)(const engine::ValueInputPort& port, const IVariableKeyProvider<>*& key) = nullptr;
};

struct NodeValueForm {
    const engine::TypeInfo& (*valuePort)() = nullptr;
    const engine::TypeInfo& (*variablePort)() = nullptr;
    NodeKeyPort key;
    // Null when the input yields none.
    std::shared_ptr<IVariable<>> (*pullVariable)(const engine::ValueInputPort& port) = nullptr;
    // out is a variable port value; a variable of another type is none.
    void (*putVariable)(void* out, const std::shared_ptr<IVariable<>>& variable) = nullptr;
    // The access for a value type, or null when the form has none for it.
    const VariableValueAccess* (*accessFor)(const engine::TypeInfo& valueType) = nullptr;
    // The name of the value type in titles ("Single"; "Object" for the object form).
    const char* (*valueName)() = nullptr;
    // The access of a typed form (null for the object form).
    const VariableValueAccess* fixed = nullptr;
};

// The typed form of T, whose key port takes IVariableKeyProvider<T>.
template <class T>
const NodeValueForm& NodeValueFormOf();
// The same form with the key port of the key class TKey (the custom-variable nodes).
template <class TKey>
const NodeValueForm& CustomKeyFormOf();

// The variable under key in blackboard as the access's value type, without
// adding it; null on a miss (which the blackboard reports as it does).
std::shared_ptr<IVariable<>> FindVariable(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key,
                                          const VariableValueAccess& access);
// The same as the blackboard's kept holder, for a key already typed; null
// on a miss. Valid until the blackboard changes: use it at once.
const void* FindHolder(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key, const void* typedKey,
                       const VariableValueAccess& access);

} // namespace kestrun
