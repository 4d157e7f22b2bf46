#include "framework/actors/flow/game_mode_behaviour.h"

#include "engine/core/debug.h"
#include "framework/blackboards/global_blackboard_keeper.h"

namespace kestrun {

namespace {

std::shared_ptr<IVariable<bool>> Fetch(IVariableBlackboard* blackboard, const engine::Ref<boolCVK>& key) {
    if (blackboard == nullptr || !key) return nullptr;
    return blackboard->Get(*key, false);
}

bool IsTrue(const std::shared_ptr<IVariable<bool>>& variable) { return variable != nullptr && variable->Value(); }

} // namespace

template <class F>
void GameModeBehaviour::ForEachEvent(F&& call) {
    call(injectedGameModeEvent_.get(), &GameModeBehaviour::OnInjectedEvent);
    call(initializeGameModeEvent_.get(), &GameModeBehaviour::OnInitializeEvent);
    call(startGameModeEvent_.get(), &GameModeBehaviour::OnStartEvent);
    call(greetGameModeEvent_.get(), &GameModeBehaviour::OnGreetEvent);
    call(endGameModeEvent_.get(), &GameModeBehaviour::OnEndEvent);
    call(finalizeGameModeEvent_.get(), &GameModeBehaviour::OnFinalizeEvent);
}

void GameModeBehaviour::Start() {
    ForEachEvent([this](EventSignalContainer<>* event, Handler handler) {
        if (event != nullptr) event->Register(Action<>(this, handler));
    });
    gameModeBlackboard_ = GlobalBlackboardKeeper::Get(gameModeBBKey_.get());
    if (gameModeBlackboard_ == nullptr)
        engine::Debug::LogError("The game-mode blackboard is not registered; no phase can be replayed.", this);
    isGameModeInjected_ = Fetch(gameModeBlackboard_, isGameModeInjectedCVK_);
    isGameModeInitialized_ = Fetch(gameModeBlackboard_, isGameModeInitializedCVK_);
    isGameModeGreet_ = Fetch(gameModeBlackboard_, isGameModeGreetCVK_);
    isGameModeRunning_ = Fetch(gameModeBlackboard_, isGameModeRunningCVK_);
    isGameModeEnded_ = Fetch(gameModeBlackboard_, isGameModeEndedCVK_);
    if (IsTrue(isGameModeInjected_)) OnGameModeInjected(true);
    if (IsTrue(isGameModeInitialized_)) OnGameModeInitialize(true);
    if (IsTrue(isGameModeGreet_)) OnGameModeGreet(true);
    if (IsTrue(isGameModeRunning_)) OnGameModeStart(true);
    if (IsTrue(isGameModeEnded_)) OnGameModeEnd(true);
    isRegistered_ = true;
}

void GameModeBehaviour::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (!isRegistered_) return;
    ForEachEvent([this](EventSignalContainer<>* event, Handler handler) {
        if (event != nullptr) event->Unregister(Action<>(this, handler));
    });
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
