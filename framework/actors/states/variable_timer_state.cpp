/*
 * Counts time down for an actor and publishes what is left in a blackboard variable. Enter copies
 * the maximum into the current duration, restarts the timer with it and subscribes OnUpdate, which
 * ticks until the timer ends and then finishes the state. Enter and exit both choose their update
 * source through CountingProvider, so the subscription is removed from the place it was made as
 * long as UpdateBehaviour() gives the same answer both times.
 */
#include "framework/actors/states/variable_timer_state.h"

#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

// A main that runs nothing per frame counts on the global updater.
IUpdateBehaviour* CountingProvider(IUpdateBehaviour* mainProvider) {
    return mainProvider != nullptr ? mainProvider : StaticUpdater::Instance();
}

} // namespace

void VariableTimerState::OnGetVariablesFromAny() {
    maxDuration_.SetOwner(this);
    currentDuration_.SetOwner(this);
    maxDuration_.Get(InsertedBlackboard());
    currentDuration_.Get(InsertedBlackboard());
}

void VariableTimerState::OnActorEnter() {
    const float maximum = maxDuration_.Value();
    currentDuration_.SetValue(maximum);
    timer_.SetDuration(maximum);
    timer_.Reset();
    if (IUpdateBehaviour* updates = CountingProvider(UpdateBehaviour()))
        updates->SubscribeOnUpdate(Action<>(this, &VariableTimerState::OnUpdate));
}

void VariableTimerState::OnUpdate() {
    if (timer_.IsFinished()) return;
    timer_.Tick(1.0f);
    // With a duration of 2 and 0.5 elapsed this writes 1.5.
    currentDuration_.SetValue(timer_.Duration() - timer_.ElapsedTime());
    if (!timer_.IsFinished()) return;
    // Written before FinishIfNot, so whatever runs on the finish already reads an exact 0.
    currentDuration_.SetValue(0.0f);
    FinishIfNot();
}

void VariableTimerState::OnActorExit() {
    if (IUpdateBehaviour* updates = CountingProvider(UpdateBehaviour()))
        updates->UnsubscribeOnUpdate(Action<>(this, &VariableTimerState::OnUpdate));
    timer_.Reset();
}

void VariableTimerState::Describe(engine::TypeBuilder<VariableTimerState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&VariableTimerState::maxDuration_>("_maxDuration", FieldAccess::Private)
        .Field<&VariableTimerState::currentDuration_>("_currentDuration", FieldAccess::Private);
}

} // namespace kestrun
