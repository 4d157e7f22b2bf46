/*
 * Turns a raised event signal into a flag that is read once, and passes each raise on to
 * onInvoked. It listens only between Register and Unregister.
 */
#include "framework/actors/core/event_signal_trigger.h"

#include "engine/core/debug.h"

namespace kestrun {

// Copies the event only and ends the old subscription, so the target has to be registered again.
EventSignalTrigger& EventSignalTrigger::operator=(const EventSignalTrigger& other) {
    if (this != &other) {
        Unregister();
        _event = other._event;
    }
    return *this;
}

void EventSignalTrigger::Register() {
    if (_wasRegistered) return;
    EventSignalContainer<>* event = _event.get();
    if (event == nullptr) {
        engine::Debug::LogError("Event signal trigger has no event to listen to");
        return;
    }
    // Held so that Unregister leaves the very signal it joined.
    signal_ = event->signal();
    signal_->onRaised.Subscribe({this, &EventSignalTrigger::Invoke});
    _wasRegistered = true;
}

void EventSignalTrigger::Unregister() {
    if (!_wasRegistered) return;
    if (signal_ != nullptr) signal_->onRaised.Unsubscribe({this, &EventSignalTrigger::Invoke});
    signal_.reset();
    _wasRegistered = false;
}

void EventSignalTrigger::Invoke() {
    _triggered = true;
    onInvoked.Invoke();
}

// Several raises before a read count as one.
bool EventSignalTrigger::GetAndUseTrigger() {
    const bool was = _triggered;
    _triggered = false;
    return was;
}

void EventSignalTrigger::Describe(engine::TypeBuilder<EventSignalTrigger>& t) {
    t.ValueType().Field<&EventSignalTrigger::_event>("_event", engine::FieldAccess::Private);
}

} // namespace kestrun
