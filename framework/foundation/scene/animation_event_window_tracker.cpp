/*
 * Runs the start and end steps for a window using flags kept in the tracker, and borrows only the
 * window's stretch and its notify calls.
 */
#include "framework/foundation/scene/animation_event_window_tracker.h"

#include "engine/core/loop/application.h"

namespace kestrun {

void AnimationEventWindowTracker::UpdateTracking(float normalizedTime, AnimationEventWindow& eventWindow) {
    animationEventWindow_ = &eventWindow;
    normalizedTime_ = normalizedTime;
    // A time equal to the end goes only to the finish branch below. If the time drops below the
    // start while the event is open, it stays open until the end is reached or Reset is called.
    if (eventWindow.Start() <= normalizedTime && normalizedTime < eventWindow.End()) {
        isEventStartFrame_ = false;
        if (!isAtEvent_) {
            isAtEvent_ = true;
            isEventStartFrame_ = true;
            eventWindow.NotifyEventStart();
        }
    }
    if (normalizedTime >= eventWindow.End()) {
        if (isEventFinishFrame_) {
            isEventFinishFrame_ = false;
            // The tracker's own flag stays true through the finish frame and falls here, one call
            // later.
            isAtEvent_ = false;
        } else if (isAtEvent_) {
            isEventFinishFrame_ = true;
            eventWindow.NotifyEventEnd();
        }
    }
}

void AnimationEventWindowTracker::Reset() {
    normalizedTime_ = 0.0f;
    isAtEvent_ = false;
    isEventStartFrame_ = false;
    isEventFinishFrame_ = false;
}

engine::Color AnimationEventWindowTracker::GetEventWindowStateColor() const {
    if (!engine::Application::isPlaying()) return engine::Color::White();
    return isAtEvent_ ? engine::Color::Green() : engine::Color::Red();
}

} // namespace kestrun
