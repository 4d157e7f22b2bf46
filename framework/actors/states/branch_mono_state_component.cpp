/*
 * Runs one child state at a time, entering and exiting it along with this component.
 */
#include "framework/actors/states/branch_mono_state_component.h"

namespace kestrun {

void BranchMonoStateComponent::OnActorEnter() {
    InitializedMonoStateComponent::OnActorEnter();
    // Stored before it is entered, so a switch requested during that enter already sees it as
    // current.
    currentState_ = InitialState();
    if (IActorState* state = currentState_.get()) state->CheckoutEnter(Main());
}

void BranchMonoStateComponent::OnActorExit() {
    InitializedMonoStateComponent::OnActorExit();
    if (IActorState* state = currentState_.get()) state->CheckoutExit();
    currentState_ = nullptr;
}

void BranchMonoStateComponent::SwitchStateIfNotEntered(IActorState* toState) {
    if (toState == currentState_.get()) return;
    // The old state exits before the new one enters; a null toState just leaves nothing running.
    if (IActorState* current = currentState_.get()) current->CheckoutExit();
    currentState_ = toState;
    if (toState != nullptr) toState->CheckoutEnter(Main());
}

} // namespace kestrun
