#include "framework/foundation/events/event_signal_container.h"

namespace kestrun {

void EventSignalContainer<>::SetEventSignal(std::shared_ptr<EventSignal<>> signal) {
    if (signal == nullptr) return LogNullSignal();
    _eventSignal->ClearForced();
    _eventSignal = std::move(signal);
}

} // namespace kestrun
