/*
 * Decides when a running ability gives way to the next and which index the cycle has reached.
 * AbilityCycleExecutionState stops the current behaviour once its blackboard allows the transition
 * and the iteration can continue, whichever comes last. AbilityCycleContinueState advances the
 * index when an ability is wanted again in time after the last one ended, and sets it back to zero
 * when the time runs out. Both react to watched variables and release their watches on exit.
 */
#include "framework/effects/abilities/ability_cycle_states.h"

#include "engine/core/loop/time.h"
#include "framework/variables/core/main_kinds.h"

namespace kestrun {

void AbilityCycleExecutionState::ReleaseWatches() {
    allowWatch_.Release();
    continueWatch_.Release();
    registeredToTransition_ = false;
    registeredForContinue_ = false;
}

void AbilityCycleExecutionState::OnAfterCurrentChanged() {
    // The watches belong to the previous behaviour's transition, so they go before the new one is
    // looked up.
    ReleaseWatches();
    auto* actor = dynamic_cast<IActor*>(Current());
    IVariableBlackboard* blackboard = actor == nullptr ? nullptr : actor->VariableBlackboard();
    // Stays null when the current behaviour is no actor, has no blackboard, or no key is set.
    allowTransitionToAbility_ =
        allowTransitionToAbilityCVK_ && blackboard != nullptr ? allowTransitionToAbilityCVK_->Get(blackboard) : nullptr;
    allowWatch_.Watch(allowTransitionToAbility_, {this, &AbilityCycleExecutionState::OnAllowTransitionChanged});
    // Taken from the watch itself, since the variable may be null.
    registeredToTransition_ = allowWatch_.IsWatching();
}

void AbilityCycleExecutionState::OnAllowTransitionChanged(bool) {
    // The new value is not used; both conditions are read afresh.
    if (Allowed() && CanContinueIteration().Value()) {
        // The iteration then handles the stop and starts the next ability.
        if (IMainBehaviour* current = Current()) current->StopIfNot();
        return;
    }
    // At least one condition fails here, so the continue variable is watched too, and its handler
    // tests both again.
    registeredForContinue_ = true;
    continueWatch_.Watch(CanContinueIteration().Variable, {this, &AbilityCycleExecutionState::OnCanContinueChanged});
}

void AbilityCycleExecutionState::OnCanContinueChanged(bool) {
    if (!Allowed() || !CanContinueIteration().Value()) return;
    if (IMainBehaviour* current = Current()) current->StopIfNot();
}

void AbilityCycleExecutionState::OnActorExit() {
    IterationMainBehaviourExecutionState::OnActorExit();
    ReleaseWatches();
}

void AbilityCycleExecutionState::Describe(engine::TypeBuilder<AbilityCycleExecutionState>& t) {
    t.Base<IterationMainBehaviourExecutionState>().Field<&AbilityCycleExecutionState::allowTransitionToAbilityCVK_>(
        "_allowTransitionToAbilityCVK", engine::FieldAccess::Private);
}

void AbilityCycleContinueState::OnGetVariablesFromActor() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    cycleIndex_.Get(blackboard);
    duration_.Get(blackboard);
    elapsed_.Get(blackboard);
    desireUseAbility_.Get(blackboard);
    isUsingAbility_.Get(blackboard);
    executedTemplates_.Get(blackboard);
}

void AbilityCycleContinueState::OnActorEnter() {
    // The watches take the variables resolved by OnGetVariablesFromActor, so that must have run
    // before.
    usingWatch_.Watch(isUsingAbility_.Variable, {this, &AbilityCycleContinueState::OnUsingAbilityChanged});
    desireWatch_.Watch(desireUseAbility_.Variable, {this, &AbilityCycleContinueState::OnDesireChanged});
}

void AbilityCycleContinueState::OnUsingAbilityChanged(bool value) {
    if (!value) {
        // Already counting: a second subscription would add the frame time twice.
        if (isRegistered_) return;
        countdown_.Subscribe(UpdateBehaviour(), {this, &AbilityCycleContinueState::Countdown});
        isRegistered_ = true;
        // The ability has ended, which opens the window for one advance of the index.
        canTriggerCycleContinue_ = true;
        return;
    }
    if (!isRegistered_) return;
    countdown_.Release();
    isRegistered_ = false;
}

void AbilityCycleContinueState::OnDesireChanged(bool value) {
    // The flag is cleared after an advance, so wanting the ability repeatedly moves the index once
    // per ended ability.
    if (!value || !canTriggerCycleContinue_) return;
    const ListOf<SceneObjectRef> templates = executedTemplates_.Value();
    const int count = templates ? static_cast<int>(templates->size()) : 0;
    const int next = cycleIndex_.Value() + 1;
    // Wraps at the number of templates: with 3 of them, index 1 becomes 2 and index 2 becomes 0.
    // With no templates the index just grows, which also avoids a modulo by zero.
    cycleIndex_.SetValue(count > 0 ? next % count : next);
    canTriggerCycleContinue_ = false;
}

void AbilityCycleContinueState::Countdown() {
    elapsed_.SetValue(elapsed_.Value() + engine::Time::deltaTime());
    // With a duration of 1.0 and 0.9 elapsed, a frame of 0.2 gives 1.1, so the window closes and
    // the cycle returns to index 0.
    if (elapsed_.Value() < duration_.Value()) return;
    canTriggerCycleContinue_ = false;
    cycleIndex_.SetValue(0);
    elapsed_.SetValue(0.0f);
}

void AbilityCycleContinueState::OnActorExit() {
    usingWatch_.Release();
    desireWatch_.Release();
    cycleIndex_.SetValue(0);
    // Clearing the flag with the subscription lets the next run subscribe again.
    if (isRegistered_) {
        countdown_.Release();
        isRegistered_ = false;
    }
}

void AbilityCycleContinueState::Describe(engine::TypeBuilder<AbilityCycleContinueState>& t) {
    using engine::FieldAccess;
    using Self = AbilityCycleContinueState;
    t.Base<MonoStateComponent>()
        .Field<&Self::cycleIndex_>("_cycleIndex", FieldAccess::Private)
        .Field<&Self::duration_>("_duration", FieldAccess::Private)
        .Field<&Self::elapsed_>("_elapsed", FieldAccess::Private)
        .Field<&Self::desireUseAbility_>("_desireUseAbility", FieldAccess::Private)
        .Field<&Self::isUsingAbility_>("_isUsingAbility", FieldAccess::Private)
        .Field<&Self::executedTemplates_>("_executedTemplates", FieldAccess::Private);
}

void OnExitResetContinueCycleCounterState::Describe(engine::TypeBuilder<OnExitResetContinueCycleCounterState>& t) {
    t.Base<MonoStateComponent>().Field<&OnExitResetContinueCycleCounterState::cycleContinueElapsed_>(
        "_cycleContinueElapsed", engine::FieldAccess::Private);
}

} // namespace kestrun
