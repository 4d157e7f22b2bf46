/*
 * Swaps the signal of a plain asset; a null one is logged and the current signal stays.
 */
#include "framework/foundation/events/event_signal_container.h"

namespace kestrun {

void EventSignalContainer<>::SetEventSignal(std::shared_ptr<EventSignal<>> signal) {
    if (signal == nullptr) return LogNullSignal();
    eventSignal_->ClearForced();
    eventSignal_ = std::move(signal);
}

} // namespace kestrun
