#pragma once
// Registers the studio library's run-time types (once, by the application
// or a test main) and resets its process-wide state (the singleton slots,
// the event directory, the translation engine, the language manager, the
// device language and the shuffle source) with the engine's reset.

namespace velmor {

void RegisterStudioTypes();
void ResetStudioState();

} // namespace velmor
