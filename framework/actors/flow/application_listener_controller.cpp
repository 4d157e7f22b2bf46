/*
 * Keeps application listeners in step with the injected, first-time-run and prepare phases. The
 * listener set is reached through static calls and belongs to no controller instance, so the
 * instance adds only the pools, the phase bools and the event handlers. Events arrive at the
 * handlers without arguments, which refresh the pools, configure the set and then deliver the
 * phase callback. Bools read from the main blackboard decide which phases are delivered again to
 * listeners that missed them. Of the three phases, first-time run has no such bool and is
 * delivered live only.
 */
#include "framework/actors/flow/application_listener_controller.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace kestrun {

namespace {

using Controller = ZidazizApplicationBehaviourController;

PhaseListenerSet<IZidazizApplicationBehaviour>& Listeners() {
    return ProcessListenerSet<IZidazizApplicationBehaviour>();
}

} // namespace

// --- the set

void Controller::Register(IZidazizApplicationBehaviour* listener) {
    // The result is null when the scene has no controller, so the readiness test below checks it
    // first.
    Controller* controller = JoinPhaseSet<Controller>(listener, kNoApplicationControllerError);
    // Not ready: readiness replays to the whole set, this listener included.
    if (controller != nullptr && controller->isReady_) controller->ReplayTo(*listener);
}

void Controller::Unregister(IZidazizApplicationBehaviour* listener) { Listeners().Remove(listener); }

bool Controller::IsRegistered(IZidazizApplicationBehaviour* listener) { return Listeners().Contains(listener); }

size_t Controller::ListenerCount() { return Listeners().size(); }

void Controller::ResetListeners() { Listeners().Clear(); }

// Uses the pool values as last resolved. That is enough because Register calls this only on a
// ready controller, and both ways to readiness run ResolvePools first. Injected is replayed before
// prepare, the order in which the phases are caught up for the whole set.
void Controller::ReplayTo(IZidazizApplicationBehaviour& listener) {
    if (IsPhasePassed(isApplicationInjected_)) {
        listener.Configure(SoPoolValue(), GoPoolValue());
        listener.OnApplicationInjected(true);
    }
    if (IsPhasePassed(isApplicationPrepared_)) {
        listener.Configure(SoPoolValue(), GoPoolValue());
        listener.OnApplicationPrepare(true);
    }
}

// --- deliveries

void Controller::Invoke(ActionKey<>* key) {
    // Without the null test a null key would equal an unset initializeKey_ and start the
    // initialization.
    if (key != nullptr && key == initializeKey_.get()) Initialize();
}

void Controller::OnApplicationInjected(bool wasInjected) {
    ConfigureBehaviours();
    InvokeOnApplicationInjected(wasInjected);
}

void Controller::InvokeOnApplicationInjected(bool wasInjected) {
    Listeners().ForEach([wasInjected](IZidazizApplicationBehaviour& l) { l.OnApplicationInjected(wasInjected); });
}

// Does not configure the listeners itself, unlike OnApplicationInjected(bool). Both callers in
// this class run ConfigureBehaviours first, and a new caller has to do the same.
void Controller::OnApplicationPrepare(bool wasPrepared) {
    Listeners().ForEach([wasPrepared](IZidazizApplicationBehaviour& l) { l.OnApplicationPrepare(wasPrepared); });
}

void Controller::InvokeApplicationFirstTimeRun() {
    Listeners().ForEach([](IZidazizApplicationBehaviour& l) { l.OnApplicationFirstTimeRun(); });
}

void Controller::OnApplicationInjected() {
    // A controller that found the injected phase already passed at initialization takes this
    // branch, and its listeners get the flag false. A delayed one goes on below, where the phases
    // whose bools are set arrive with the flag true, even though the event is being raised right
    // now.
    if (!delayedInitialize_) {
        OnApplicationInjected(false);
        return;
    }
    // The initialization that found no injected main blackboard, run now.
    blackboard_ = GlobalBlackboardKeeper::Get(mainBBKey_.get());
    if (blackboard_ == nullptr)
        engine::Debug::LogError("The main blackboard is not registered when the application was injected.", this);
    // The bools come from the blackboard fetched just above, and CatchUpAndBeReady decides by
    // them, so this order matters.
    FetchPhaseBools();
    ResolvePools();
    CatchUpAndBeReady();
}

void Controller::OnApplicationFirstTimeRun() {
    ConfigureBehaviours();
    InvokeApplicationFirstTimeRun();
}

void Controller::OnApplicationPrepare() {
    ConfigureBehaviours();
    OnApplicationPrepare(false);
}

// --- initialization

void Controller::BindPhaseEvents(bool bind) {
    using Handler = void (Controller::*)();
    // The casts pick the overloads without arguments, since the injected and prepare handlers
    // share their names with the bool versions. Binding and unbinding build the same rows, so each
    // handler is removed from the event it was added to.
    const PhaseEventRow rows[] = {
        {applicationInjected_.get(), Action<>(this, static_cast<Handler>(&Controller::OnApplicationInjected))},
        {applicationPrepared_.get(), Action<>(this, static_cast<Handler>(&Controller::OnApplicationPrepare))},
        {applicationFirstTimeRun_.get(), Action<>(this, static_cast<Handler>(&Controller::OnApplicationFirstTimeRun))},
    };
    kestrun::BindPhaseEvents(rows, bind);
}

void Controller::OnInitialize() {
    // Bound before the blackboard is looked at, because the delayed path relies on the injected
    // event to finish the initialization.
    BindPhaseEvents(true);
    if (GlobalBlackboardKeeper::Contains(mainBBKey_.get())) {
        blackboard_ = GlobalBlackboardKeeper::Get(mainBBKey_.get());
        FetchPhaseBools();
        if (IsPhasePassed(isApplicationInjected_)) {
            ResolvePools();
            CatchUpAndBeReady();
            return;
        }
    }
    delayedInitialize_ = true;
}

void Controller::CatchUpAndBeReady() {
    if (IsPhasePassed(isApplicationInjected_)) {
        ConfigureBehaviours();
        OnApplicationInjected(true);
    }
    if (IsPhasePassed(isApplicationPrepared_)) {
        ConfigureBehaviours();
        OnApplicationPrepare(true);
    }
    // Set after the deliveries, so during the first catch-up Register does not also replay the
    // phases to a joining listener on its own.
    isReady_ = true;
}

void Controller::OnValidDestroy() { BindPhaseEvents(false); }

void Controller::ConfigureBehaviours() {
    // Resolved again at each configuration, so listeners get the pools current at this phase and
    // not those found at initialization.
    ResolvePools();
    ConfigureListeners(Listeners(), SoPoolValue(), GoPoolValue());
}

void Controller::ResolvePools() { Pools().Resolve(this); }

void Controller::FetchPhaseBools() {
    const PhaseBoolRow rows[] = {{&isApplicationInjectedCVK_, &isApplicationInjected_},
                                 {&isApplicationPreparedCVK_, &isApplicationPrepared_}};
    kestrun::FetchPhaseBools(blackboard_, rows);
}

IScriptableObjectPool* Controller::SoPoolValue() const { return soPool_.Value().get(); }

ISceneObjectPoolKeeper* Controller::GoPoolValue() const { return goPool_.Value().get(); }

// --- set-up

void Controller::SetMainBlackboard(BlackboardKey* key, boolCVK* isInjected, boolCVK* isPrepared) {
    // To be called before initialization: the key and both bools are read there, and again only by
    // a delayed injected event.
    mainBBKey_ = key;
    isApplicationInjectedCVK_ = isInjected;
    isApplicationPreparedCVK_ = isPrepared;
}

void Controller::SetPhaseEvents(EventSignalContainer<>* injected, EventSignalContainer<>* firstTimeRun,
                                EventSignalContainer<>* prepared) {
    // To be set before initialization. BindPhaseEvents reads these fields at each call, so an
    // asset swapped in later would be unbound on destroy in place of the one that was bound.
    applicationInjected_ = injected;
    applicationFirstTimeRun_ = firstTimeRun;
    applicationPrepared_ = prepared;
}

void Controller::SetPoolFields(IScriptableObjectPoolCVK* soPool, ISceneObjectPoolKeeperCVK* goPool,
                               BlackboardKey* poolBlackboard) {
    Pools().SetKeys(soPool, goPool, poolBlackboard);
}

void Controller::Describe(engine::TypeBuilder<Controller>& t) {
    using engine::FieldAccess;
    t.Base<NonPersistentSingleton<Controller>>()
        .Field<&Controller::soPool_>("_soPool", FieldAccess::Private)
        .Field<&Controller::goPool_>("_goPool", FieldAccess::Private)
        .Field<&Controller::initializeKey_>("_initializeKey", FieldAccess::Private)
        .Field<&Controller::mainBBKey_>("_mainBBKey", FieldAccess::Private)
        .Field<&Controller::isApplicationInjectedCVK_>("_isApplicationInjectedCVK", FieldAccess::Private)
        .Field<&Controller::isApplicationPreparedCVK_>("_isApplicationPreparedCVK", FieldAccess::Private)
        .Field<&Controller::applicationInjected_>("_applicationInjected", FieldAccess::Private)
        .Field<&Controller::applicationFirstTimeRun_>("_applicationFirstTimeRun", FieldAccess::Private)
        .Field<&Controller::applicationPrepared_>("_applicationPrepared", FieldAccess::Private);
}

} // namespace kestrun
