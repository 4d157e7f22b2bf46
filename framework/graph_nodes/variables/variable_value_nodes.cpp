/*
 * Resolves node inputs in small steps that throw NodeFault when something is missing, so the node
 * bodies read as a straight line of successful cases. The value getter and the "Set" node go key,
 * blackboard, holder, then read or write through the access of the value type. The exact setter
 * skips the blackboard and works on a variable handed in directly. The actor lookup and the cast
 * store their result in variable_ when the flow runs, and their output port only hands out that
 * stored result.
 */
#include "framework/graph_nodes/variables/variable_value_nodes.h"

#include <string>

#include "engine/core/objects/interface_ref.h"
#include "engine/graph/node_fault.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

using engine::NodeFault;

// --- shared steps

IVariableBlackboard& VariableNodeForm::RequiredBlackboard(const engine::ValueInputPort* port) {
    engine::InterfaceRef<IVariableBlackboard> blackboard;
    // An unconnected or empty input leaves the local reference null, so both end in the same fault
    // as a null port.
    if (port != nullptr) port->Pull(&blackboard);
    if (blackboard.get() == nullptr) throw NodeFault("no blackboard");
    return *blackboard.get();
}

const IVariableKeyProvider<>& VariableNodeForm::RequiredKey(const engine::ValueInputPort* port) const {
    const IVariableKeyProvider<>* key = port != nullptr ? form_.key.pull(*port) : nullptr;
    if (key == nullptr) throw NodeFault("no key");
    return *key;
}

std::shared_ptr<IVariable<>> VariableNodeForm::RequiredVariable(const engine::ValueInputPort* port) const {
    std::shared_ptr<IVariable<>> variable = port != nullptr ? form_.pullVariable(*port) : nullptr;
    if (variable == nullptr) throw NodeFault("no variable");
    return variable;
}

const VariableValueAccess& VariableNodeForm::AccessOf(const IVariableKeyProvider<>& key) const {
    const engine::TypeInfo* type = key.ValueType();
    // A key without a value type is treated like one the form has no access for, so accessFor
    // never sees a null type.
    const VariableValueAccess* access = type != nullptr ? form_.accessFor(*type) : nullptr;
    if (access == nullptr) throw NodeFault("key " + key.StringID() + " is not a key of " + form_.valueName());
    return *access;
}

const VariableValueAccess& VariableNodeForm::AccessOf(const IVariable<>& variable) const {
    const VariableValueAccess* access = form_.accessFor(variable.ValueType());
    if (access == nullptr) throw NodeFault("a variable of " + variable.ValueType().name + " is not one of " + form_.valueName());
    return *access;
}

std::shared_ptr<IVariable<>> VariableNodeForm::RequiredLookup(IVariableBlackboard& blackboard,
                                                              const IVariableKeyProvider<>& key,
                                                              const VariableValueAccess& access) const {
    // Returns shared ownership of the variable, unlike RequiredHolder, whose raw pointer is meant
    // for use at once.
    std::shared_ptr<IVariable<>> variable = FindVariable(blackboard, key, access);
    if (variable == nullptr) throw NodeFault("no variable " + key.StringID() + " in " + blackboard.Name());
    return variable;
}

VariableNodeForm::KeyOfType VariableNodeForm::RequiredTypedKey(const engine::ValueInputPort* port) const {
    KeyOfType key;
    // One pull fills both views: the plain key through the second argument and the typed one as
    // the result. The typed view may be null although a key was found.
    if (port != nullptr) key.typed = form_.key.pullTyped(*port, key.key);
    if (key.key == nullptr) throw NodeFault("no key");
    // Short path for a form with one fixed value type: the pull has already proved the type, so
    // neither an access lookup nor a cast is needed.
    if (key.typed != nullptr && form_.fixed != nullptr) {
        key.access = form_.fixed;
        return key;
    }
    // Otherwise the key's own value type picks the access, and that access makes the typed view.
    // This serves a form without a fixed access, and also a fixed form whose pull gave a key but
    // no typed view; a key of a foreign type faults in AccessOf.
    key.access = &AccessOf(*key.key);
    key.typed = key.access->kind->castKey(key.key);
    if (key.typed == nullptr) throw NodeFault("key " + key.key->StringID() + " is not a key of " + form_.valueName());
    return key;
}

const void* VariableNodeForm::RequiredHolder(IVariableBlackboard& blackboard, const KeyOfType& key) {
    const void* holder = FindHolder(blackboard, *key.key, key.typed, *key.access);
    if (holder == nullptr) throw NodeFault("no variable " + key.key->StringID() + " in " + blackboard.Name());
    return holder;
}

namespace {
const engine::TypeInfo& BlackboardPort() { return engine::TypeOf<engine::InterfaceRef<IVariableBlackboard>>(); }
} // namespace

// --- GetIVariableValue

void GetIVariableValue::RegisterPorts() {
    blackboard_ = AddValueInputPort("Variable Blackboard", BlackboardPort());
    key_ = AddValueInputPort("Custom Variable Key", form_.key.type());
    AddValueOutputPort("Value", form_.valuePort(), [this](void* out) { Getter(out); });
}

// Runs anew on each pull and stores nothing, so the value is the one the blackboard holds at that
// moment. With both inputs missing, the fault names the key, because it is resolved first.
void GetIVariableValue::Getter(void* out) const {
    const KeyOfType key = RequiredTypedKey(key_);
    IVariableBlackboard& blackboard = RequiredBlackboard(blackboard_);
    key.access->readHolder(RequiredHolder(blackboard, key), out);
}

// --- SetIVariableValue

void SetIVariableValue::RegisterPorts() {
    blackboard_ = AddValueInputPort("Variable Blackboard", BlackboardPort());
    key_ = AddValueInputPort("Custom Variable Key", form_.key.type());
    value_ = AddValueInputPort("Value", form_.valuePort());
    AddFlowInput<&SetIVariableValue::Set>("Set");
    outSet_ = AddFlowOutput("Out");
}

void SetIVariableValue::Set(engine::Flow& flow) {
    const KeyOfType key = RequiredTypedKey(key_);
    IVariableBlackboard& blackboard = RequiredBlackboard(blackboard_);
    // The value input is passed as a port, not as a value. The holder is looked up before
    // writeHolder starts, so a missing variable faults without the value being pulled by it.
    key.access->writeHolder(RequiredHolder(blackboard, key), *value_);
    outSet_.Call(flow);
}

// --- SetIVariableValueExact

void SetIVariableValueExact::RegisterPorts() {
    // The base call comes first and has to stay: In and out_ belong to the base class, and only
    // the extra ports are added below.
    InOutFlowNode::RegisterPorts();
    variable_ = AddValueInputPort("IVariable", form_.variablePort());
    value_ = AddValueInputPort("Value", form_.valuePort());
    AddValueOutputPort("IVariable Value", form_.valuePort(), [this](void* out) {
        std::shared_ptr<IVariable<>> variable = RequiredVariable(variable_);
        AccessOf(*variable).read(*variable, out);
    });
}

void SetIVariableValueExact::In(engine::Flow& flow) {
    std::shared_ptr<IVariable<>> variable = RequiredVariable(variable_);
    // The access follows the value type of the variable actually received, not a key, since this
    // node has no key input.
    AccessOf(*variable).writeFrom(*variable, *value_);
    out_.Call(flow);
}

// --- GetVariableFromActor

void GetVariableFromActor::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    actor_ = AddValueInputPort("IActor", engine::TypeOf<engine::InterfaceRef<IActor>>());
    key_ = AddValueInputPort("Key", form_.key.type());
    // Hands out what the last completed lookup stored. Pulling this port does not search again, so
    // a variable added to the blackboard later shows up only after "In" has run once more.
    AddValueOutputPort("Variable", form_.variablePort(), [this](void* out) { form_.putVariable(out, variable_); });
}

void GetVariableFromActor::In(engine::Flow& flow) {
    engine::InterfaceRef<IActor> actor;
    actor_->Pull(&actor);
    // A fault here or at the key leaves variable_ as the previous run stored it; only a lookup
    // that gets through replaces it.
    if (actor.get() == nullptr) throw NodeFault("no actor");
    IVariableBlackboard* blackboard = actor->VariableBlackboard();
    // The key is required even when the actor has no blackboard, but its value type is checked
    // only when there is one to search.
    const IVariableKeyProvider<>& key = RequiredKey(key_);
    // An actor without a blackboard holds no variable: found none.
    variable_ = blackboard != nullptr ? FindVariable(*blackboard, key, AccessOf(key)) : nullptr;
    out_.Call(flow);
}

// --- CastVariable

void CastVariable::RegisterPorts() {
    InOutFlowNode::RegisterPorts();
    boxed_ = AddValueInputPort("IVariable Boxed", engine::TypeOf<std::shared_ptr<IVariable<>>>());
    key_ = AddValueInputPort("Casted Key", form_.key.type());
    AddValueOutputPort("Variable", form_.variablePort(), [this](void* out) { form_.putVariable(out, variable_); });
}

void CastVariable::In(engine::Flow& flow) {
    const IVariableKeyProvider<>& key = RequiredKey(key_);
    std::shared_ptr<IVariable<>> variable;
    boxed_->Pull(&variable);
    // By the exact value type of the key: the key itself plays no part.
    const VariableValueAccess& access = AccessOf(key);
    // A failed cast is a result, not a fault. With a "Single" key and a boxed "Vector3" variable
    // the cast gives null, variable_ becomes null and "Out" still runs; a null input ends the same
    // way. On success the original shared pointer is stored, so the output shares ownership of the
    // same variable.
    variable_ = variable != nullptr && access.kind->castVariable(variable.get()) != nullptr ? variable : nullptr;
    out_.Call(flow);
}

} // namespace kestrun
