/*
 * Ties a component to whichever of its five level events are set, for as long as it is enabled.
 * Each event is bound to a private forwarder that calls the matching virtual reaction, so a
 * subclass overrides the reaction and leaves the binding alone.
 */
#include "game/rope/special/knotwarden_basic_events_listener.h"

namespace game {

using Self = KnotwardenBasicEventsListener;

// A subclass that overrides this must call it too, or none of the five reactions is bound.
void KnotwardenBasicEventsListener::OnEnable() {
    SafeAssign<Self>(_gameModeStarted.get(), &Self::GameModeStarted);
    SafeAssign<Self>(_prepareSimulation.get(), &Self::PrepareSimulation);
    SafeAssign<Self>(_simulationStarted.get(), &Self::SimulationStarted);
    SafeAssign<Self>(_levelSucceed.get(), &Self::LevelSucceed);
    SafeAssign<Self>(_levelFailed.get(), &Self::LevelFailed);
}

// Mirrors OnEnable pair by pair: an event added there needs its removal here.
void KnotwardenBasicEventsListener::OnDisable() {
    SafeUnAssign<Self>(_gameModeStarted.get(), &Self::GameModeStarted);
    SafeUnAssign<Self>(_prepareSimulation.get(), &Self::PrepareSimulation);
    SafeUnAssign<Self>(_simulationStarted.get(), &Self::SimulationStarted);
    SafeUnAssign<Self>(_levelSucceed.get(), &Self::LevelSucceed);
    SafeUnAssign<Self>(_levelFailed.get(), &Self::LevelFailed);
}

void KnotwardenBasicEventsListener::Describe(engine::TypeBuilder<KnotwardenBasicEventsListener>& t) {
    t.Base<engine::Component>()
        .Field<&Self::_gameModeStarted>("_gameModeStarted")
        .Field<&Self::_prepareSimulation>("_prepareSimulation")
        .Field<&Self::_simulationStarted>("_simulationStarted")
        .Field<&Self::_levelSucceed>("_levelSucceed")
        .Field<&Self::_levelFailed>("_levelFailed");
}

} // namespace game
