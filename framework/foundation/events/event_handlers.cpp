#include "framework/foundation/events/event_handlers.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun::detail {

void LogHandlerWithoutEvent() {
    engine::Debug::LogError("An event switch set to global has no event asset; the global side was skipped.");
}

void LogHandlerWithoutKeeper() {
    engine::Debug::LogError("An event switch set to local has no fitting event keeper; the local side was skipped.");
}

} // namespace kestrun::detail
