#pragma once
// The two start-up states of the main scene's host actor, run once in this
// order before the running machine:
//
//   Main_WaitForInjectionState   one frame, then the injected bool and event
//   Main_DefaultBeginningState   one frame, load-data events, the SDK
//                                delegation, first-time run, the prepare
//                                delegation, main pools, prepared, main UI
//
// Each step list runs in a routine started at the enter; its first step
// runs inside the enter. A delegation with no busy party passes in the
// frame it is started.

#include "engine/core/loop/routine.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

using EventRef = engine::Ref<EventSignalContainer<>>;
using DelegationRef = engine::Ref<EventDelegationContainer<>>;

class Main_WaitForInjectionState : public MonoStateComponent {
public:
    VarField<boolCVK>& IsApplicationInjected() { return isApplicationInjected_; }
    void SetApplicationInjectedEvent(EventSignalContainer<>* event) { applicationInjectedEvent_ = event; }

    static void Describe(engine::TypeBuilder<Main_WaitForInjectionState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Routine Run();

    VarField<boolCVK> isApplicationInjected_;
    EventRef applicationInjectedEvent_;
};

// The beginning state's event assets, in the order they are raised.
struct BeginningEvents {
    EventSignalContainer<>* loadData = nullptr;
    EventSignalContainer<>* afterLoadedData = nullptr;
    EventSignalContainer<>* targetFramerate = nullptr;
    EventSignalContainer<>* firstTimeRun = nullptr;
    EventSignalContainer<>* generateMainPools = nullptr;
    EventSignalContainer<>* prepared = nullptr;
    EventSignalContainer<>* startMainUI = nullptr;
};

class Main_DefaultBeginningState : public MonoStateComponent {
public:
    VarField<boolCVK>& IsFirstTimeRun() { return isFirstTimeRun_; }
    // Resolved without a local blackboard: its key must be set up global.
    VarField<boolCVK>& IsMainInitialized() { return isMainInitialized_; }
    void SetEvents(const BeginningEvents& events);
    void SetDelegations(EventDelegationContainer<>* initializeSDKs, EventDelegationContainer<>* applicationPrepare);

    static void Describe(engine::TypeBuilder<Main_DefaultBeginningState>& t);

protected:
    void OnAnyEnter() override;

private:
    engine::Routine Run();
    static void Raise(const EventRef& event);
    // Starts the delegation; true while it delegates (false when idle at once).
    static bool StartDelegation(const DelegationRef& delegation);
    static bool IsDelegating(const DelegationRef& delegation);

    VarField<boolCVK> isFirstTimeRun_;
    VarField<boolCVK> isMainInitialized_;
    EventRef applicationLoadDataEvent_;
    EventRef afterApplicationLoadedDataEvent_;
    EventRef targetFramerateEvent_;
    EventRef applicationFirstTimeRunEvent_;
    EventRef generateMainPools_;
    EventRef applicationPreparedEvent_;
    EventRef startMainUIEvent_;
    DelegationRef initializeSDKsDelegation_;
    DelegationRef applicationPrepareDelegation_;
};

} // namespace kestrun
