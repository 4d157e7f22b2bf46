#pragma once
// Keeps a composite overrider from applying itself again while it applies:
// a list or redirection that leads back to itself would recurse without end.

#include <string>

#include "engine/core/objects/object.h"

namespace kestrun {

class OverriderReentryGuard {
public:
    // Logs "<name> leads back to itself" when flag is already set.
    OverriderReentryGuard(bool& flag, const engine::Object& overrider);
    ~OverriderReentryGuard();
    OverriderReentryGuard(const OverriderReentryGuard&) = delete;
    OverriderReentryGuard& operator=(const OverriderReentryGuard&) = delete;

    bool Entered() const { return entered_; }

private:
    bool& flag_;
    bool entered_;
};

} // namespace kestrun
