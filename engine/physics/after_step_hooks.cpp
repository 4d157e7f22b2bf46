#include "engine/physics/after_step_hooks.h"

namespace engine::physics_detail {

ClosureList<float>& AfterStepHooks() {
    // Never destroyed: a hook may hold objects whose own teardown has run by exit.
    static ClosureList<float>* hooks = new ClosureList<float>();
    return *hooks;
}

} // namespace engine::physics_detail
