/*
 * Logs the missing asset for Checked, which then returns null to its caller.
 */
#include "framework/foundation/events/general_event_delegator.h"

namespace kestrun::detail {

void LogDelegatorWithoutAsset() {
    engine::Debug::LogError("This event delegator has no delegation asset; the call was ignored.");
}

} // namespace kestrun::detail
