/*
 * Gives a transition its running context while it is checked out, with hooks around that time, and
 * adds a trigger that passes once per priming.
 */
#include "framework/actors/core/actor_state_transition.h"

namespace kestrun {

void ActorStateTransition::OnTransition(IMainBehaviour* main, IActorState* fromState, IActorState* toState) {
    (void)main, (void)fromState, (void)toState;
}

void ActorStateTransition::CheckoutStartEvaluate(IMainBehaviour* main, IActorState* fromStateInstance,
                                                 IActorState* toState, bool disallowReenter,
                                                 bool supersedeDirectEvaluation) {
    _actor = main;
    _fromStateInstance = fromStateInstance;
    _toState = toState;
    _disallowReenter = disallowReenter;
    _supersedeDirectEvaluation = supersedeDirectEvaluation;
    _isRunning = true;
    // Runs last, so the hook sees the whole context.
    OnStart();
}

// OnStop runs with the actor already cleared.
void ActorStateTransition::CheckoutStopEvaluate() {
    _actor = nullptr;
    _isRunning = false;
    OnStop();
}

// Null unless this is a clone, as an asset has no original.
ActorStateTransition* ActorStateTransition::Asset() const {
    IPoolableScriptableObject* original = IsClone() ? Original() : nullptr;
    return original == nullptr ? nullptr : dynamic_cast<ActorStateTransition*>(original);
}

bool TriggerActorStateTransition::OnEvaluate(IMainBehaviour* main) {
    (void)main;
    if (!_isPrimed) return false;
    // Using up the prime keeps one priming from passing twice.
    _isPrimed = false;
    return true;
}

} // namespace kestrun
