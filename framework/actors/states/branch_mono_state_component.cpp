#include "framework/actors/states/branch_mono_state_component.h"

namespace kestrun {

void BranchMonoStateComponent::OnActorEnter() {
    InitializedMonoStateComponent::OnActorEnter();
    _currentState = InitialState();
    if (IActorState* state = _currentState.get()) state->CheckoutEnter(Main());
}

void BranchMonoStateComponent::OnActorExit() {
    InitializedMonoStateComponent::OnActorExit();
    if (IActorState* state = _currentState.get()) state->CheckoutExit();
    _currentState = nullptr;
}

void BranchMonoStateComponent::SwitchStateIfNotEntered(IActorState* toState) {
    if (toState == _currentState.get()) return;
    if (IActorState* current = _currentState.get()) current->CheckoutExit();
    _currentState = toState;
    if (toState != nullptr) toState->CheckoutEnter(Main());
}

} // namespace kestrun
