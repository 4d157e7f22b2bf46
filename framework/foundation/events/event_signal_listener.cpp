#include "framework/foundation/events/event_signal_listener.h"

namespace kestrun {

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
