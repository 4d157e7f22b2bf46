/*
 * Counts time down on the actor's own update behaviour and writes the remainder to a blackboard
 * variable. Enter loads the maximum into both the variable and the timer, OnUpdate lowers it tick
 * by tick and finishes the state at the end, and exit unsubscribes and rewinds the timer. Ticks
 * come only from a non-null UpdateBehaviour().
 */
#include "framework/actors/variable_timer_state.h"

namespace kestrun {

void VariableTimerState::OnGetVariablesFromAny() {
    _maxDuration.SetOwner(this);
    _currentDuration.SetOwner(this);
    _maxDuration.Get(InsertedBlackboard());
    _currentDuration.Get(InsertedBlackboard());
}

void VariableTimerState::OnActorEnter() {
    const float maximum = _maxDuration.Value();
    _currentDuration.SetValue(maximum);
    _timer.SetDuration(maximum);
    _timer.Reset();
    if (IUpdateBehaviour* updates = UpdateBehaviour())
        updates->SubscribeOnUpdate(Action<>(this, &VariableTimerState::OnUpdate));
}

void VariableTimerState::OnUpdate() {
    // Updates that still arrive after the end change nothing, so the finish is asked for once per
    // run.
    if (_timer.IsFinished()) return;
    _timer.Tick(1.0f);
    _currentDuration.SetValue(_timer.Duration() - _timer.ElapsedTime());
    if (!_timer.IsFinished()) return;
    _currentDuration.SetValue(0.0f);
    FinishIfNot();
}

void VariableTimerState::OnActorExit() {
    if (IUpdateBehaviour* updates = UpdateBehaviour())
        updates->UnsubscribeOnUpdate(Action<>(this, &VariableTimerState::OnUpdate));
    _timer.Reset();
}

void VariableTimerState::Describe(engine::TypeBuilder<VariableTimerState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&VariableTimerState::_maxDuration>("_maxDuration", FieldAccess::Private)
        .Field<&VariableTimerState::_currentDuration>("_currentDuration", FieldAccess::Private);
}

} // namespace kestrun
