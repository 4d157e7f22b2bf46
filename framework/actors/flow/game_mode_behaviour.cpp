/*
 * Lets a component follow the game-mode phases through events and catch up on those it missed.
 * Start binds the handlers, looks up the phase bools on the global blackboard and replays the
 * phases that have passed; after that the events drive the same hooks. The hooks' flag tells the
 * two apart: true for a replay, false for a live event. Keys and events must be set before Start,
 * and OnDestroy takes the bindings off again.
 */
#include "framework/actors/flow/game_mode_behaviour.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

// One table serves both directions, so an event added here is bound and unbound alike.
void GameModeBehaviour::BindPhaseEvents(bool bind) {
    using S = GameModeBehaviour;
    const PhaseEventRow rows[] = {
        {injectedGameModeEvent_.get(), Action<>(this, &S::OnInjectedEvent)},
        {initializeGameModeEvent_.get(), Action<>(this, &S::OnInitializeEvent)},
        {startGameModeEvent_.get(), Action<>(this, &S::OnStartEvent)},
        {greetGameModeEvent_.get(), Action<>(this, &S::OnGreetEvent)},
        {endGameModeEvent_.get(), Action<>(this, &S::OnEndEvent)},
        {finalizeGameModeEvent_.get(), Action<>(this, &S::OnFinalizeEvent)},
    };
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // hides the one in the namespace.
    kestrun::BindPhaseEvents(rows, bind);
}

void GameModeBehaviour::Start() {
    BindPhaseEvents(true);
    gameModeBlackboard_ = GlobalBlackboardKeeper::Get(gameModeBBKey_.get());
    // Start goes on after this error. The events are already bound, so live phases are still
    // heard.
    if (gameModeBlackboard_ == nullptr)
        engine::Debug::LogError("The game-mode blackboard is not registered; no phase can be replayed.", this);
    // Each row pairs a key with the address of the member that receives its variable, so the fetch
    // fills the members directly.
    const PhaseBoolRow rows[] = {
        {&isGameModeInjectedCVK_, &isGameModeInjected_}, {&isGameModeInitializedCVK_, &isGameModeInitialized_},
        {&isGameModeGreetCVK_, &isGameModeGreet_},       {&isGameModeRunningCVK_, &isGameModeRunning_},
        {&isGameModeEndedCVK_, &isGameModeEnded_},
    };
    FetchPhaseBools(gameModeBlackboard_, rows);
    // Replays in phase order, each bool tested by itself. A component that starts mid-game, with
    // all but the ended bool true, gets injected, initialize, greet and start, and no end.
    // Finalize has no bool and so comes only live.
    if (IsPhasePassed(isGameModeInjected_)) OnGameModeInjected(true);
    if (IsPhasePassed(isGameModeInitialized_)) OnGameModeInitialize(true);
    if (IsPhasePassed(isGameModeGreet_)) OnGameModeGreet(true);
    if (IsPhasePassed(isGameModeRunning_)) OnGameModeStart(true);
    if (IsPhasePassed(isGameModeEnded_)) OnGameModeEnd(true);
    isRegistered_ = true;
}

void GameModeBehaviour::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // A component destroyed before its Start has bound nothing, and a repeated destroy finds the
    // flag already cleared.
    if (!isRegistered_) return;
    BindPhaseEvents(false);
    isRegistered_ = false;
}

void GameModeBehaviour::SetGameModeBlackboard(BlackboardKey* key, const GameModePhaseKeys& keys) {
    gameModeBBKey_ = key;
    isGameModeInjectedCVK_ = keys.injected;
    isGameModeInitializedCVK_ = keys.initialized;
    isGameModeGreetCVK_ = keys.greet;
    isGameModeRunningCVK_ = keys.running;
    isGameModeEndedCVK_ = keys.ended;
}

// The unbind reads these references again, so they must not change between Start and OnDestroy;
// otherwise the old events would keep their handlers.
void GameModeBehaviour::SetPhaseEvents(const GameModePhaseEvents& events) {
    injectedGameModeEvent_ = events.injected;
    initializeGameModeEvent_ = events.initialize;
    startGameModeEvent_ = events.start;
    greetGameModeEvent_ = events.greet;
    endGameModeEvent_ = events.end;
    finalizeGameModeEvent_ = events.finalize;
}

void GameModeBehaviour::Describe(engine::TypeBuilder<GameModeBehaviour>& t) {
    using engine::FieldAccess;
    using S = GameModeBehaviour;
    t.Base<engine::Component>()
        .Field<&S::gameModeBBKey_>("_gameModeBBKey", FieldAccess::Private)
        .Field<&S::isGameModeInjectedCVK_>("_isGameModeInjectedCVK", FieldAccess::Private)
        .Field<&S::isGameModeInitializedCVK_>("_isGameModeInitializedCVK", FieldAccess::Private)
        .Field<&S::isGameModeGreetCVK_>("_isGameModeGreetCVK", FieldAccess::Private)
        .Field<&S::isGameModeRunningCVK_>("_isGameModeRunningCVK", FieldAccess::Private)
        .Field<&S::isGameModeEndedCVK_>("_isGameModeEndedCVK", FieldAccess::Private)
        .Field<&S::injectedGameModeEvent_>("_injectedGameModeEvent", FieldAccess::Private)
        .Field<&S::initializeGameModeEvent_>("_initializeGameModeEvent", FieldAccess::Private)
        .Field<&S::startGameModeEvent_>("_startGameModeEvent", FieldAccess::Private)
        .Field<&S::greetGameModeEvent_>("_greetGameModeEvent", FieldAccess::Private)
        .Field<&S::endGameModeEvent_>("_endGameModeEvent", FieldAccess::Private)
        .Field<&S::finalizeGameModeEvent_>("_finalizeGameModeEvent", FieldAccess::Private);
}

} // namespace kestrun
