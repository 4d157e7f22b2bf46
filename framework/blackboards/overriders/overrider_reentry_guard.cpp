/*
 * Marks a caller's flag as busy for the guard's lifetime and logs an attempt to enter meanwhile.
 */
#include "framework/blackboards/overriders/overrider_reentry_guard.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

OverriderReentryGuard::OverriderReentryGuard(bool& flag, const engine::Object& overrider)
    : flag_(flag), entered_(!flag) {
    if (entered_)
        flag_ = true;
    else
        engine::Debug::LogError(overrider.ToString() + " leads back to itself", &overrider);
}

OverriderReentryGuard::~OverriderReentryGuard() {
    // Clearing it from a refused guard would reopen the outer one's scope.
    if (entered_) flag_ = false;
}

} // namespace kestrun
