/*
 * Subscribes a plain holder to its event asset and removes it again, with wasRegistered_ turning
 * repeats into no-ops.
 */
#include "framework/foundation/events/event_signal_listener.h"

namespace kestrun {

EventSignalListener<>& EventSignalListener<>::operator=(const EventSignalListener& other) {
    if (this == &other) return *this;
    const bool wasRegistered = wasRegistered_;
    // Must come before event_ changes, because Unregister finds the old asset through it.
    Unregister();
    event_ = other.event_;
    if (wasRegistered) Register();
    return *this;
}

void EventSignalListener<>::Register() {
    if (wasRegistered_) return;
    EventSignalContainer<>* event = event_.get();
    if (event == nullptr) return;
    // Binds OnInvoke rather than a copy of onInvoked, so Unregister can build an equal action
    // later even if the callback was reassigned.
    event->Register(Action<>(this, &EventSignalListener::OnInvoke));
    wasRegistered_ = true;
}

void EventSignalListener<>::Unregister() {
    if (!wasRegistered_) return;
    if (EventSignalContainer<>* event = event_.get()) event->Unregister(Action<>(this, &EventSignalListener::OnInvoke));
    // Cleared even when the asset is gone, so a later Register can subscribe again.
    wasRegistered_ = false;
}

} // namespace kestrun
