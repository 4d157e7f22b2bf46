/*
 * Passes the blackboard on to the overriders of another object, looked up anew on each call.
 */
#include "framework/blackboards/overriders/redirected_variable_blackboard_overrider.h"

#include "framework/blackboards/overriders/overrider_reentry_guard.h"

namespace kestrun {

void RedirectedVariableBlackboardOverrider::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    engine::Transform* redirection = redirectionTransform_.get();
    if (redirection == nullptr) return;
    // Must precede the walk: a redirection to this component's own object makes ApplyAllOf reach
    // this overrider again.
    const OverriderReentryGuard guard(isApplying_, *this);
    if (!guard.Entered()) return;
    ApplyAllOf(redirection->sceneObject(), blackboard);
}

} // namespace kestrun
