#include "framework/actors/flow/game_mode_listener_controller.h"

#include "engine/core/debug.h"
#include "framework/blackboards/global_blackboard_keeper.h"

namespace kestrun {

namespace {

using Controller = ZidazizGameModeBehaviourController;
using Listener = IZidazizGameModeBehaviour;

PhaseListenerSet<Listener>& Listeners() { return ProcessListenerSet<Listener>(); }

bool IsTrue(const std::shared_ptr<IVariable<bool>>& variable) { return variable != nullptr && variable->Value(); }

std::shared_ptr<IVariable<bool>> Fetch(IVariableBlackboard* blackboard, const engine::Ref<boolCVK>& key) {
    if (blackboard == nullptr || !key) return nullptr;
    return blackboard->Get(*key, false);
}

} // namespace

// --- the set

void Controller::Register(Listener* listener) {
    if (!Listeners().Add(listener)) return;
    Controller* controller = Instance().get();
    // A controller initialized here has just replayed to the whole set,
    // this listener included: a second replay would repeat every phase.
    if (controller == nullptr) {
        if (FindAndInitializeController<Controller>() != nullptr) return;
        engine::Debug::LogError(kNoGameModeControllerError);
        return;
    }
    controller->ReplayTo(*listener);
}

void Controller::Unregister(Listener* listener) { Listeners().Remove(listener); }

bool Controller::IsRegistered(Listener* listener) { return Listeners().Contains(listener); }

size_t Controller::ListenerCount() { return Listeners().size(); }

void Controller::ResetListeners() { Listeners().Clear(); }

// Ending comes before stopped in a replay: a level that has ended passed both.
void Controller::ReplayTo(Listener& listener) {
    auto configured = [this, &listener] {
        listener.Configure(SoPoolValue(), GoPoolValue());
        return &listener;
    };
    if (IsTrue(isGameModeInjected_)) configured()->OnGameModeInjected(true);
    if (IsTrue(isGameModeInitialized_)) configured()->OnGameModeInitialize(true);
    if (IsTrue(isGameModeGreet_)) configured()->OnGameModeGreet(true);
    if (IsTrue(isGameModeRunning_)) configured()->OnGameModeStart(true);
    if (IsTrue(isGameModeEnding_)) configured()->OnGameModeEnding(true);
    if (IsTrue(isGameModeStopped_)) configured()->OnGameModeStopped(true);
    if (IsTrue(isGameModeEnded_)) {
        configured()->SetIsGameModeWin(IsWin());
        listener.OnGameModeEnd(true);
    }
}

// --- deliveries

void Controller::Invoke(ActionKey<>* key) {
    if (key != nullptr && key == initializeKey_.get()) Initialize();
}

void Controller::OnGameModeInjected(bool wasInjected) {
    ConfigureAll();
    Listeners().ForEach([wasInjected](Listener& l) { l.OnGameModeInjected(wasInjected); });
}

void Controller::OnGameModeInitialize(bool wasInitialized) {
    Listeners().ForEach([wasInitialized](Listener& l) { l.OnGameModeInitialize(wasInitialized); });
}

void Controller::OnGameModeGreet(bool wasGreet) {
    Listeners().ForEach([wasGreet](Listener& l) { l.OnGameModeGreet(wasGreet); });
}

void Controller::OnGameModeStart(bool wasRunning) {
    engine::Debug::Log("OnGameModeStart", this);
    Listeners().ForEach([wasRunning](Listener& l) { l.OnGameModeStart(wasRunning); });
}

void Controller::OnGameModeStopped(bool wasStopped) {
    engine::Debug::Log("OnGameModeStopped", this);
    Listeners().ForEach([wasStopped](Listener& l) { l.OnGameModeStopped(wasStopped); });
}

void Controller::OnGameModeEnding(bool wasEnding) {
    Listeners().ForEach([wasEnding](Listener& l) { l.OnGameModeEnding(wasEnding); });
}

void Controller::OnGameModeEnd(bool wasEnded) {
    const bool win = IsWin();
    Listeners().ForEach([win, wasEnded](Listener& l) {
        l.SetIsGameModeWin(win);
        l.OnGameModeEnd(wasEnded);
    });
}

void Controller::OnGameModeFinalize(bool wasFinalized) {
    Listeners().ForEach([wasFinalized](Listener& l) { l.OnGameModeFinalize(wasFinalized); });
}

void Controller::OnInjectedEvent() { OnGameModeInjected(false); }

void Controller::OnInitializeEvent() {
    ConfigureAll();
    OnGameModeInitialize(false);
}

void Controller::OnStartEvent() { OnGameModeStart(false); }

void Controller::OnStopEvent() { OnGameModeStopped(false); }

void Controller::OnContinueEvent() {
    engine::Debug::Log("OnGameModeContinue", this);
    Listeners().ForEach([](Listener& l) { l.OnGameModeContinue(); });
}

void Controller::OnGreetEvent() { OnGameModeGreet(false); }

void Controller::OnEndingEvent() { OnGameModeEnding(false); }

void Controller::OnEndEvent() { OnGameModeEnd(false); }

void Controller::OnFinalizeEvent() { OnGameModeFinalize(false); }

// --- initialization

template <class F>
void Controller::ForEachPhaseEvent(F&& call) {
    call(injectedGameModeEvent_.get(), &Controller::OnInjectedEvent);
    call(initializeGameModeEvent_.get(), &Controller::OnInitializeEvent);
    call(startGameModeEvent_.get(), &Controller::OnStartEvent);
    call(stopGameModeEvent_.get(), &Controller::OnStopEvent);
    call(continueGameModeEvent_.get(), &Controller::OnContinueEvent);
    call(greetGameModeEvent_.get(), &Controller::OnGreetEvent);
    call(endingGameModeEvent_.get(), &Controller::OnEndingEvent);
    call(endGameModeEvent_.get(), &Controller::OnEndEvent);
    call(finalizeGameModeEvent_.get(), &Controller::OnFinalizeEvent);
}

void Controller::OnInitialize() {
    ForEachPhaseEvent([this](EventSignalContainer<>* event, Handler handler) {
        if (event != nullptr) event->Register(Action<>(this, handler));
    });
    gameModeBlackboard_ = GlobalBlackboardKeeper::Get(gameModeBBKey_.get());
    if (gameModeBlackboard_ == nullptr)
        engine::Debug::LogError("The game-mode blackboard is not registered; no phase can be replayed.", this);
    FetchPhaseVariables();
    soPool_.GetGlobal(this);
    goPool_.GetGlobal(this);
    if (IsTrue(isGameModeInjected_)) {
        ConfigureAll();
        OnGameModeInjected(true);
    }
    if (IsTrue(isGameModeInitialized_)) {
        ConfigureAll();
        OnGameModeInitialize(true);
    }
    if (IsTrue(isGameModeGreet_)) OnGameModeGreet(true);
    if (IsTrue(isGameModeRunning_)) OnGameModeStart(true);
    if (IsTrue(isGameModeEnding_)) OnGameModeEnding(true);
    if (IsTrue(isGameModeStopped_)) OnGameModeStopped(true);
    if (IsTrue(isGameModeEnded_)) OnGameModeEnd(true);
}

void Controller::OnValidDestroy() {
    ForEachPhaseEvent([this](EventSignalContainer<>* event, Handler handler) {
        if (event != nullptr) event->Unregister(Action<>(this, handler));
    });
}

void Controller::FetchPhaseVariables() {
    IVariableBlackboard* bb = gameModeBlackboard_;
    isGameModeInjected_ = Fetch(bb, isGameModeInjectedCVK_);
    isGameModeInitialized_ = Fetch(bb, isGameModeInitializedCVK_);
    isGameModeGreet_ = Fetch(bb, isGameModeGreetCVK_);
    isGameModeRunning_ = Fetch(bb, isGameModeRunningCVK_);
    isGameModeStopped_ = Fetch(bb, isGameModeStoppedCVK_);
    isGameModeEnding_ = Fetch(bb, isGameModeEndingCVK_);
    isGameModeEnded_ = Fetch(bb, isGameModeEndedCVK_);
    outcome_ = bb != nullptr && outcomeCVK_ ? bb->Get(*outcomeCVK_, false) : nullptr;
}

void Controller::ConfigureAll() {
    soPool_.GetGlobal(this);
    goPool_.GetGlobal(this);
    IScriptableObjectPool* soPool = SoPoolValue();
    ISceneObjectPoolKeeper* goPool = GoPoolValue();
    Listeners().ForEach([soPool, goPool](Listener& l) { l.Configure(soPool, goPool); });
}

// The same key asset, not an equal text.
bool Controller::IsWin() const {
    return outcome_ != nullptr && winOutcome_ && outcome_->Value().get() == winOutcome_.get();
}

IScriptableObjectPool* Controller::SoPoolValue() const { return soPool_.Value().get(); }

ISceneObjectPoolKeeper* Controller::GoPoolValue() const { return goPool_.Value().get(); }

// --- set-up

void Controller::SetGameModeBlackboard(BlackboardKey* key, const GameModePhaseKeys& keys, GenericKeyCVK* outcome,
                                       GenericKey* winOutcome) {
    gameModeBBKey_ = key;
    isGameModeInjectedCVK_ = keys.injected;
    isGameModeInitializedCVK_ = keys.initialized;
    isGameModeGreetCVK_ = keys.greet;
    isGameModeRunningCVK_ = keys.running;
    isGameModeStoppedCVK_ = keys.stopped;
    isGameModeEndingCVK_ = keys.ending;
    isGameModeEndedCVK_ = keys.ended;
    outcomeCVK_ = outcome;
    winOutcome_ = winOutcome;
}

void Controller::SetPhaseEvents(const GameModePhaseEvents& events) {
    injectedGameModeEvent_ = events.injected;
    initializeGameModeEvent_ = events.initialize;
    startGameModeEvent_ = events.start;
    stopGameModeEvent_ = events.stop;
    continueGameModeEvent_ = events.continued;
    greetGameModeEvent_ = events.greet;
    endingGameModeEvent_ = events.ending;
    endGameModeEvent_ = events.end;
    finalizeGameModeEvent_ = events.finalize;
}

void Controller::SetPoolFields(IScriptableObjectPoolCVK* soPool, ISceneObjectPoolKeeperCVK* goPool,
                               BlackboardKey* poolBlackboard) {
    soPool_.Key = soPool;
    soPool_.BlackboardKey = poolBlackboard;
    goPool_.Key = goPool;
    goPool_.BlackboardKey = poolBlackboard;
}

void Controller::Describe(engine::TypeBuilder<Controller>& t) {
    using engine::FieldAccess;
    t.Base<NonPersistentSingleton<Controller>>()
        .Field<&Controller::soPool_>("_soPool", FieldAccess::Private)
        .Field<&Controller::goPool_>("_goPool", FieldAccess::Private)
        .Field<&Controller::initializeKey_>("_initializeKey", FieldAccess::Private)
        .Field<&Controller::winOutcome_>("_winOutcome", FieldAccess::Private)
        .Field<&Controller::gameModeBBKey_>("_gameModeBBKey", FieldAccess::Private)
        .Field<&Controller::isGameModeInjectedCVK_>("_isGameModeInjectedCVK", FieldAccess::Private)
        .Field<&Controller::isGameModeInitializedCVK_>("_isGameModeInitializedCVK", FieldAccess::Private)
        .Field<&Controller::isGameModeGreetCVK_>("_isGameModeGreetCVK", FieldAccess::Private)
        .Field<&Controller::isGameModeRunningCVK_>("_isGameModeRunningCVK", FieldAccess::Private)
        .Field<&Controller::isGameModeStoppedCVK_>("_isGameModeStoppedCVK", FieldAccess::Private)
        .Field<&Controller::isGameModeEndingCVK_>("_isGameModeEndingCVK", FieldAccess::Private)
        .Field<&Controller::isGameModeEndedCVK_>("_isGameModeEndedCVK", FieldAccess::Private)
        .Field<&Controller::outcomeCVK_>("_outcomeCVK", FieldAccess::Private)
        .Field<&Controller::injectedGameModeEvent_>("_injectedGameModeEvent", FieldAccess::Private)
        .Field<&Controller::initializeGameModeEvent_>("_initializeGameModeEvent", FieldAccess::Private)
        .Field<&Controller::startGameModeEvent_>("_startGameModeEvent", FieldAccess::Private)
        .Field<&Controller::stopGameModeEvent_>("_stopGameModeEvent", FieldAccess::Private)
        .Field<&Controller::continueGameModeEvent_>("_continueGameModeEvent", FieldAccess::Private)
        .Field<&Controller::greetGameModeEvent_>("_greetGameModeEvent", FieldAccess::Private)
        .Field<&Controller::endingGameModeEvent_>("_endingGameModeEvent", FieldAccess::Private)
        .Field<&Controller::endGameModeEvent_>("_endGameModeEvent", FieldAccess::Private)
        .Field<&Controller::finalizeGameModeEvent_>("_finalizeGameModeEvent", FieldAccess::Private);
}

} // namespace kestrun
