/*
 * Ends the game mode by itself: each start launches a routine that waits kEndDelay seconds and
 * then raises _endGameEvent.
 */
#include "game/level_flow/hud/dummy.h"

#include "studio/extensions/scene_behaviour_extensions.h"

namespace game {

void Dummy::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    // Without a key asset isGameModeRunning_ keeps whatever it held before.
    if (_isGameModeRunningCVK) isGameModeRunning_ = _isGameModeRunningCVK->GetGlobal(blackboardKey_.get());
    velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, EndAfterDelay(), endRoutine_);
}

engine::Routine Dummy::EndAfterDelay() {
    co_await engine::WaitForSeconds{kEndDelay};
    // Read after the wait, so the signal set at that moment is the one raised; if unset, nothing
    // happens.
    if (kestrun::EventSignalContainer<>* event = _endGameEvent.get()) event->Raise();
}

void Dummy::Describe(engine::TypeBuilder<Dummy>& t) {
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&Dummy::_endGameEvent>("_endGameEvent")
        .Field<&Dummy::blackboardKey_>("_blackboardKey")
        .Field<&Dummy::_isGameModeRunningCVK>("_isGameModeRunningCVK");
}

} // namespace game
