#pragma once
// Reads and writes of the variable of a key asset, one node class per key
// class (GetFloatVariable, SetBoolVariable, ...):
//
//   getter  "Blackboard Key" (IsGlobal) or "IVariableBlackboard", "Key" -> "Variable", "Value"
//   setter  "Set Value" (ordinary write), "Set Variable" (put this object
//           under the key), "Set Or Create" (set, creating when missing)
//
//   {"id": "get", "class": "GetFloatVariable", "fields": {"IsGlobal": true},
//    "constants": {"Blackboard Key": "boards/Game.asset.json", "Key": "keys/speed.asset.json"}}
//
// Every pull and "Set Value" looks the variable up anew and keeps it as the
// node's last variable; a getter with no blackboard to use answers that
// last variable for "Variable" and fails "Value". Changing IsGlobal
// registers the ports again.
//
// Both families are one class over the erased form; a key class adds only
// its form and one registration line (node_families.cpp).

#include <memory>
#include <string>

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "framework/graph_nodes/variables/variable_value_nodes.h"

namespace kestrun {

class BlackboardKey;

class GetCustomVariable : public engine::FlowNode, protected VariableNodeForm {
public:
    explicit GetCustomVariable(const NodeValueForm& form) : VariableNodeForm(form) {}
    // "Get [Single]", then "\n[" + the key's id + "]" when "Key" yields one.
    std::string Title() const override;
    void RegisterPorts() override;

    // The blackboard of the current mode, or null.
    IVariableBlackboard* UsedBlackboard() const;
    bool isGlobal() const { return IsGlobal; }
    // Switches the mode and registers the ports again.
    void SetIsGlobal(bool global);

    bool IsGlobal = false;
    static void Describe(engine::TypeBuilder<GetCustomVariable>& t) {
        t.Base<engine::FlowNode>().Field<&GetCustomVariable::IsGlobal>("IsGlobal");
    }

private:
    void GetVariable(void* out);
    void GetValue(void* out);

    const engine::ValueInputPort* blackboardKey_ = nullptr;
    const engine::ValueInputPort* blackboard_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
    std::shared_ptr<IVariable<>> variable_;
};

class SetCustomVariable : public engine::FlowNode, protected VariableNodeForm {
public:
    explicit SetCustomVariable(const NodeValueForm& form) : VariableNodeForm(form) {}
    std::string Title() const override;
    void RegisterPorts() override;

    void SetValue(engine::Flow& flow);
    void SetVariable(engine::Flow& flow);
    void SetOrCreate(engine::Flow& flow);

    static void Describe(engine::TypeBuilder<SetCustomVariable>& t) { t.Base<engine::FlowNode>(); }

private:
    // Looks the variable up and keeps it; NodeFault on a miss.
    std::shared_ptr<IVariable<>> Lookup();

    engine::FlowOutput outSetValue_, outSetVariable_, outSetOrCreate_;
    const engine::ValueInputPort* valueSet_ = nullptr;
    const engine::ValueInputPort* variableSet_ = nullptr;
    const engine::ValueInputPort* blackboard_ = nullptr;
    const engine::ValueInputPort* key_ = nullptr;
    std::shared_ptr<IVariable<>> variable_;
};

} // namespace kestrun
