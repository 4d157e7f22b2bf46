#pragma once
// Tracks a shared window from outside, so several users can follow one
// window without sharing tracking state. Simpler than the window's own
// rule: the end is excluded, there is no wrap handling and no percentage.
// The window's notify operations still run, and change its own at-event flag.

#include "engine/math/color.h"
#include "framework/foundation/scene/animation_event_window.h"

namespace kestrun {

struct AnimationEventWindowTracker {
    // The owner keeps the window alive while it is tracked.
    AnimationEventWindow* animationEventWindow_ = nullptr;
    bool isAtEvent_ = false;
    bool isEventStartFrame_ = false;
    bool isEventFinishFrame_ = false;
    float normalizedTime_ = 0.0f;

    void UpdateTracking(float normalizedTime, AnimationEventWindow& eventWindow);
    // Flags and time cleared; the window reference stays.
    void Reset();
    engine::Color GetEventWindowStateColor() const;
};

} // namespace kestrun
