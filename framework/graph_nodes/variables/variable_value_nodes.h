#pragma once
// Typed access of flow graphs to framework variables, five families:
//
//   GetIVariableValue<T>       "Variable Blackboard", "Custom Variable Key" -> "Value" (pulled)
//   SetIVariableValue<T>       blackboard, key, "Value"; "Set" -> ordinary write -> "Out"
//   SetIVariableValueExact<T>  "IVariable", "Value"; "In" -> write -> "Out"; "IVariable Value"
//   GetVariableFromActor<T>    "IActor", "Key"; "In" -> lookup -> "Out"; "Variable" (stored)
//   CastVariable<T>            "IVariable Boxed", "Casted Key"; "In" -> exact cast -> "Out"; "Variable"
//
// Graph files name a member by class and value type:
//   {"id": "set", "class": "SetIVariableValue", "type": "Single",
//    "constants": {"Custom Variable Key": "keys/speed.asset.json", "Value": 2.5}}
//
// None of them adds a variable to a blackboard. A lookup that finds
// nothing, or a required input that yields none, ends the flow (the graph
// logs it once); a write to a locked variable is the variable's own
// business and "Out" still runs.
//
// Each family is one class over an erased core: a member is the class made
// with the form of its value type (NodeValueForm), registered in
// node_families.cpp; "Object" is the one member of every reference type.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "framework/graph_nodes/base/in_out_flow_node.h"
#include "framework/graph_nodes/base/node_value_ops.h"

namespace kestrun {

class IVariableBlackboard;

// What the families share: the form and the erased steps over it.
class VariableNodeForm {
public:
    explicit VariableNodeForm(const NodeValueForm& form) : form_(form) {}
    const NodeValueForm& form() const { return form_; }

protected:
    // The blackboard input; NodeFault when it yields none.
    static IVariableBlackboard& RequiredBlackboard(const engine::ValueInputPort* port);
    // The key input; NodeFault when it yields none.
    const IVariableKeyProvider<>& RequiredKey(const engine::ValueInputPort* port) const;
    // The variable input; NodeFault when it yields none.
    std::shared_ptr<IVariable<>> RequiredVariable(const engine::ValueInputPort* port) const;
    // The access of the key's value type; NodeFault when the form has none.
    const VariableValueAccess& AccessOf(const IVariableKeyProvider<>& key) const;
    const VariableValueAccess& AccessOf(const IVariable<>& variable) const;
    // A key with its typed view and its access (no cast for a typed form).
    struct KeyOfType {
        const IVariableKeyProvider<>* key = nullptr;
        const void* typed = nullptr;
        const VariableValueAccess* access = nullptr;
    };
    // The key input typed; NodeFault when it yields none or a key of another type.
    KeyOfType RequiredTypedKey(const engine::ValueInputPort* port) const;
    // The blackboard's holder of the key's variable; NodeFault on a miss.
    static const void* RequiredHolder(IVariableBlackboard& blackboard, const KeyOfType& key);
    // The key's variable in the blackboard; NodeFault on a miss.
    std::shared_ptr<IVariable<>> RequiredLookup(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key,
                                                const VariableValueAccess& access) const;

    const NodeValueForm& form_;
};

class GetIVariableValue : public engine::FlowNode, protected VariableNodeForm {
public:
    explicit GetIVariableValue(const NodeValueForm& form) : VariableNodeForm(form) {}
    std::string Title() const override { return "Get IVariable Value"; }
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetIVariableValue>& t) { t.Base<engine::FlowNode>(); }

private:
    void Getter(void* out) const;
    const engine::ValueInputPort* blackboard_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
};

class SetIVariableValue : public engine::FlowNode, protected VariableNodeForm {
public:
    explicit SetIVariableValue(const NodeValueForm& form) : VariableNodeForm(form) {}
    std::string Title() const override { return "Set IVariable Value"; }
    void RegisterPorts() override;
    void Set(engine::Flow& flow);
    static void Describe(engine::TypeBuilder<SetIVariableValue>& t) { t.Base<engine::FlowNode>(); }

private:
    const engine::ValueInputPort* blackboard_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
    const engine::ValueInputPort* value_ = nullptr;
    engine::FlowOutput outSet_;
};

class SetIVariableValueExact : public InOutFlowNode, protected VariableNodeForm {
public:
    explicit SetIVariableValueExact(const NodeValueForm& form) : VariableNodeForm(form) {}
    std::string Title() const override { return "Set IVariable Value"; }
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<SetIVariableValueExact>& t) { t.Base<InOutFlowNode>(); }

private:
    const engine::ValueInputPort* variable_ = nullptr;
    const engine::ValueInputPort* value_ = nullptr;
};

class GetVariableFromActor : public InOutFlowNode, protected VariableNodeForm {
public:
    explicit GetVariableFromActor(const NodeValueForm& form) : VariableNodeForm(form) {}
    std::string Title() const override { return "Get Variable From Actor"; }
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<GetVariableFromActor>& t) { t.Base<InOutFlowNode>(); }

private:
    const engine::ValueInputPort* actor_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
    std::shared_ptr<IVariable<>> variable_;
};

class CastVariable : public InOutFlowNode, protected VariableNodeForm {
public:
    explicit CastVariable(const NodeValueForm& form) : VariableNodeForm(form) {}
    std::string Title() const override { return "Cast Variable"; }
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<CastVariable>& t) { t.Base<InOutFlowNode>(); }

private:
    const engine::ValueInputPort* boxed_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
    std::shared_ptr<IVariable<>> variable_;
};

} // namespace kestrun
