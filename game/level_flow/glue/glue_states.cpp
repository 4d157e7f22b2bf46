/*
 * Implements states that do their work on enter and finish in the same call, one raising a signal
 * and one copying an integer variable. TimeCountState adds nothing but its field descriptions.
 */
#include "game/level_flow/glue/glue_states.h"

namespace game {

// --- SendEventSignalState

void SendEventSignalState::OnAnyEnter() {
    // An unset signal is skipped, and the state still finishes.
    if (kestrun::EventSignalContainer<>* signal = EventSignal.get()) signal->Raise();
    FinishIfNot();
}

void SendEventSignalState::Describe(engine::TypeBuilder<SendEventSignalState>& t) {
    t.Base<kestrun::MonoStateComponent>().Field<&SendEventSignalState::EventSignal>("EventSignal");
}

// --- OnEnterSetIntToInt

void OnEnterSetIntToInt::OnAnyEnter() {
    // Both fields are looked up again on each enter, before the copy; with _from at 5 and _to at
    // 2, both end at 5.
    _from.Get(VariableBlackboard());
    _to.Get(VariableBlackboard());
    _to.SetValue(_from.Value());
    FinishIfNot();
}

void OnEnterSetIntToInt::Describe(engine::TypeBuilder<OnEnterSetIntToInt>& t) {
    t.Base<kestrun::MonoStateComponent>()
        .Field<&OnEnterSetIntToInt::_from>("_from")
        .Field<&OnEnterSetIntToInt::_to>("_to");
}

// --- TimeCountState

void TimeCountState::Describe(engine::TypeBuilder<TimeCountState>& t) {
    t.Base<kestrun::MonoStateComponent>()
        .Field<&TimeCountState::timerText>("timerText")
        .Field<&TimeCountState::endFailSignal>("endFailSignal")
        .Field<&TimeCountState::delay>("delay")
        .Field<&TimeCountState::totalTimer>("totalTimer")
        .Field<&TimeCountState::stopWhileRVBeingShown>("stopWhileRVBeingShown");
}

} // namespace game
