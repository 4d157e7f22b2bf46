/*
 * Connects events to authored callback lists for as long as a state is entered, and raises an
 * event from a state. The two trigger states register each setup's Invoke at enter and take it
 * back at exit or destroy; they differ in whether a keeper or the key's own signal holds the
 * registration. Registrations carry the address of a setup inside triggers_, so that vector must
 * not be resized, nor its keys changed, between enter and release.
 */
#include "framework/effects/state_library/event_trigger_states.h"

namespace kestrun {

void LocalEventTriggerSetup::Describe(engine::TypeBuilder<LocalEventTriggerSetup>& t) {
    t.Field<&LocalEventTriggerSetup::Key>("Key").Field<&LocalEventTriggerSetup::Event>("Event");
}

// --- LocalEventTriggerState

void LocalEventTriggerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Clears what an earlier enter registered, so one raise does not invoke a setup twice.
    Release();
    LocalEventKeeper<>* keeper = eventKeeper_.get();
    // Without a keeper nothing is registered and registeredOn_ stays null from the Release above,
    // so the later exit has nothing to undo.
    if (keeper == nullptr) return;
    // The loop takes references because &setup is the callback's target; a copy would leave the
    // keeper with a pointer to a dead local. Setups without a key are skipped.
    for (LocalEventTriggerSetup& setup : triggers_)
        if (setup.Key) keeper->Register(setup.Key.get(), Action<>(&setup, &LocalEventTriggerSetup::Invoke));
    registeredOn_ = keeper;
}

void LocalEventTriggerState::Release() {
    // From the keeper registered on, even when another one is set since.
    if (LocalEventKeeper<>* keeper = registeredOn_.get())
        for (LocalEventTriggerSetup& setup : triggers_)
            if (setup.Key) keeper->Unregister(setup.Key.get(), Action<>(&setup, &LocalEventTriggerSetup::Invoke));
    // Makes a second call do nothing, as when destroy follows exit.
    registeredOn_ = nullptr;
}

void LocalEventTriggerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    Release();
}

void LocalEventTriggerState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void LocalEventTriggerState::Describe(engine::TypeBuilder<LocalEventTriggerState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&LocalEventTriggerState::eventKeeper_>("_eventKeeper", FieldAccess::Private)
        .Field<&LocalEventTriggerState::triggers_>("_triggers", FieldAccess::Private);
}

// --- GlobalEventTriggerState

void GlobalEventTriggerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    Release();
    // Each key is itself the signal to register on, so two setups with the same key are both
    // invoked by one raise.
    for (LocalEventTriggerSetup& setup : triggers_)
        if (EventSignalContainer<>* signal = setup.Key.get())
            signal->Register(Action<>(&setup, &LocalEventTriggerSetup::Invoke));
    // Set even when no setup had a key; Release then walks the list and finds nothing to remove.
    registered_ = true;
}

void GlobalEventTriggerState::Release() {
    // A flag stands in for a remembered target here because the registrations may be spread over
    // several signals, which are found again through the keys.
    if (!registered_) return;
    for (LocalEventTriggerSetup& setup : triggers_)
        if (EventSignalContainer<>* signal = setup.Key.get())
            signal->Unregister(Action<>(&setup, &LocalEventTriggerSetup::Invoke));
    registered_ = false;
}

void GlobalEventTriggerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    Release();
}

void GlobalEventTriggerState::OnDestroy(bool applicationQuitting) {
    Release();
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void GlobalEventTriggerState::Describe(engine::TypeBuilder<GlobalEventTriggerState>& t) {
    t.Base<MonoStateComponent>().Field<&GlobalEventTriggerState::triggers_>("_triggers", engine::FieldAccess::Private);
}

// --- OnEnterRaiseEventSignalState

void OnEnterRaiseEventSignalState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    if (EventSignalContainer<>* signal = event_.get()) signal->Raise();
    // Comes after the raise and does not depend on it, so a state with no event set still
    // finishes.
    FinishIfNot();
}

void OnEnterRaiseEventSignalState::Describe(engine::TypeBuilder<OnEnterRaiseEventSignalState>& t) {
    t.Base<MonoStateComponent>().Field<&OnEnterRaiseEventSignalState::event_>("_event", engine::FieldAccess::Private);
}

} // namespace kestrun
