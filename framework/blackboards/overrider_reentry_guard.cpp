/*
 * Holds a flag for one scope, so that a nested guard on the same flag is refused.
 */
#include "framework/blackboards/overrider_reentry_guard.h"

#include "engine/core/debug.h"

namespace kestrun {

OverriderReentryGuard::OverriderReentryGuard(bool& flag, const engine::Object& overrider)
    : _flag(flag), _entered(!flag) {
    if (_entered)
        _flag = true;
    else
        engine::Debug::LogError(overrider.ToString() + " leads back to itself", &overrider);
}

OverriderReentryGuard::~OverriderReentryGuard() {
    // A refused guard leaves the flag set for the outer one.
    if (_entered) _flag = false;
}

} // namespace kestrun
