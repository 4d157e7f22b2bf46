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
// Each family is one class over an erased core (NodeValueForm); the
// members per value type are constructors made in node_families.cpp, and
// "Object" is the one member shared by every reference type.

#include <memory>

#include "engine/core/type_builder.h"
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
    // The key's variable in the blackboard; NodeFault on a miss.
    std::shared_ptr<IVariable<>> RequiredLookup(IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key,
                                                const VariableValueAccess& access) const;

    const NodeValueForm& form_;
};

class GetIVariableValueCore : public engine::FlowNode, protected VariableNodeForm {
public:
    std::string Title() const override { return "Get IVariable Value"; }
    void RegisterPorts() override;
    static void Describe(engine::TypeBuilder<GetIVariableValueCore>& t) { t.Base<engine::FlowNode>(); }

protected:
    explicit GetIVariableValueCore(const NodeValueForm& form) : VariableNodeForm(form) {}

private:
    void Getter(void* out) const;
    const engine::ValueInputPort* blackboard_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
};

class SetIVariableValueCore : public engine::FlowNode, protected VariableNodeForm {
public:
    std::string Title() const override { return "Set IVariable Value"; }
    void RegisterPorts() override;
    void Set(engine::Flow& flow);
    static void Describe(engine::TypeBuilder<SetIVariableValueCore>& t) { t.Base<engine::FlowNode>(); }

protected:
    explicit SetIVariableValueCore(const NodeValueForm& form) : VariableNodeForm(form) {}

private:
    const engine::ValueInputPort* blackboard_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
    const engine::ValueInputPort* value_ = nullptr;
    engine::FlowOutput outSet_;
};

class SetIVariableValueExactCore : public InOutFlowNode, protected VariableNodeForm {
public:
    std::string Title() const override { return "Set IVariable Value"; }
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<SetIVariableValueExactCore>& t) { t.Base<InOutFlowNode>(); }

protected:
    explicit SetIVariableValueExactCore(const NodeValueForm& form) : VariableNodeForm(form) {}

private:
    const engine::ValueInputPort* variable_ = nullptr;
    const engine::ValueInputPort* value_ = nullptr;
};

class GetVariableFromActorCore : public InOutFlowNode, protected VariableNodeForm {
public:
    std::string Title() const override { return "Get Variable From Actor"; }
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<GetVariableFromActorCore>& t) { t.Base<InOutFlowNode>(); }

protected:
    explicit GetVariableFromActorCore(const NodeValueForm& form) : VariableNodeForm(form) {}

private:
    const engine::ValueInputPort* actor_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
    std::shared_ptr<IVariable<>> variable_;
};

class CastVariableCore : public InOutFlowNode, protected VariableNodeForm {
public:
    std::string Title() const override { return "Cast Variable"; }
    void RegisterPorts() override;
    void In(engine::Flow& flow) override;
    static void Describe(engine::TypeBuilder<CastVariableCore>& t) { t.Base<InOutFlowNode>(); }

protected:
    explicit CastVariableCore(const NodeValueForm& form) : VariableNodeForm(form) {}

private:
    const engine::ValueInputPort* boxed_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
    std::shared_ptr<IVariable<>> variable_;
};

// The members: a constructor each, made once in node_families.cpp.
#define KESTRUN_VARIABLE_NODE_MEMBER(Family)                                                                \
    template <class T>                                                                                    \
    class Family final : public Family##Core {                                                            \
    public:                                                                                               \
        Family();                                                                                         \
        static void Describe(engine::TypeBuilder<Family>& t) { t.template Base<Family##Core>(); }         \
    };
KESTRUN_VARIABLE_NODE_MEMBER(GetIVariableValue)
KESTRUN_VARIABLE_NODE_MEMBER(SetIVariableValue)
KESTRUN_VARIABLE_NODE_MEMBER(SetIVariableValueExact)
KESTRUN_VARIABLE_NODE_MEMBER(GetVariableFromActor)
KESTRUN_VARIABLE_NODE_MEMBER(CastVariable)
#undef KESTRUN_VARIABLE_NODE_MEMBER

} // namespace kestrun
