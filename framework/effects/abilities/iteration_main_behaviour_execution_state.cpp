/*
 * Runs the elements of a list one after another as sub-mains, with the index variable as the
 * motor. A stopped element raises the index, the watch on the index reports the change, and the
 * handler starts the next element or deals with the end of the list. Writes to the index from
 * elsewhere take the same path, so setting it while the state runs switches elements.
 */
#include "framework/effects/abilities/iteration_main_behaviour_execution_state.h"

#include <string>

namespace kestrun {

namespace {

// Limits starts nested inside each other, not the length of the list: the depth drops back when a
// start returns.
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
    // The watch must be in place before the first start: an element that stops as it begins raises
    // the index at once, and the change would otherwise go unnoticed.
    indexWatch_.Watch(currentIndex_.Variable, {this, &IterationMainBehaviourExecutionState::OnCurrentIndexChanged});
    ExecuteCurrentIndex();
}

void IterationMainBehaviourExecutionState::ExecuteCurrentIndex() {
    if (!IsRunning()) return;
    // The first start sees depth 0, so 64 nested starts pass and the 65th is refused, which keeps
    // the recursion from exhausting the stack.
    if (startDepth_ >= kMaxNestedStarts) {
        SubBehaviourLinks::LogContentError(this, "more than 64 elements stopped as they began; the iteration stops");
        return;
    }
    ++startDepth_;
    StartCurrentIndex();
    --startDepth_;
}

void IterationMainBehaviourExecutionState::StartCurrentIndex() {
    running_.StopUnheard(OnStop());
    engine::SceneObject* element = RunningSubMain::ElementAt(executedTemplates_.Value(), currentIndex_.Value(), this);
    if (element == nullptr) return;
    IMainBehaviour* sub = running_.Take(element, Actor()->GOPool(), *this, Links());
    if (sub == nullptr) return;
    sub->InitializeIfNot();
    OnAfterCurrentChanged();
    // Subscribed before the begin so that an immediate stop is heard. The next element may then
    // start inside BeginIfNot and raise its onBeginNewIndex before the one below.
    sub->SubscribeOnMainStop(OnStop());
    sub->BeginIfNot();
    onBeginNewIndex.Invoke(this);
}

void IterationMainBehaviourExecutionState::OnCurrentIndexChanged(int) {
    const ListOf<SceneObjectRef> list = executedTemplates_.Value();
    const int count = list ? static_cast<int>(list->size()) : 0;
    // With three elements, index 2 starts the last one and index 3 goes on to the reset. A null or
    // empty list counts as 0, so index 0 goes there too.
    if (currentIndex_.Value() < count) {
        ExecuteCurrentIndex();
        return;
    }
    onBeforeIndexReset.Invoke(this);
    if (finishWhenResetIndex_) {
        // The index stays past the end here; OnActorExit sets it to 0.
        FinishIfNot();
    } else {
        // Notifies this handler again (element 0 starts) unless it already is 0.
        currentIndex_.SetValue(0);
    }
}

void IterationMainBehaviourExecutionState::OnOtherStop(IMainBehaviour* main) {
    // Released first, because the index write below can start the next element before it returns.
    running_.Release(main, *this, Links(), OnStop());
    if (canContinueIteration_.Value()) {
        currentIndex_.SetValue(currentIndex_.Value() + 1);
    } else {
        // Cleared before the finish, so whoever reacts to it already reads the flag as false.
        runningFlag_.SetValue(false);
        FinishIfNot();
    }
}

void IterationMainBehaviourExecutionState::OnActorExit() {
    // Released before the index is written, or setting it to 0 would start element 0 during the
    // exit.
    indexWatch_.Release();
    // Without finishWhenResetIndex_ the index is kept, and the next entry resumes at that element.
    if (finishWhenResetIndex_) currentIndex_.SetValue(0);
    running_.StopOnExit(*this, Links(), OnStop());
    runningFlag_.SetValue(false);
}

void IterationMainBehaviourExecutionState::OnRecursiveDataUpdate(IMainBehaviour* main) {
    MonoStateComponent::OnRecursiveDataUpdate(main);
    if (IsRunning()) running_.UpdateDataRecursively();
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
