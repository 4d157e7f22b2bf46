/*
 * Takes the list element at the current index, starts it as a sub-main and finishes the state once
 * it stops. Transitions are driven by three watched booleans: the force trigger and the sub-main's
 * allow flag ask for one, and the continue flag permits it. A transition does not finish the state
 * itself; it stops the sub-main, and the stop handler does the release and the finish.
 */
#include "framework/effects/abilities/index_selection_main_behaviour_execution_state.h"

#include "framework/variables/core/main_kinds.h"

namespace kestrun {

void IndexSelectionMainBehaviourExecutionState::OnGetVariablesFromActor() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    forceTrigger_ = forceAllowedTrigger_.Get(blackboard, nullptr, false, false);
    // Needed just for automatic transitions: with them off, TryTransition returns before it reads
    // this field or watches it.
    if (enableAutoTransitions_) canContinueIfTransition_.Get(blackboard);
    executedTemplates_.Get(blackboard);
    currentIndex_.Get(blackboard);
}

void IndexSelectionMainBehaviourExecutionState::OnActorEnter() {
    // This watch lasts from entry to exit, while the other two are released with each sub-main.
    // Calls that come before a sub-main is taken are dropped in TryTransition.
    if (forceTrigger_) forceWatch_.Watch(forceTrigger_, {this, &IndexSelectionMainBehaviourExecutionState::TryTransition});
    ExecuteCurrentIndex();
}

void IndexSelectionMainBehaviourExecutionState::ExecuteCurrentIndex() {
    if (!IsRunning()) return;
    running_.StopUnheard(OnStop());
    engine::SceneObject* element = RunningSubMain::ElementAt(executedTemplates_.Value(), currentIndex_.Value(), this);
    if (element == nullptr) return;
    IMainBehaviour* sub = running_.Take(element, Actor()->GOPool(), *this, Links());
    if (sub == nullptr) return;
    // The sub-main is given the owner main's update handler before it is initialized or begun.
    sub->SetConfiguredUpdateHandler(Main()->ConfiguredUpdateHandler());
    sub->InitializeIfNot();
    if (enableAutoTransitions_) {
        auto* actor = dynamic_cast<IActor*>(sub);
        IVariableBlackboard* subBlackboard = actor == nullptr ? nullptr : actor->VariableBlackboard();
        // The flag is read from the sub-main's own blackboard, not the owner's. If the sub-main is
        // no IActor, has no blackboard or no key is set, it is null and the force trigger alone
        // can ask for a transition.
        allowTransitionToAbility_ = allowTransitionToAbilityCVK_ && subBlackboard != nullptr
                                        ? allowTransitionToAbilityCVK_->Get(subBlackboard)
                                        : nullptr;
        allowWatch_.Watch(allowTransitionToAbility_, {this, &IndexSelectionMainBehaviourExecutionState::TryTransition});
    }
    registeredToTransition_ = true;
    // Subscribed before the begin, so a sub-main that stops while beginning still reaches
    // OnCurrentStateStop and finishes the state.
    sub->SubscribeOnMainStop(OnStop());
    sub->BeginIfNot();
}

// Either request is enough, but the continue flag has to agree. With allow true and continue false
// the answer is false, and it turns true once continue does.
bool IndexSelectionMainBehaviourExecutionState::TransitionAsked() const {
    const bool force = forceTrigger_ && forceTrigger_->Value();
    const bool allow = allowTransitionToAbility_ && allowTransitionToAbility_->Value();
    return (force || allow) && canContinueIfTransition_.Value();
}

// The passed value is ignored; TransitionAsked reads the variables afresh, so one handler can
// serve both the force and the allow watch.
void IndexSelectionMainBehaviourExecutionState::TryTransition(bool) {
    // With no sub-main running there is nothing to leave: a transition now
    // would advance the index a second time for the same element.
    if (!enableAutoTransitions_ || running_.main() == nullptr) return;
    if (TransitionAsked()) {
        Transition();
        return;
    }
    registeredForContinue_ = true;
    // The request is not granted yet, so the continue flag is watched too; when it changes,
    // OnContinueChanged tests all the conditions again.
    continueWatch_.Watch(canContinueIfTransition_.Variable,
                         {this, &IndexSelectionMainBehaviourExecutionState::OnContinueChanged});
}

void IndexSelectionMainBehaviourExecutionState::OnContinueChanged(bool) {
    if (running_.main() != nullptr && TransitionAsked()) Transition();
}

void IndexSelectionMainBehaviourExecutionState::Transition() {
    // Listeners run first and still see the old index and the running sub-main.
    onTransition.Invoke();
    if (incrementCurrentIndexOnTransition_) {
        const ListOf<SceneObjectRef> list = executedTemplates_.Value();
        const int count = list ? static_cast<int>(list->size()) : 0;
        const int next = currentIndex_.Value() + 1;
        // With three elements, index 1 becomes 2 and index 2 becomes 3 % 3 = 0. An empty or null
        // list skips the modulo, which would divide by zero, and just counts up.
        currentIndex_.SetValue(count > 0 ? next % count : next);
    }
    // The stop comes after the index change because it leads to OnCurrentStateStop and the finish;
    // an entry that follows at once must already find the new index.
    if (IMainBehaviour* current = running_.main()) current->StopIfNot();
    // Left true, the trigger would count as a request against the next sub-main as well.
    if (forceTrigger_) forceTrigger_->SetValue(false);
}

void IndexSelectionMainBehaviourExecutionState::ReleaseTransitionWatches() {
    allowWatch_.Release();
    continueWatch_.Release();
    allowTransitionToAbility_ = nullptr;
    registeredToTransition_ = false;
    registeredForContinue_ = false;
}

void IndexSelectionMainBehaviourExecutionState::OnCurrentStateStop(IMainBehaviour* main) {
    // Release and watches come before FinishIfNot, so whatever reacts to the finish finds no
    // sub-main or transition watch left over from this run.
    running_.Release(main, *this, Links(), OnStop());
    ReleaseTransitionWatches();
    FinishIfNot();
}

void IndexSelectionMainBehaviourExecutionState::OnActorExit() {
    // All watches go before the sub-main is stopped, so a flag it changes while stopping cannot
    // start a transition during the exit.
    forceWatch_.Release();
    ReleaseTransitionWatches();
    running_.StopOnExit(*this, Links(), OnStop());
}

void IndexSelectionMainBehaviourExecutionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (IsRunning()) running_.UpdateDataRecursively();
}

void IndexSelectionMainBehaviourExecutionState::Describe(
    engine::TypeBuilder<IndexSelectionMainBehaviourExecutionState>& t) {
    using engine::FieldAccess;
    using Self = IndexSelectionMainBehaviourExecutionState;
    t.Base<MonoStateComponent>()
        .Field<&Self::executedTemplates_>("_executedTemplates", FieldAccess::Private)
        .Field<&Self::currentIndex_>("_currentIndex", FieldAccess::Private)
        .Field<&Self::canContinueIfTransition_>("_canContinueIfTransition", FieldAccess::Private)
        .Field<&Self::forceAllowedTrigger_>("_forceAllowedTrigger", FieldAccess::Private)
        .Field<&Self::relationOtherToThis_>("_relationOtherToThis", FieldAccess::Private)
        .Field<&Self::relationThisToOther_>("_relationThisToOther", FieldAccess::Private)
        .Field<&Self::allowTransitionToAbilityCVK_>("_allowTransitionToAbilityCVK", FieldAccess::Private)
        .Field<&Self::enableAutoTransitions_>("_enableAutoTransitions", FieldAccess::Private)
        .Field<&Self::incrementCurrentIndexOnTransition_>("_incrementCurrentIndexOnTransition",
                                                          FieldAccess::Private);
}

} // namespace kestrun
