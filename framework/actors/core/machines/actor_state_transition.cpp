/*
 * Checks a transition clone in and out of evaluation, finds the asset behind it and decides for
 * triggers. OnStart sees the filled checkout record.
 */
#include "framework/actors/core/machines/actor_state_transition.h"

namespace kestrun {

void ActorStateTransition::OnTransition(IMainBehaviour* main, IActorState* fromState, IActorState* toState) {
    (void)main, (void)fromState, (void)toState;
}

void ActorStateTransition::CheckoutStartEvaluate(IMainBehaviour* main, IActorState* fromStateInstance,
                                                 IActorState* toState, bool disallowReenter,
                                                 bool supersedeDirectEvaluation) {
    actor_ = main;
    fromStateInstance_ = fromStateInstance;
    toState_ = toState;
    disallowReenter_ = disallowReenter;
    supersedeDirectEvaluation_ = supersedeDirectEvaluation;
    isRunning_ = true;
    OnStart();
}

// OnStop runs with the main already cleared and IsEvaluating false, while the from-state and
// to-state can still be read.
void ActorStateTransition::CheckoutStopEvaluate() {
    actor_ = nullptr;
    isRunning_ = false;
    OnStop();
}

ActorStateTransition* ActorStateTransition::Asset() const {
    IPoolableScriptableObject* original = IsClone() ? Original() : nullptr;
    return original == nullptr ? nullptr : dynamic_cast<ActorStateTransition*>(original);
}

// Passing uses the priming up: primed twice before one evaluation, it returns true once, then
// false.
bool TriggerActorStateTransition::OnEvaluate(IMainBehaviour* main) {
    (void)main;
    if (!isPrimed_) return false;
    isPrimed_ = false;
    return true;
}

} // namespace kestrun
