/*
 * Passes the game-mode phases on to a process-wide set of listeners. Live phases arrive as event
 * signals, go through a small handler and then a delivery method that loops over the set with the
 * flag false. Phases already passed are read from blackboard bools and delivered with the flag
 * true, either to the whole set when the controller initializes or to one listener when it
 * registers. The blackboard variables must therefore be fetched before any replay, and the pools
 * resolved before listeners are configured.
 */
#include "framework/actors/flow/game_mode_listener_controller.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

namespace {

using Controller = ZidazizGameModeBehaviourController;
using Listener = IZidazizGameModeBehaviour;

// The set does not belong to a controller instance, so unregistering, counting and clearing work
// when no controller exists.
PhaseListenerSet<Listener>& Listeners() { return ProcessListenerSet<Listener>(); }

} // namespace

// --- the set

void Controller::Register(Listener* listener) {
    // A null result means no replay at this point. Listeners in the set when a controller later
    // initializes are caught up by OnInitialize instead.
    if (Controller* controller = JoinPhaseSet<Controller>(listener, kNoGameModeControllerError))
        controller->ReplayTo(*listener);
}

void Controller::Unregister(Listener* listener) { Listeners().Remove(listener); }

bool Controller::IsRegistered(Listener* listener) { return Listeners().Contains(listener); }

size_t Controller::ListenerCount() { return Listeners().size(); }

void Controller::ResetListeners() { Listeners().Clear(); }

// Ending comes before stopped in a replay: a level that has ended passed both.
void Controller::ReplayTo(Listener& listener) {
    // Hands over the pools again before each passed phase and returns the listener so that the
    // callback can be chained. With greet and running set, the listener gets Configure,
    // OnGameModeGreet(true), Configure, OnGameModeStart(true). If no phase has passed, it is not
    // configured here.
    auto configured = [this, &listener] {
        listener.Configure(SoPoolValue(), GoPoolValue());
        return &listener;
    };
    if (IsPhasePassed(isGameModeInjected_)) configured()->OnGameModeInjected(true);
    if (IsPhasePassed(isGameModeInitialized_)) configured()->OnGameModeInitialize(true);
    if (IsPhasePassed(isGameModeGreet_)) configured()->OnGameModeGreet(true);
    if (IsPhasePassed(isGameModeRunning_)) configured()->OnGameModeStart(true);
    if (IsPhasePassed(isGameModeEnding_)) configured()->OnGameModeEnding(true);
    if (IsPhasePassed(isGameModeStopped_)) configured()->OnGameModeStopped(true);
    if (IsPhasePassed(isGameModeEnded_)) {
        // The Configure is part of this chained call, so the end callback below goes straight to
        // the listener.
        configured()->SetIsGameModeWin(IsWin());
        listener.OnGameModeEnd(true);
    }
}

// --- deliveries

void Controller::Invoke(ActionKey<>* key) {
    // Keys are matched by address. The null test matters when initializeKey_ is unset: a null key
    // would otherwise equal it and start the initialization.
    if (key != nullptr && key == initializeKey_.get()) Initialize();
}

void Controller::OnGameModeInjected(bool wasInjected) {
    // Runs as a separate pass over the set, so every listener has been configured before the first
    // one gets the injected callback.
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
    // Read once before the loop, so all listeners of this delivery get the same result even if one
    // of their callbacks changes the outcome variable.
    const bool win = IsWin();
    Listeners().ForEach([win, wasEnded](Listener& l) {
        l.SetIsGameModeWin(win);
        l.OnGameModeEnd(wasEnded);
    });
}

void Controller::OnGameModeFinalize(bool wasFinalized) {
    Listeners().ForEach([wasFinalized](Listener& l) { l.OnGameModeFinalize(wasFinalized); });
}

// The handlers go through the virtual delivery methods, so an override of one sees live and
// replayed phases alike.
void Controller::OnInjectedEvent() { OnGameModeInjected(false); }

void Controller::OnInitializeEvent() {
    // OnGameModeInitialize does not configure by itself, unlike OnGameModeInjected. Its callers do
    // it first, here and in OnInitialize.
    ConfigureAll();
    OnGameModeInitialize(false);
}

void Controller::OnStartEvent() { OnGameModeStart(false); }

void Controller::OnStopEvent() { OnGameModeStopped(false); }

void Controller::OnContinueEvent() {
    engine::Debug::Log("OnGameModeContinue", this);
    // Goes to the listeners directly, with no virtual delivery method and no flag, because this
    // phase has no replay to tell apart.
    Listeners().ForEach([](Listener& l) { l.OnGameModeContinue(); });
}

void Controller::OnGreetEvent() { OnGameModeGreet(false); }

void Controller::OnEndingEvent() { OnGameModeEnding(false); }

void Controller::OnEndEvent() { OnGameModeEnd(false); }

void Controller::OnFinalizeEvent() { OnGameModeFinalize(false); }

// --- initialization

void Controller::BindPhaseEvents(bool bind) {
    // The rows are built anew from the current event fields on each call, so binding and unbinding
    // share one table and a new event needs one row here. The event fields must not change between
    // the two calls, or the unbinding would address other events than the binding did.
    const PhaseEventRow rows[] = {
        {injectedGameModeEvent_.get(), Action<>(this, &Controller::OnInjectedEvent)},
        {initializeGameModeEvent_.get(), Action<>(this, &Controller::OnInitializeEvent)},
        {startGameModeEvent_.get(), Action<>(this, &Controller::OnStartEvent)},
        {stopGameModeEvent_.get(), Action<>(this, &Controller::OnStopEvent)},
        {continueGameModeEvent_.get(), Action<>(this, &Controller::OnContinueEvent)},
        {greetGameModeEvent_.get(), Action<>(this, &Controller::OnGreetEvent)},
        {endingGameModeEvent_.get(), Action<>(this, &Controller::OnEndingEvent)},
        {endGameModeEvent_.get(), Action<>(this, &Controller::OnEndEvent)},
        {finalizeGameModeEvent_.get(), Action<>(this, &Controller::OnFinalizeEvent)},
    };
    // The qualifier is required: inside the class the plain name finds the member taking only a
    // bool, which hides the namespace function.
    kestrun::BindPhaseEvents(rows, bind);
}

void Controller::OnInitialize() {
    BindPhaseEvents(true);
    gameModeBlackboard_ = GlobalBlackboardKeeper::Get(gameModeBBKey_.get());
    // A missing blackboard is logged but does not stop the initialization; the live events bound
    // above remain connected.
    if (gameModeBlackboard_ == nullptr)
        engine::Debug::LogError("The game-mode blackboard is not registered; no phase can be replayed.", this);
    // Must follow the blackboard lookup and precede the checks below, which read the variables
    // fetched here.
    FetchPhaseVariables();
    Pools().Resolve(this);
    // Replays to the whole set, in the same order as ReplayTo. With injected, initialized and
    // running set, the listeners get injected, initialize and start, each with true.
    if (IsPhasePassed(isGameModeInjected_)) {
        ConfigureAll();
        OnGameModeInjected(true);
    }
    if (IsPhasePassed(isGameModeInitialized_)) {
        ConfigureAll();
        OnGameModeInitialize(true);
    }
    // From here on the calls make no Configure of their own; the two phases above supply it.
    // ReplayTo differs, as it configures before each phase.
    if (IsPhasePassed(isGameModeGreet_)) OnGameModeGreet(true);
    if (IsPhasePassed(isGameModeRunning_)) OnGameModeStart(true);
    if (IsPhasePassed(isGameModeEnding_)) OnGameModeEnding(true);
    if (IsPhasePassed(isGameModeStopped_)) OnGameModeStopped(true);
    if (IsPhasePassed(isGameModeEnded_)) OnGameModeEnd(true);
}

// Only the events are unbound. The listeners stay in the set, ready for a later controller.
void Controller::OnValidDestroy() { BindPhaseEvents(false); }

void Controller::FetchPhaseVariables() {
    IVariableBlackboard* bb = gameModeBlackboard_;
    // Each row pairs a key with the member that receives its variable, so the order of the rows
    // need not follow the phases.
    const PhaseBoolRow rows[] = {
        {&isGameModeInjectedCVK_, &isGameModeInjected_}, {&isGameModeInitializedCVK_, &isGameModeInitialized_},
        {&isGameModeGreetCVK_, &isGameModeGreet_},       {&isGameModeRunningCVK_, &isGameModeRunning_},
        {&isGameModeStoppedCVK_, &isGameModeStopped_},   {&isGameModeEndingCVK_, &isGameModeEnding_},
        {&isGameModeEndedCVK_, &isGameModeEnded_},
    };
    FetchPhaseBools(bb, rows);
    // Without a blackboard or an outcome key this stays null, and IsWin() then returns false.
    outcome_ = bb != nullptr && outcomeCVK_ ? bb->Get(*outcomeCVK_, false) : nullptr;
}

void Controller::ConfigureAll() {
    // Resolving comes first because the two pool values passed on the next line are read from the
    // fields it works on.
    Pools().Resolve(this);
    ConfigureListeners(Listeners(), SoPoolValue(), GoPoolValue());
}

// The same key asset, not an equal text.
bool Controller::IsWin() const {
    // The winOutcome_ test keeps an unset win key from matching an empty outcome, which would
    // compare null with null and report a win.
    return outcome_ != nullptr && winOutcome_ && outcome_->Value().get() == winOutcome_.get();
}

IScriptableObjectPool* Controller::SoPoolValue() const { return soPool_.Value().get(); }

ISceneObjectPoolKeeper* Controller::GoPoolValue() const { return goPool_.Value().get(); }

// --- set-up

void Controller::SetGameModeBlackboard(BlackboardKey* key, const GameModePhaseKeys& keys, GenericKeyCVK* outcome,
                                       GenericKey* winOutcome) {
    // Call this before the controller initializes, since the keys are read there; a later change
    // does not replace variables already fetched. Every field is assigned, so a key left null in
    // the struct clears an earlier one.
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
    // Call this before OnInitialize, which binds whatever events are set at that time. As with the
    // keys, an omitted event overwrites the field with null.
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
    // Pools() returns a temporary, but it holds pointers to soPool_ and goPool_, so the keys reach
    // the controller's own fields.
    Pools().SetKeys(soPool, goPool, poolBlackboard);
}

void Controller::Describe(engine::TypeBuilder<Controller>& t) {
    using engine::FieldAccess;
    // Lists the authored keys, events and pool fields. The blackboard pointer and the fetched
    // variables are left out, as OnInitialize obtains them at run time.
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
