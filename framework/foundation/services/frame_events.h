#pragma once
// The per-frame events a main offers its states (update, fixed update, late
// update), held once instead of three multicasts and their forwarding in
// every main. An owned set is raised by its main from its own hooks, under
// its own conditions; a global set hands every subscription to the global
// updater and has nothing to raise (a main that runs nothing per frame).
//
//   FrameEvents frameEvents_;                                   // a member
//   void SubscribeOnUpdate(Action<> a) override { frameEvents_.Subscribe(FramePhase::Update, std::move(a)); }
//   void Update() override { if (IsRunning()) frameEvents_.Raise(FramePhase::Update); }

#include <array>

#include "framework/foundation/events/action.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

enum class FramePhase { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

class FrameEvents {
public:
    enum class Route { Owned, Global };

    FrameEvents() = default;
    explicit FrameEvents(Route route) : route_(route) {}

    void Subscribe(FramePhase phase, Action<> action);
    void Unsubscribe(FramePhase phase, const Action<>& action);
    // Calls the phase's subscribers; a global set has none of its own.
    void Raise(FramePhase phase) const;

private:
    std::array<MulticastAction<>, 3> events_;
    Route route_ = Route::Owned;
};

} // namespace kestrun
