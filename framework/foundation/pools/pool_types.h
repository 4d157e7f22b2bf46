#pragma once
// Registration of the pool, group and value-form types that content can
// name, and the reset of the pools' process-wide state.

namespace kestrun {

// Registers the types (once).
void RegisterPoolTypes();

// Forgets the main scene-object pool keeper (between tests; pass to
// engine::AddResetHook). Class-pool tables reset themselves.
void ResetPoolState();

} // namespace kestrun
