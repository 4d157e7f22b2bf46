#include "framework/actors/flow/application_level_increment_state.h"

namespace kestrun {

void Main_DefaultLevelIncrementState::OnAnyEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    outcome_.Get(blackboard);
    levelListConfig_.Get(blackboard);
    currentAttemptCount_.Get(blackboard);
    latestCompletedLevelAttemptCount_.Get(blackboard);
    latestCompletedLevelIndex_.Get(blackboard);
    loadedLevelIndex_.Get(blackboard);
    currentLevelCount_.Get(blackboard);
    currentLevelIndex_.Get(blackboard);
    if (auto* event = levelIncrementRequest_.get())
        event->Register(Action<>(this, &Main_DefaultLevelIncrementState::OnLevelIncrementRequest));
}

void Main_DefaultLevelIncrementState::OnAnyExit() {
    if (auto* event = levelIncrementRequest_.get())
        event->Unregister(Action<>(this, &Main_DefaultLevelIncrementState::OnLevelIncrementRequest));
}

void Main_DefaultLevelIncrementState::OnLevelIncrementRequest() {
    if (auto* delegate = levelChangeDelegate_.get())
        delegate->Raise();
    else
        Increment();
    if (auto* completed = levelIncrementCompletedEvent_.get()) completed->Raise();
}

void Main_DefaultLevelIncrementState::Increment() {
    if (onlyOnWins_ && outcome_.Value().get() != winKey_.get()) return;
    const int current = currentLevelIndex_.Value();
    ILevelListConfig* list = levelListConfig_.Value().get();
    const int count = list == nullptr ? 0 : list->TotalLevelCount();
    loadedLevelIndex_.SetValue(count == 0 ? current + 1 : (current + 1) % count);
    currentLevelIndex_.SetValue(current + 1);
    currentLevelCount_.SetValue(current + 2);
    latestCompletedLevelIndex_.SetValue(current);
    latestCompletedLevelAttemptCount_.SetValue(currentAttemptCount_.Value());
    currentAttemptCount_.SetValue(0);
}

void Main_DefaultLevelIncrementState::SetEvents(EventSignalContainer<>* request, EventSignalContainer<>* completed,
                                                EventSignalContainer<>* levelChangeDelegate) {
    levelIncrementRequest_ = request;
    levelIncrementCompletedEvent_ = completed;
    levelChangeDelegate_ = levelChangeDelegate;
}

void Main_DefaultLevelIncrementState::Describe(engine::TypeBuilder<Main_DefaultLevelIncrementState>& t) {
    using engine::FieldAccess;
    using S = Main_DefaultLevelIncrementState;
    t.Base<MonoStateComponent>()
        .Field<&S::levelIncrementRequest_>("_levelIncrementRequest", FieldAccess::Private)
        .Field<&S::levelIncrementCompletedEvent_>("_levelIncrementCompletedEvent", FieldAccess::Private)
        .Field<&S::levelChangeDelegate_>("_levelChangeDelegate", FieldAccess::Private)
        .Field<&S::onlyOnWins_>("_onlyOnWins", FieldAccess::Private)
        .Field<&S::outcome_>("_outcome", FieldAccess::Private)
        .Field<&S::winKey_>("_winKey", FieldAccess::Private)
        .Field<&S::levelListConfig_>("_levelListConfig", FieldAccess::Private)
        .Field<&S::currentAttemptCount_>("_currentAttemptCount", FieldAccess::Private)
        .Field<&S::latestCompletedLevelAttemptCount_>("_latestCompletedLevelAttemptCount", FieldAccess::Private)
        .Field<&S::latestCompletedLevelIndex_>("_latestCompletedLevelIndex", FieldAccess::Private)
        .Field<&S::loadedLevelIndex_>("_loadedLevelIndex", FieldAccess::Private)
        .Field<&S::currentLevelIndex_>("_currentLevelIndex", FieldAccess::Private)
        .Field<&S::currentLevelCount_>("_currentLevelCount", FieldAccess::Private);
}

} // namespace kestrun
