/*
 * Sends the text of a director's misuse to the engine's error log.
 */
#include "framework/actors/core/simple_state_director.h"

#include "engine/core/debug.h"

namespace kestrun {

void LogStateDirectorError(const char* text) { engine::Debug::LogError(text); }

} // namespace kestrun
