/*
 * Keeps a listener's running flag in step with the start and end callbacks, and ties joining and
 * leaving to the controller's process-wide set.
 */
#include "framework/actors/flow/game_mode_listener.h"

#include "framework/actors/flow/game_mode_listener_controller.h"

namespace kestrun {

void ZidazizGameModeBehaviour::Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    StorePools(soPool, goPool);
}

void ZidazizGameModeBehaviour::OnGameModeStart(bool wasRunning) {
    (void)wasRunning;
    // Live and replayed starts both set the flag. An override must call this version, or
    // IsGameModeRunning() goes stale.
    isGameModeRunning_ = true;
}

void ZidazizGameModeBehaviour::OnGameModeEnd(bool wasEnded) {
    (void)wasEnded;
    // Ending and stopped leave the flag alone, so it stays true until the end callback.
    isGameModeRunning_ = false;
}

void ZidazizGameModeBehaviour::JoinController() { ZidazizGameModeBehaviourController::Register(this); }

void ZidazizGameModeBehaviour::LeaveController() { ZidazizGameModeBehaviourController::Unregister(this); }

void ZidazizGameModeBehaviour::Describe(engine::TypeBuilder<ZidazizGameModeBehaviour>& t) {
    t.Base<engine::Component>();
}

} // namespace kestrun
