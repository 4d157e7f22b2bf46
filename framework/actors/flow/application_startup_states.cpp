/*
 * Carries out application start-up as two states, each of which starts a routine on enter and
 * finishes itself at the routine's end. The steps are raised events, bools written to blackboard
 * variables, and delegations that are polled each frame until they are no longer busy. Order is
 * the contract between them: a bool is written before the event that announces it, and a later
 * step starts once the delegation before it is done. Unset events and delegations are passed over,
 * so a partly configured state still reaches its finish.
 */
#include "framework/actors/flow/application_startup_states.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

// --- Main_WaitForInjectionState

void Main_WaitForInjectionState::OnAnyEnter() { StartRoutine(Run()); }

engine::Routine Main_WaitForInjectionState::Run() {
    // Yields first, so the bool and the event come a frame after the enter and not from within it.
    co_await engine::NextFrame{};
    isApplicationInjected_.Get(VariableBlackboard());
    // Written before the raise, so a listener of the event that reads the bool finds it true.
    isApplicationInjected_.SetValue(true);
    if (auto* event = applicationInjectedEvent_.get()) event->Raise();
    FinishIfNot();
}

void Main_WaitForInjectionState::Describe(engine::TypeBuilder<Main_WaitForInjectionState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&Main_WaitForInjectionState::isApplicationInjected_>("_isApplicationInjected", FieldAccess::Private)
        .Field<&Main_WaitForInjectionState::applicationInjectedEvent_>("_applicationInjectedEvent",
                                                                        FieldAccess::Private);
}

// --- Main_DefaultBeginningState

void Main_DefaultBeginningState::OnAnyEnter() { StartRoutine(Run()); }

// An unset event is skipped without a message, so a missing asset shows up only as a step that has
// no effect.
void Main_DefaultBeginningState::Raise(const EventRef& event) {
    if (auto* e = event.get()) e->Raise();
}

// Asks for the busy state after Start, so work that ends inside Start already counts as done. An
// unset delegation gives false, and the caller's loop is skipped.
bool Main_DefaultBeginningState::StartDelegation(const DelegationRef& delegation) {
    if (EventDelegationContainer<>* held = delegation.get()) held->Start();
    return IsDelegating(delegation);
}

bool Main_DefaultBeginningState::IsDelegating(const DelegationRef& delegation) {
    EventDelegationContainer<>* held = delegation.get();
    return held != nullptr && held->IsDelegating();
}

engine::Routine Main_DefaultBeginningState::Run() {
    co_await engine::NextFrame{};
    // These three are raised back to back with no yield between them; the SDK delegation starts
    // after the last.
    Raise(applicationLoadDataEvent_);
    Raise(afterApplicationLoadedDataEvent_);
    Raise(targetFramerateEvent_);
    engine::Debug::Log("Kestrun Main Data Initialized...", this);
    // Start sits in the loop's initializer and is called once; later passes only ask if the work
    // goes on. If the checks give true, true, false, the routine yields twice and then moves on.
    // There is no time limit, so a delegation that stays busy holds start-up here.
    for (bool busy = StartDelegation(initializeSDKsDelegation_); busy; busy = IsDelegating(initializeSDKsDelegation_))
        co_await engine::NextFrame{};
    engine::Debug::Log("Kestrun Main SDK Initialization Completed", this);
    // Looked up after the load-data events and the SDK step, so the value reflects what those have
    // written by then.
    isFirstTimeRun_.Get(VariableBlackboard());
    if (isFirstTimeRun_.Value()) {
        Raise(applicationFirstTimeRunEvent_);
        // Cleared after the raise, so a listener of the first-run event still reads true.
        isFirstTimeRun_.SetValue(false);
    }
    for (bool busy = StartDelegation(applicationPrepareDelegation_); busy;
         busy = IsDelegating(applicationPrepareDelegation_))
        co_await engine::NextFrame{};
    // Pools are requested once the prepare delegation is idle and before the bool below reports
    // main as initialized.
    Raise(generateMainPools_);
    isMainInitialized_.Get(nullptr);
    // Precedes the prepared event and the UI event, so listeners of both can rely on the bool.
    isMainInitialized_.SetValue(true);
    Raise(applicationPreparedEvent_);
    engine::Debug::Log("Kestrun Main Application Prepare Completed", this);
    engine::Debug::Log("Kestrun Starting Main UI...", this);
    Raise(startMainUIEvent_);
    FinishIfNot();
}

// Replaces all seven events at once: a member left at its null default clears what an earlier call
// set. Call it before the routine reaches the events.
void Main_DefaultBeginningState::SetEvents(const BeginningEvents& events) {
    applicationLoadDataEvent_ = events.loadData;
    afterApplicationLoadedDataEvent_ = events.afterLoadedData;
    targetFramerateEvent_ = events.targetFramerate;
    applicationFirstTimeRunEvent_ = events.firstTimeRun;
    generateMainPools_ = events.generateMainPools;
    applicationPreparedEvent_ = events.prepared;
    startMainUIEvent_ = events.startMainUI;
}

void Main_DefaultBeginningState::SetDelegations(EventDelegationContainer<>* initializeSDKs,
                                                EventDelegationContainer<>* applicationPrepare) {
    // A null delegation makes its step pass without a wait.
    initializeSDKsDelegation_ = initializeSDKs;
    applicationPrepareDelegation_ = applicationPrepare;
}

void Main_DefaultBeginningState::Describe(engine::TypeBuilder<Main_DefaultBeginningState>& t) {
    using engine::FieldAccess;
    using S = Main_DefaultBeginningState;
    t.Base<MonoStateComponent>()
        .Field<&S::isFirstTimeRun_>("_isFirstTimeRun", FieldAccess::Private)
        .Field<&S::isMainInitialized_>("_isMainInitialized", FieldAccess::Private)
        .Field<&S::applicationLoadDataEvent_>("_applicationLoadDataEvent", FieldAccess::Private)
        .Field<&S::afterApplicationLoadedDataEvent_>("_afterApplicationLoadedDataEvent", FieldAccess::Private)
        .Field<&S::targetFramerateEvent_>("_targetFramerateEvent", FieldAccess::Private)
        .Field<&S::applicationFirstTimeRunEvent_>("_applicationFirstTimeRunEvent", FieldAccess::Private)
        .Field<&S::generateMainPools_>("_generateMainPools", FieldAccess::Private)
        .Field<&S::applicationPreparedEvent_>("_applicationPreparedEvent", FieldAccess::Private)
        .Field<&S::startMainUIEvent_>("_startMainUIEvent", FieldAccess::Private)
        .Field<&S::initializeSDKsDelegation_>("_initializeSDKsDelegation", FieldAccess::Private)
        .Field<&S::applicationPrepareDelegation_>("_applicationPrepareDelegation", FieldAccess::Private);
}

} // namespace kestrun
