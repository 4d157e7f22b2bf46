#pragma once
// The callbacks run after each step's integration (internal to this folder).
// A step walks them in place: nothing is copied or allocated per step. They
// live outside the world, so a hook that resets the engine leaves the list it
// is being called from intact.

#include "engine/core/signals/closure_list.h"

namespace engine::physics_detail {

ClosureList<float>& AfterStepHooks();

} // namespace engine::physics_detail
