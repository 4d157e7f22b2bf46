#pragma once
// The per-frame provider of a state: its main when the main provides
// per-frame updates, else the global updater (an actor provides none of
// its own).
//
//   hook_.Subscribe(StateUpdates(*this), {this, &MyState::Step});

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

inline IUpdateBehaviour* StateUpdates(const MonoStateComponent& state) {
    if (IUpdateBehaviour* own = state.UpdateBehaviour()) return own;
    return StaticUpdater::Instance();
}

} // namespace kestrun
