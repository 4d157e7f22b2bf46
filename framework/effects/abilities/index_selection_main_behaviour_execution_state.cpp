#include "framework/effects/abilities/index_selection_main_behaviour_execution_state.h"

#include <string>

#include "framework/variables/main_kinds.h"

namespace kestrun {

void IndexSelectionMainBehaviourExecutionState::OnGetVariablesFromActor() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    forceTrigger_ = forceAllowedTrigger_.Get(blackboard, nullptr, false, false);
    if (enableAutoTransitions_) canContinueIfTransition_.Get(blackboard);
    executedTemplates_.Get(blackboard);
    currentIndex_.Get(blackboard);
}

void IndexSelectionMainBehaviourExecutionState::OnActorEnter() {
    if (forceTrigger_) forceWatch_.Watch(forceTrigger_, {this, &IndexSelectionMainBehaviourExecutionState::TryTransition});
    ExecuteCurrentIndex();
}

void IndexSelectionMainBehaviourExecutionState::ExecuteCurrentIndex() {
    if (!IsRunning()) return;
    if (IMainBehaviour* current = current_.get(); current != nullptr && current->IsRunning()) {
        current->UnsubscribeOnMainStop({this, &IndexSelectionMainBehaviourExecutionState::OnCurrentStateStop});
        current->StopIfNot();
    }
    const ListOf<SceneObjectRef> list = executedTemplates_.Value();
    const int index = currentIndex_.Value();
    if (!list || index < 0 || index >= static_cast<int>(list->size())) {
        SubBehaviourLinks::LogContentError(this, "index " + std::to_string(index) + " is outside the list of " +
                                                     std::to_string(list ? list->size() : 0) + " objects");
        return;
    }
    engine::SceneObject* running =
        SubBehaviourLinks::RunningObjectFor((*list)[static_cast<size_t>(index)].get(), Actor()->GOPool(), this);
    if (running == nullptr) return;
    IRelationObject* relation = SubBehaviourLinks::RelationObjectOf(running);
    IMainBehaviour* sub = relation == nullptr ? nullptr : relation->OwnerMain();
    if (sub == nullptr) {
        SubBehaviourLinks::LogContentError(this, running->name() + " has no relation object with a main to run");
        return;
    }
    currentSceneObject_ = running;
    Links().TryLink(SubBehaviourLinks::OwnerRelation(*this), relation);
    current_ = sub;
    sub->SetConfiguredUpdateHandler(Main()->ConfiguredUpdateHandler());
    sub->InitializeIfNot();
    if (enableAutoTransitions_) {
        auto* actor = dynamic_cast<IActor*>(sub);
        IVariableBlackboard* subBlackboard = actor == nullptr ? nullptr : actor->VariableBlackboard();
        allowTransitionToAbility_ = allowTransitionToAbilityCVK_ && subBlackboard != nullptr
                                        ? allowTransitionToAbilityCVK_->Get(subBlackboard)
                                        : nullptr;
        allowWatch_.Watch(allowTransitionToAbility_, {this, &IndexSelectionMainBehaviourExecutionState::TryTransition});
    }
    registeredToTransition_ = true;
    sub->SubscribeOnMainStop({this, &IndexSelectionMainBehaviourExecutionState::OnCurrentStateStop});
    sub->BeginIfNot();
}

bool IndexSelectionMainBehaviourExecutionState::TransitionAsked() const {
    const bool force = forceTrigger_ && forceTrigger_->Value();
    const bool allow = allowTransitionToAbility_ && allowTransitionToAbility_->Value();
    return (force || allow) && canContinueIfTransition_.Value();
}

void IndexSelectionMainBehaviourExecutionState::TryTransition(bool) {
    // With no sub-main running there is nothing to leave: a transition now
    // would advance the index a second time for the same element.
    if (!enableAutoTransitions_ || current_.get() == nullptr) return;
    if (TransitionAsked()) {
        Transition();
        return;
    }
    registeredForContinue_ = true;
    continueWatch_.Watch(canContinueIfTransition_.Variable,
                         {this, &IndexSelectionMainBehaviourExecutionState::OnContinueChanged});
}

void IndexSelectionMainBehaviourExecutionState::OnContinueChanged(bool) {
    if (current_.get() != nullptr && TransitionAsked()) Transition();
}

void IndexSelectionMainBehaviourExecutionState::Transition() {
    onTransition.Invoke();
    if (incrementCurrentIndexOnTransition_) {
        const ListOf<SceneObjectRef> list = executedTemplates_.Value();
        const int count = list ? static_cast<int>(list->size()) : 0;
        const int next = currentIndex_.Value() + 1;
        currentIndex_.SetValue(count > 0 ? next % count : next);
    }
    if (IMainBehaviour* current = current_.get()) current->StopIfNot();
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
    Links().TryUnlink(SubBehaviourLinks::OwnerRelation(*this), SubBehaviourLinks::RelationObjectOf(main));
    main->UnsubscribeOnMainStop({this, &IndexSelectionMainBehaviourExecutionState::OnCurrentStateStop});
    currentSceneObject_ = nullptr;
    current_ = nullptr;
    ReleaseTransitionWatches();
    FinishIfNot();
}

void IndexSelectionMainBehaviourExecutionState::OnActorExit() {
    forceWatch_.Release();
    ReleaseTransitionWatches();
    IMainBehaviour* current = current_.get();
    if (current != nullptr && current->IsRunning()) {
        Links().TryUnlink(SubBehaviourLinks::OwnerRelation(*this), SubBehaviourLinks::RelationObjectOf(current));
        current->UnsubscribeOnMainStop({this, &IndexSelectionMainBehaviourExecutionState::OnCurrentStateStop});
        current->StopIfNot();
    }
    currentSceneObject_ = nullptr;
    current_ = nullptr;
}

void IndexSelectionMainBehaviourExecutionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (IsRunning())
        if (IMainBehaviour* current = current_.get()) current->UpdateDataRecursively();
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
