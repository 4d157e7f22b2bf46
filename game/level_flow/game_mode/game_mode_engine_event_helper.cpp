/*
 * Runs the base handler and then invokes the authored event when the game mode starts or ends. The
 * bool argument goes to the base only, so the authored calls get no hint of whether the phase was
 * already under way.
 */
#include "game/level_flow/game_mode/game_mode_engine_event_helper.h"

namespace game {

void GameModeEngineEventHelper::OnGameModeStart(bool wasRunning) {
    ZidazizGameModeBehaviour::OnGameModeStart(wasRunning);
    onGameModeStarted.Invoke();
}

void GameModeEngineEventHelper::OnGameModeEnd(bool wasEnded) {
    ZidazizGameModeBehaviour::OnGameModeEnd(wasEnded);
    onGameModeEnded.Invoke();
}

void GameModeEngineEventHelper::Describe(engine::TypeBuilder<GameModeEngineEventHelper>& t) {
    using engine::FieldAccess;
    using H = GameModeEngineEventHelper;
    t.Base<kestrun::ZidazizGameModeBehaviour>()
        .Field<&H::onGameModeStarted>("_onGameModeStarted", FieldAccess::Private)
        .Field<&H::onGameModeEnded>("_onGameModeEnded", FieldAccess::Private);
}

} // namespace game
