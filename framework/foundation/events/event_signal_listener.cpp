#include "framework/foundation/events/event_signal_listener.h"

namespace kestrun {

EventSignalListener<>& EventSignalListener<>::operator=(const EventSignalListener& other) {
    if (this == &other) return *this;
    const bool wasRegistered = _wasRegistered;
    Unregister();
    _event = other._event;
    if (wasRegistered) Register();
    return *this;
}

void EventSignalListener<>::Register() {
    if (_wasRegistered) return;
    EventSignalContainer<>* event = _event.get();
    if (event == nullptr) return;
    event->Register(Action<>(this, &EventSignalListener::OnInvoke));
    _wasRegistered = true;
}

void EventSignalListener<>::Unregister() {
    if (!_wasRegistered) return;
    if (EventSignalContainer<>* event = _event.get()) event->Unregister(Action<>(this, &EventSignalListener::OnInvoke));
    _wasRegistered = false;
}

} // namespace kestrun
