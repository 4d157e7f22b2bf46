/*
 * Ties the run of a graph owner to the enter and exit calls of a state. Both states go through two
 * helpers that accept a null owner, so an unassigned reference makes enter and exit do nothing.
 * The activation state picks its pair of calls by useExact_: the "any" pair serves the exact
 * owner, the "actor" pair the one found in the blackboard.
 */
#include "framework/graph_nodes/owners/flow_controller_states.h"

namespace kestrun {

namespace {
// Initialises first, since a start needs an initialised owner. With unlessRunning false,
// StartGraph() is called even on a running graph.
void InitializeAndStart(engine::GraphOwner* owner, bool unlessRunning) {
    if (owner == nullptr) return;
    if (!owner->IsInitialized()) owner->Initialize();
    if (unlessRunning && owner->IsRunning()) return;
    owner->StartGraph();
}
void Stop(engine::GraphOwner* owner) {
    if (owner != nullptr) owner->StopGraph(true);
}
} // namespace

void FlowControllerState::Describe(engine::TypeBuilder<FlowControllerState>& t) {
    t.Base<MonoStateComponent>().Field<&FlowControllerState::flowScriptController_>("_flowScriptController",
                                                                                    engine::FieldAccess::Private);
}

void FlowControllerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    InitializeAndStart(flowScriptController_.get(), true);
}

void FlowControllerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Stop(flowScriptController_.get());
}

void ActivationFlowScriptControllerState::Describe(engine::TypeBuilder<ActivationFlowScriptControllerState>& t) {
    using S = ActivationFlowScriptControllerState;
    t.Base<MonoStateComponent>()
        .Field<&S::useExact_>("_useExact", engine::FieldAccess::Private)
        .Field<&S::exactFlow_>("_exactFlow", engine::FieldAccess::Private)
        .Field<&S::flowScriptControllerCVK_>("_flowScriptControllerCVK", engine::FieldAccess::Private);
}

void ActivationFlowScriptControllerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (useExact_) return;
    FlowScriptControllerCVK* key = flowScriptControllerCVK_.get();
    // A null key clears the variable from an earlier enter, so the next exit cannot stop that
    // one's graph.
    flowScriptController_ = key != nullptr ? key->Get(VariableBlackboard()) : nullptr;
    if (flowScriptController_ != nullptr) InitializeAndStart(flowScriptController_->Value().get(), false);
}

void ActivationFlowScriptControllerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (useExact_) InitializeAndStart(exactFlow_.get(), false);
}

void ActivationFlowScriptControllerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The key is not looked up again, but the kept variable's value is read afresh.
    if (!useExact_ && flowScriptController_ != nullptr) Stop(flowScriptController_->Value().get());
}

void ActivationFlowScriptControllerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (useExact_) Stop(exactFlow_.get());
}

} // namespace kestrun
