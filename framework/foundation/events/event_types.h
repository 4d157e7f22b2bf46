#pragma once
// Registration of the event types that content can name, and the reset of
// the event system's process-wide state.

namespace kestrun {

// Registers the event assets, keys, keepers and event components (once).
void RegisterEventTypes();

// Debug switches and local-event tables back to their start (between tests;
// pass to engine::AddResetHook).
void ResetEventState();

} // namespace kestrun
