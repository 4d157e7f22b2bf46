/*
 * Makes an actor or a unit follow the game mode by running its own initialize, begin and stop
 * steps. Start registers the object with ZidazizGameModeBehaviourController, and finish or destroy
 * takes it out again. A phase call goes through GameModePhaseFollower::Apply to
 * ApplyGameModePhase, which compares the phase with the three configured modes. The mode and win
 * fields live in the concrete class, and the shared template reaches them through Self().
 */
#include "framework/actors/flow/game_mode_actor.h"

#include "framework/actors/flow/game_mode_listener_controller.h"

namespace kestrun {

// The tests are separate, so several modes may name one phase. With the default modes, the start
// phase matches only beginMode and calls BeginIfNot; if initMode were also GameModeStart, the same
// call would initialize first and then begin.
void ApplyGameModePhase(IMainBehaviour& main, const GameModePhaseModes& modes, GameModeEventType phase, bool stopOnly) {
    if (!stopOnly) {
        if (modes.initMode == phase) main.InitializeIfNot();
        if (modes.beginMode == phase) main.BeginIfNot();
    }
    if (modes.stopMode == phase) main.StopIfNot();
}

// --- the shared listener side

template <class TMain>
bool GameModePhaseFollower<TMain>::IsGameModeWin() const { return Self().isGameModeWin_; }
template <class TMain>
void GameModePhaseFollower<TMain>::SetIsGameModeWin(bool win) { Self().isGameModeWin_ = win; }
template <class TMain>
void GameModePhaseFollower<TMain>::Configure(IScriptableObjectPool*, ISceneObjectPoolKeeper*) {}
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeInjected(bool) {}
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeStopped(bool) {}
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeContinue() {}

// Takes effect from the next phase call; phases that have already gone by are not applied again.
template <class TMain>
void GameModePhaseFollower<TMain>::SetModes(const GameModePhaseModes& modes) {
    Self().initMode_ = modes.initMode;
    Self().beginMode_ = modes.beginMode;
    Self().stopMode_ = modes.stopMode;
}

template <class TMain>
void GameModePhaseFollower<TMain>::Apply(GameModeEventType phase, bool stopOnly) {
    TMain& main = Self();
    // The braces fill the struct by position. All three members have one type, so a swapped pair
    // would compile and run the wrong step.
    ApplyGameModePhase(main, {main.initMode_, main.beginMode_, main.stopMode_}, phase, stopOnly);
}

// The initialize callback is matched against GameModePrepare, the value a mode must hold to act
// here.
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeInitialize(bool) { Apply(GameModeEventType::GameModePrepare, false); }
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeGreet(bool) { Apply(GameModeEventType::GameModeGreet, false); }
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeStart(bool) { Apply(GameModeEventType::GameModeStart, false); }
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeEnding(bool) { Apply(GameModeEventType::GameModeEnding, false); }
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeEnd(bool) { Apply(GameModeEventType::GameModeEnded, false); }
// With stopOnly set, an initMode or beginMode of GameModeFinalize has no effect.
template <class TMain>
void GameModePhaseFollower<TMain>::OnGameModeFinalize(bool) { Apply(GameModeEventType::GameModeFinalize, true); }

// The template's bodies are visible in this file alone, so a further TMain needs its own line here
// or it fails to link.
template class GameModePhaseFollower<GameModeActor>;
template class GameModePhaseFollower<GameModeUnit>;

// --- GameModeActor

void GameModeActor::Start() {
    // The base Start comes first because phase calls, which can initialize or begin this main, may
    // arrive once it is registered.
    Actor::Start();
    ZidazizGameModeBehaviourController::Register(this);
    OnStartAfterRegister();
}

void GameModeActor::FinishAction() {
    Actor::FinishAction();
    // Leaves the set after the base finish and before the hook, so the hook sees an actor that is
    // no longer a listener.
    ZidazizGameModeBehaviourController::Unregister(this);
    OnValidFinishAfterUnregister();
}

// An actor destroyed without finishing still leaves the set.
void GameModeActor::OnDestroy(bool applicationQuitting) {
    Actor::OnDestroy(applicationQuitting);
    // For an actor that finished earlier this is a second Unregister, so that call has to accept
    // an object already removed.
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

void GameModeUnit::Start() {
    Unit::Start();
    ZidazizGameModeBehaviourController::Register(this);
    OnStartAfterRegister();
}

// A unit leaves the set here alone; it has no counterpart to the actor's removal on finish.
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
