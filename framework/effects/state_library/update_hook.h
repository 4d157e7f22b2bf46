#pragma once
// One per-frame, physics-step or late subscription of a state, kept with
// the provider it was made on, so Release takes it back from that
// provider while it exists and never asks for a new one (a destroy hook
// may run after the global updater went with the scenes).
//
//   hook_.Subscribe(UpdateBehaviour(), Action<>(this, &MyState::Step));
//   hook_.Release();

#include <utility>

#include "engine/core/objects/interface_ref.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

class UpdateHook {
public:
    UpdateHook() = default;
    UpdateHook(const UpdateHook&) {}
    UpdateHook& operator=(const UpdateHook&) { return *this; }
    ~UpdateHook() { Release(); }

    void Subscribe(IUpdateBehaviour* provider, Action<> action);
    void SubscribeFixed(IFixedUpdateBehaviour* provider, Action<> action);
    void SubscribeLate(ILateUpdateBehaviour* provider, Action<> action);
    void Release();
    bool IsSubscribed() const { return kind_ != Kind::None; }

private:
    enum class Kind { None, Update, Fixed, Late };
    Kind kind_ = Kind::None;
    engine::InterfaceRef<IUpdateBehaviour> update_;
    engine::InterfaceRef<IFixedUpdateBehaviour> fixed_;
    engine::InterfaceRef<ILateUpdateBehaviour> late_;
    Action<> action_;
};

} // namespace kestrun
