#include "framework/blackboards/overriders/vbo_list.h"

#include "framework/blackboards/overriders/overrider_reentry_guard.h"

namespace kestrun {

void VBOList::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    const OverriderReentryGuard guard(isApplying_, *this);
    if (!guard.Entered()) return;
    // A copy: an entry may change the list while it writes.
    const std::vector<engine::Ref<VariableBlackboardOverrider>> overriders = overriders_;
    for (const engine::Ref<VariableBlackboardOverrider>& overrider : overriders)
        if (VariableBlackboardOverrider* live = overrider.get()) live->ApplyOverrides(blackboard);
}

} // namespace kestrun
