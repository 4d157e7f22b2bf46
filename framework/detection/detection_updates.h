#pragma once
// Where a detection state takes its per-frame and late steps: from its
// main when the main provides them, else from the shared updater (an actor
// provides no updates of its own).

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

inline IUpdateBehaviour* DetectionUpdatesOf(const MonoStateComponent& state) {
    if (IUpdateBehaviour* own = state.UpdateBehaviour()) return own;
    return StaticUpdater::Instance();
}

} // namespace kestrun
