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
// One class over the erased form for every value type. The change is heard
// on the variable's typed value-changed event, so "Out Changed" runs in its
// subscription order among the variable's other listeners, inside the
// notification (the untyped changed event, raised after all of them, only
// for a value type the form has no access for). Its members are registered
// in node_families.cpp.

#include <functional>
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
    void OnValueChanged();

    const engine::ValueInputPort* variable_ = nullptr;
    engine::FlowOutput outStart_, outStop_, outChanged_;
    std::shared_ptr<IVariable<>> subscribed_;
    std::function<void()> unsubscribe_; // the typed listener's removal; empty on the untyped event
    bool isRegistered_ = false;
    bool wasRegistered_ = false;
};

} // namespace kestrun
