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
    if (IUpdateBehaviour* updates = CountingProvider(UpdateBehaviour()))
        updates->SubscribeOnUpdate(Action<>(this, &VariableTimerState::OnUpdate));
}

void VariableTimerState::OnUpdate() {
    if (_timer.IsFinished()) return;
    _timer.Tick(1.0f);
    _currentDuration.SetValue(_timer.Duration() - _timer.ElapsedTime());
    if (!_timer.IsFinished()) return;
    _currentDuration.SetValue(0.0f);
    FinishIfNot();
}

void VariableTimerState::OnActorExit() {
    if (IUpdateBehaviour* updates = CountingProvider(UpdateBehaviour()))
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
