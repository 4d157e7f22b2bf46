/*
 * Sends each subscription either to this object's own three events or to StaticUpdater, as route_
 * decides. Subscribe and Unsubscribe branch alike, so an action is removed from the place it was
 * added to.
 */
#include "framework/foundation/services/frame_events.h"

#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

// The enumerators count 0, 1, 2 and so index events_ directly. A fourth phase would need a larger
// array and a case in both switches.
size_t Index(FramePhase phase) { return static_cast<size_t>(phase); }

} // namespace

void FrameEvents::Subscribe(FramePhase phase, Action<> action) {
    if (route_ == Route::Owned) {
        events_[Index(phase)].Subscribe(std::move(action));
        return;
    }
    switch (phase) {
    case FramePhase::Update: StaticUpdater::SubscribeUpdate(std::move(action)); break;
    case FramePhase::FixedUpdate: StaticUpdater::SubscribeFixedUpdate(std::move(action)); break;
    case FramePhase::LateUpdate: StaticUpdater::SubscribeLateUpdate(std::move(action)); break;
    }
}

void FrameEvents::Unsubscribe(FramePhase phase, const Action<>& action) {
    if (route_ == Route::Owned) {
        events_[Index(phase)].Unsubscribe(action);
        return;
    }
    switch (phase) {
    case FramePhase::Update: StaticUpdater::UnsubscribeUpdate(action); break;
    case FramePhase::FixedUpdate: StaticUpdater::UnsubscribeFixedUpdate(action); break;
    case FramePhase::LateUpdate: StaticUpdater::UnsubscribeLateUpdate(action); break;
    }
}

void FrameEvents::Raise(FramePhase phase) const { events_[Index(phase)].Invoke(); }

} // namespace kestrun
