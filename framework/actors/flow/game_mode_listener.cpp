#include "framework/actors/flow/game_mode_listener.h"

#include "framework/actors/flow/game_mode_listener_controller.h"

namespace kestrun {

void ZidazizGameModeBehaviour::Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    soPool_ = soPool;
    goPool_ = goPool;
}

void ZidazizGameModeBehaviour::OnGameModeStart(bool wasRunning) {
    (void)wasRunning;
    isGameModeRunning_ = true;
}

void ZidazizGameModeBehaviour::OnGameModeEnd(bool wasEnded) {
    (void)wasEnded;
    isGameModeRunning_ = false;
}

void ZidazizGameModeBehaviour::Start() {
    ZidazizGameModeBehaviourController::Register(this);
    OnStart();
}

void ZidazizGameModeBehaviour::OnApplicationQuit() { applicationQuitting_ = true; }

void ZidazizGameModeBehaviour::OnDestroy(bool applicationQuitting) {
    ZidazizGameModeBehaviourController::Unregister(this);
    if (applicationQuitting_ || applicationQuitting) return;
    OnValidDestroy();
}

void ZidazizGameModeBehaviour::Describe(engine::TypeBuilder<ZidazizGameModeBehaviour>& t) {
    t.Base<engine::Component>();
}

} // namespace kestrun
