#include "framework/actors/flow/game_mode_actor.h"

#include "framework/actors/flow/game_mode_listener_controller.h"

namespace kestrun {

void ApplyGameModePhase(IMainBehaviour& main, const GameModePhaseModes& modes, GameModeEventType phase, bool stopOnly) {
    if (!stopOnly) {
        if (modes.initMode == phase) main.InitializeIfNot();
        if (modes.beginMode == phase) main.BeginIfNot();
    }
    if (modes.stopMode == phase) main.StopIfNot();
}

// --- GameModeActor

void GameModeActor::Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    (void)soPool;
    (void)goPool;
}

void GameModeActor::SetModes(const GameModePhaseModes& modes) {
    initMode_ = modes.initMode;
    beginMode_ = modes.beginMode;
    stopMode_ = modes.stopMode;
}

void GameModeActor::Apply(GameModeEventType phase, bool stopOnly) {
    ApplyGameModePhase(*this, {initMode_, beginMode_, stopMode_}, phase, stopOnly);
}

void GameModeActor::OnGameModeInitialize(bool) { Apply(GameModeEventType::GameModePrepare, false); }
void GameModeActor::OnGameModeGreet(bool) { Apply(GameModeEventType::GameModeGreet, false); }
void GameModeActor::OnGameModeStart(bool) { Apply(GameModeEventType::GameModeStart, false); }
void GameModeActor::OnGameModeEnding(bool) { Apply(GameModeEventType::GameModeEnding, false); }
void GameModeActor::OnGameModeEnd(bool) { Apply(GameModeEventType::GameModeEnded, false); }
void GameModeActor::OnGameModeFinalize(bool) { Apply(GameModeEventType::GameModeFinalize, true); }

void GameModeActor::Start() {
    Actor::Start();
    ZidazizGameModeBehaviourController::Register(this);
    OnStartAfterRegister();
}

void GameModeActor::FinishAction() {
    Actor::FinishAction();
    ZidazizGameModeBehaviourController::Unregister(this);
    OnValidFinishAfterUnregister();
}

// An actor destroyed without finishing still leaves the set.
void GameModeActor::OnDestroy(bool applicationQuitting) {
    Actor::OnDestroy(applicationQuitting);
    ZidazizGameModeBehaviourController::Unregister(this);
}

void GameModeActor::Describe(engine::TypeBuilder<GameModeActor>& t) {
    using engine::FieldAccess;
    t.Base<Actor>()
        .Field<&GameModeActor::initMode_>("_initMode", FieldAccess::Private)
        .Field<&GameModeActor::beginMode_>("_beginMode", FieldAccess::Private)
        .Field<&GameModeActor::stopMode_>("_stopMode", FieldAccess::Private)
        .Field<&GameModeActor::isGameModeWin_>("IsGameModeWin", FieldAccess::Private);
}

// --- GameModeUnit

void GameModeUnit::Configure(IScriptableObjectPool* soPool, ISceneObjectPoolKeeper* goPool) {
    (void)soPool;
    (void)goPool;
}

void GameModeUnit::SetModes(const GameModePhaseModes& modes) {
    initMode_ = modes.initMode;
    beginMode_ = modes.beginMode;
    stopMode_ = modes.stopMode;
}

void GameModeUnit::Apply(GameModeEventType phase, bool stopOnly) {
    ApplyGameModePhase(*this, {initMode_, beginMode_, stopMode_}, phase, stopOnly);
}

void GameModeUnit::OnGameModeInitialize(bool) { Apply(GameModeEventType::GameModePrepare, false); }
void GameModeUnit::OnGameModeGreet(bool) { Apply(GameModeEventType::GameModeGreet, false); }
void GameModeUnit::OnGameModeStart(bool) { Apply(GameModeEventType::GameModeStart, false); }
void GameModeUnit::OnGameModeEnding(bool) { Apply(GameModeEventType::GameModeEnding, false); }
void GameModeUnit::OnGameModeEnd(bool) { Apply(GameModeEventType::GameModeEnded, false); }
void GameModeUnit::OnGameModeFinalize(bool) { Apply(GameModeEventType::GameModeFinalize, true); }

void GameModeUnit::Start() {
    Unit::Start();
    ZidazizGameModeBehaviourController::Register(this);
    OnStartAfterRegister();
}

void GameModeUnit::OnUnitDestroy() {
    Unit::OnUnitDestroy();
    ZidazizGameModeBehaviourController::Unregister(this);
    OnUnitDestroyAfterUnregister();
}

void GameModeUnit::Describe(engine::TypeBuilder<GameModeUnit>& t) {
    using engine::FieldAccess;
    t.Base<Unit>()
        .Field<&GameModeUnit::initMode_>("_initMode", FieldAccess::Private)
        .Field<&GameModeUnit::beginMode_>("_beginMode", FieldAccess::Private)
        .Field<&GameModeUnit::stopMode_>("_stopMode", FieldAccess::Private)
        .Field<&GameModeUnit::isGameModeWin_>("IsGameModeWin", FieldAccess::Private);
}

} // namespace kestrun
