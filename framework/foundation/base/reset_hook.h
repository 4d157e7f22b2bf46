#pragma once
// Adds a process-wide table's reset to the engine's reset, once, on the
// table's first use: tests reset the engine between cases.

#include "engine/core/loop/application.h"

namespace kestrun {

template <void (*Reset)()>
void AddResetHookOnce() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::AddResetHook(Reset);
}

} // namespace kestrun
