#include "framework/actors/states/state_finished_flag_state.h"

namespace kestrun {

void StateFinishedFlagState::Configure(MonoStateComponent* watched, boolCVK* key, bool valueOnFinish) {
    _monoStateComponent = watched;
    _boolean.Key = key;
    _valueOnFinish = valueOnFinish;
}

void StateFinishedFlagState::OnBBMainEnter() {
    if (HasActor()) _boolean.Get(VariableBlackboard());
}

void StateFinishedFlagState::OnActorEnter() {
    if (MonoStateComponent* watched = _monoStateComponent.get())
        watched->SubscribeOnStateFinish(Action<IActorState*>(this, &StateFinishedFlagState::OnWatchedFinish));
}

void StateFinishedFlagState::OnActorExit() {
    if (MonoStateComponent* watched = _monoStateComponent.get())
        watched->UnsubscribeOnStateFinish(Action<IActorState*>(this, &StateFinishedFlagState::OnWatchedFinish));
}

void StateFinishedFlagState::OnWatchedFinish(IActorState* state) {
    (void)state;
    if (auto variable = _boolean.Get(VariableBlackboard())) variable->SetValue(_valueOnFinish);
}

void StateFinishedFlagState::Describe(engine::TypeBuilder<StateFinishedFlagState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&StateFinishedFlagState::_monoStateComponent>("_monoStateComponent", FieldAccess::Private)
        .Field<&StateFinishedFlagState::_boolean>("_boolean", FieldAccess::Private)
        .Field<&StateFinishedFlagState::_valueOnFinish>("_valueOnFinish", FieldAccess::Private);
}

} // namespace kestrun
