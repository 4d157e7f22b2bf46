/*
 * Keeps one subscription in step with flow inputs and graph state. StartListen and OnGraphStarted
 * both go through Subscribe, StopListen and OnGraphStopped through EndListening, while the
 * destructor goes straight to Unsubscribe. The typed and the untyped notification meet in
 * OnValueChanged, which starts the new flow.
 */
#include "framework/graph_nodes/variables/variable_change_listener.h"

#include "engine/graph/node_fault.h"
#include "framework/foundation/events/action.h"

namespace kestrun {

OnIVariableChanged::~OnIVariableChanged() { Unsubscribe(); }

void OnIVariableChanged::RegisterPorts() {
    variable_ = AddValueInputPort("IVariable", form_.variablePort());
    // Reads the variable the input yields at the time of the pull, which can differ from
    // subscribed_ if the input changed after the start.
    AddValueOutputPort("IVariable Value", form_.valuePort(), [this](void* out) {
        std::shared_ptr<IVariable<>> variable = RequiredVariable(variable_);
        AccessOf(*variable).read(*variable, out);
    });
    AddFlowInput<&OnIVariableChanged::StartListen>("Start Listen");
    AddFlowInput<&OnIVariableChanged::StopListen>("Stop Listen");
    outStart_ = AddFlowOutput("Out Start Listen");
    outStop_ = AddFlowOutput("Out Stop Listen");
    outChanged_ = AddFlowOutput("Out Changed");
}

void OnIVariableChanged::StartListen(engine::Flow& flow) {
    if (isRegistered_) return;
    Subscribe();
    // A start that found no variable subscribed nothing: no output.
    if (subscribed_ == nullptr) throw engine::NodeFault("no variable to listen to");
    outStart_.Call(flow);
}

void OnIVariableChanged::StopListen(engine::Flow& flow) {
    if (!isRegistered_) return;
    EndListening();
    outStop_.Call(flow);
}

void OnIVariableChanged::Subscribe() {
    if (isRegistered_) return;
    isRegistered_ = true;
    std::shared_ptr<IVariable<>> variable = variable_ != nullptr ? form_.pullVariable(*variable_) : nullptr;
    if (variable == nullptr) return;
    subscribed_ = std::move(variable);
    const VariableValueAccess* access = form_.accessFor(subscribed_->ValueType());
    if (access != nullptr && access->listenToChanges != nullptr) {
        // The returned function is the only handle kept for removing the typed listener, and
        // whether it is set later tells Unsubscribe which event to leave.
        unsubscribe_ = access->listenToChanges(*subscribed_, [this] { OnValueChanged(); });
    } else {
        subscribed_->onVariableChanged() += Action<IVariable<>*>(this, &OnIVariableChanged::OnVariableChanged);
    }
}

void OnIVariableChanged::EndListening() {
    if (!isRegistered_) return;
    isRegistered_ = false;
    Unsubscribe();
}

void OnIVariableChanged::Unsubscribe() {
    // Reached with nothing subscribed when the destructor follows an earlier stop, or when no
    // start ever happened.
    if (subscribed_ == nullptr) return;
    // Both members are emptied before the removal runs, so a nested call finds nothing left to do;
    // the local pointer keeps the variable alive until the removal is finished.
    std::shared_ptr<IVariable<>> variable = std::move(subscribed_);
    subscribed_ = nullptr;
    if (unsubscribe_) {
        std::function<void()> unsubscribe = std::move(unsubscribe_);
        unsubscribe_ = nullptr;
        unsubscribe();
    } else {
        variable->onVariableChanged() -= Action<IVariable<>*>(this, &OnIVariableChanged::OnVariableChanged);
    }
}

void OnIVariableChanged::OnVariableChanged(IVariable<>* variable) {
    (void)variable;
    OnValueChanged();
}

void OnIVariableChanged::OnValueChanged() {
    Guarded("Out Changed", [this] { StartFlow(outChanged_); });
}

void OnIVariableChanged::OnGraphStopped() {
    engine::FlowNode::OnGraphStopped();
    if (!isRegistered_) return;
    // Set only when listening was on, because EndListening clears isRegistered_ and the next start
    // would otherwise have nothing to go by.
    wasRegistered_ = true;
    EndListening();
}

void OnIVariableChanged::OnGraphStarted() {
    engine::FlowNode::OnGraphStarted();
    if (!wasRegistered_) return;
    wasRegistered_ = false;
    Subscribe();
}

} // namespace kestrun
