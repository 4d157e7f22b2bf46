#include "framework/effects/abilities/iteration_main_behaviour_execution_state.h"

#include <string>

namespace kestrun {

namespace {

constexpr int kMaxNestedStarts = 64;

} // namespace

void IterationMainBehaviourExecutionState::OnGetVariablesFromActor() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    runningFlag_.Get(blackboard);
    executedTemplates_.Get(blackboard);
    currentIndex_.Get(blackboard);
    canContinueIteration_.Get(blackboard);
}

void IterationMainBehaviourExecutionState::OnActorEnter() {
    runningFlag_.SetValue(true);
    indexWatch_.Watch(currentIndex_.Variable, {this, &IterationMainBehaviourExecutionState::OnCurrentIndexChanged});
    ExecuteCurrentIndex();
}

void IterationMainBehaviourExecutionState::StopCurrentUnhandled() {
    IMainBehaviour* current = current_.get();
    if (current == nullptr || !current->IsRunning()) return;
    current->UnsubscribeOnMainStop({this, &IterationMainBehaviourExecutionState::OnOtherStop});
    current->StopIfNot();
}

void IterationMainBehaviourExecutionState::ExecuteCurrentIndex() {
    if (!IsRunning()) return;
    if (startDepth_ >= kMaxNestedStarts) {
        SubBehaviourLinks::LogContentError(this, "more than 64 elements stopped as they began; the iteration stops");
        return;
    }
    ++startDepth_;
    StartCurrentIndex();
    --startDepth_;
}

void IterationMainBehaviourExecutionState::StartCurrentIndex() {
    StopCurrentUnhandled();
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
    sub->InitializeIfNot();
    OnAfterCurrentChanged();
    sub->SubscribeOnMainStop({this, &IterationMainBehaviourExecutionState::OnOtherStop});
    sub->BeginIfNot();
    onBeginNewIndex.Invoke(this);
}

void IterationMainBehaviourExecutionState::OnCurrentIndexChanged(int) {
    const ListOf<SceneObjectRef> list = executedTemplates_.Value();
    const int count = list ? static_cast<int>(list->size()) : 0;
    if (currentIndex_.Value() < count) {
        ExecuteCurrentIndex();
        return;
    }
    onBeforeIndexReset.Invoke(this);
    if (finishWhenResetIndex_) {
        FinishIfNot();
    } else {
        // Notifies this handler again (element 0 starts) unless it already is 0.
        currentIndex_.SetValue(0);
    }
}

void IterationMainBehaviourExecutionState::OnOtherStop(IMainBehaviour* main) {
    Links().TryUnlink(SubBehaviourLinks::OwnerRelation(*this), SubBehaviourLinks::RelationObjectOf(main));
    main->UnsubscribeOnMainStop({this, &IterationMainBehaviourExecutionState::OnOtherStop});
    currentSceneObject_ = nullptr;
    current_ = nullptr;
    if (canContinueIteration_.Value()) {
        currentIndex_.SetValue(currentIndex_.Value() + 1);
    } else {
        runningFlag_.SetValue(false);
        FinishIfNot();
    }
}

void IterationMainBehaviourExecutionState::OnActorExit() {
    indexWatch_.Release();
    if (finishWhenResetIndex_) currentIndex_.SetValue(0);
    IMainBehaviour* current = current_.get();
    if (current != nullptr && current->IsRunning()) {
        Links().TryUnlink(SubBehaviourLinks::OwnerRelation(*this), SubBehaviourLinks::RelationObjectOf(current));
        current->UnsubscribeOnMainStop({this, &IterationMainBehaviourExecutionState::OnOtherStop});
        current->StopIfNot();
    }
    currentSceneObject_ = nullptr;
    current_ = nullptr;
    runningFlag_.SetValue(false);
}

void IterationMainBehaviourExecutionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (IsRunning())
        if (IMainBehaviour* current = current_.get()) current->UpdateDataRecursively();
}

void IterationMainBehaviourExecutionState::Describe(engine::TypeBuilder<IterationMainBehaviourExecutionState>& t) {
    using engine::FieldAccess;
    using Self = IterationMainBehaviourExecutionState;
    t.Base<MonoStateComponent>()
        .Field<&Self::executedTemplates_>("_executedTemplates", FieldAccess::Private)
        .Field<&Self::currentIndex_>("_currentIndex", FieldAccess::Private)
        .Field<&Self::canContinueIteration_>("_canContinueIteration", FieldAccess::Private)
        .Field<&Self::runningFlag_>("_runningFlag", FieldAccess::Private)
        .Field<&Self::finishWhenResetIndex_>("_finishWhenResetIndex", FieldAccess::Private)
        .Field<&Self::relationOtherToThis_>("_relationOtherToThis", FieldAccess::Private)
        .Field<&Self::relationThisToOther_>("_relationThisToOther", FieldAccess::Private);
}

} // namespace kestrun
