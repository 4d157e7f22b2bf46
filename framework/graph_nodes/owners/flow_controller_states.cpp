#include "framework/graph_nodes/owners/flow_controller_states.h"

namespace kestrun {

namespace {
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
    t.Base<MonoStateComponent>().Field<&FlowControllerState::_flowScriptController>("_flowScriptController",
                                                                                    engine::FieldAccess::Private);
}

void FlowControllerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    InitializeAndStart(_flowScriptController.get(), true);
}

void FlowControllerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    Stop(_flowScriptController.get());
}

void ActivationFlowScriptControllerState::Describe(engine::TypeBuilder<ActivationFlowScriptControllerState>& t) {
    using S = ActivationFlowScriptControllerState;
    t.Base<MonoStateComponent>()
        .Field<&S::_useExact>("_useExact", engine::FieldAccess::Private)
        .Field<&S::_exactFlow>("_exactFlow", engine::FieldAccess::Private)
        .Field<&S::_flowScriptControllerCVK>("_flowScriptControllerCVK", engine::FieldAccess::Private);
}

void ActivationFlowScriptControllerState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (_useExact) return;
    FlowScriptControllerCVK* key = _flowScriptControllerCVK.get();
    _flowScriptController = key != nullptr ? key->Get(VariableBlackboard()) : nullptr;
    if (_flowScriptController != nullptr) InitializeAndStart(_flowScriptController->Value().get(), false);
}

void ActivationFlowScriptControllerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    if (_useExact) InitializeAndStart(_exactFlow.get(), false);
}

void ActivationFlowScriptControllerState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    if (!_useExact && _flowScriptController != nullptr) Stop(_flowScriptController->Value().get());
}

void ActivationFlowScriptControllerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (_useExact) Stop(_exactFlow.get());
}

} // namespace kestrun
