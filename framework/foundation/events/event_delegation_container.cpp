#include "framework/foundation/events/event_delegation_container.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

namespace detail {
void LogMissingDelegation(const engine::Object* asset) {
    engine::Debug::LogError("This event delegation asset holds no delegation; the call was ignored.", asset);
}
} // namespace detail

void EventDelegationContainer<>::SetEventDelegation(std::shared_ptr<kestrun::EventDelegation<>> eventDelegation) {
    if (eventDelegation_ != nullptr && eventDelegation_->IsDelegating())
        return engine::Debug::LogError(kDelegationOverrideWhileRunning, this);
    eventDelegation_ = std::move(eventDelegation);
}

} // namespace kestrun
