/*
 * Keeps a quit request in one process-wide flag; Request logs only when the flag was clear, and
 * the reset hook it adds clears the flag again.
 */
#include "game/services/edition/application_exit.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/base/reset_hook.h"

namespace game {

namespace {
bool requested = false;
}

void ApplicationExit::Request() {
    kestrun::AddResetHookOnce<&ApplicationExit::Clear>();
    if (!requested) engine::Debug::Log("Exit panel: quitting the game");
    requested = true;
}

bool ApplicationExit::Requested() { return requested; }

void ApplicationExit::Clear() { requested = false; }

} // namespace game
