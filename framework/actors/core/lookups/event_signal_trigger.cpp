/*
 * Connects a trigger to the signal of its event asset and turns raises into a flag that can be
 * polled.
 */
#include "framework/actors/core/lookups/event_signal_trigger.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

// Only the event is taken over: the target ends up unregistered, but keeps its own flag and
// onInvoked subscribers.
EventSignalTrigger& EventSignalTrigger::operator=(const EventSignalTrigger& other) {
    if (this != &other) {
        Unregister();
        event_ = other.event_;
    }
    return *this;
}

void EventSignalTrigger::Register() {
    if (wasRegistered_) return;
    EventSignalContainer<>* event = event_.get();
    if (event == nullptr) {
        engine::Debug::LogError("Event signal trigger has no event to listen to");
        return;
    }
    signal_ = event->signal();
    signal_->onRaised.Subscribe({this, &EventSignalTrigger::Invoke});
    wasRegistered_ = true;
}

void EventSignalTrigger::Unregister() {
    if (!wasRegistered_) return;
    if (signal_ != nullptr) signal_->onRaised.Unsubscribe({this, &EventSignalTrigger::Invoke});
    signal_.reset();
    wasRegistered_ = false;
}

void EventSignalTrigger::Invoke() {
    // Set before onInvoked, so a subscriber can already consume the trigger with GetAndUseTrigger.
    triggered_ = true;
    onInvoked.Invoke();
}

bool EventSignalTrigger::GetAndUseTrigger() {
    const bool was = triggered_;
    triggered_ = false;
    return was;
}

void EventSignalTrigger::Describe(engine::TypeBuilder<EventSignalTrigger>& t) {
    t.ValueType().Field<&EventSignalTrigger::event_>("_event", engine::FieldAccess::Private);
}

} // namespace kestrun
