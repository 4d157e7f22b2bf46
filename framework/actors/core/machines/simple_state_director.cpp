/*
 * Sends the error text of the director templates to the engine log.
 */
#include "framework/actors/core/machines/simple_state_director.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

void LogStateDirectorError(const char* text) { engine::Debug::LogError(text); }

} // namespace kestrun
