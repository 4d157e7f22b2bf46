#pragma once
// Turns the changes of one framework variable into flows, on request:
//
//   "IVariable" -> "Start Listen" subscribes, "Out Start Listen"
//                  each change of the variable -> "Out Changed" (new flow)
//                  "Stop Listen" unsubscribes, "Out Stop Listen"
//
// A stop of the graph suspends a requested subscription and the next start
// restores it on the variable the input yields then, with neither output.
// The node remembers the variable it subscribed to and unsubscribes from
// that one (also when it is destroyed), so its callback never outlives it
// on a variable the input no longer yields.
//
// One class over the erased form for every value type (the change is heard
// through the variable's untyped changed event, raised with every value
// change); its members are registered in node_families.cpp.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "engine/graph/flow_node.h"
#include "framework/graph_nodes/variables/variable_value_nodes.h"

namespace kestrun {

class OnIVariableChanged : public engine::FlowNode, protected VariableNodeForm {
public:
    explicit OnIVariableChanged(const NodeValueForm& form) : VariableNodeForm(form) {}
    ~OnIVariableChanged() override;

    std::string Title() const override { return "On IVariable Changed"; }
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override;

    void StartListen(engine::Flow& flow);
    void StopListen(engine::Flow& flow);
    bool IsRegistered() const { return isRegistered_; }
    bool WasRegistered() const { return wasRegistered_; }

    static void Describe(engine::TypeBuilder<OnIVariableChanged>& t) { t.Base<engine::FlowNode>(); }

private:
    void Subscribe();
    void EndListening();
    void Unsubscribe();
    void OnVariableChanged(IVariable<>* variable);

    const engine::ValueInputPort* variable_ = nullptr;
    engine::FlowOutput outStart_, outStop_, outChanged_;
    std::shared_ptr<IVariable<>> subscribed_;
    bool isRegistered_ = false;
    bool wasRegistered_ = false;
};

} // namespace kestrun
