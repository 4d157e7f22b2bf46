#include "framework/foundation/scene/animation_event_window_tracker.h"

#include "engine/core/application.h"

namespace kestrun {

void AnimationEventWindowTracker::UpdateTracking(float normalizedTime, AnimationEventWindow& eventWindow) {
    _animationEventWindow = &eventWindow;
    _normalizedTime = normalizedTime;
    if (eventWindow.Start() <= normalizedTime && normalizedTime < eventWindow.End()) {
        _isEventStartFrame = false;
        if (!_isAtEvent) {
            _isAtEvent = true;
            _isEventStartFrame = true;
            eventWindow.NotifyEventStart();
        }
    }
    if (normalizedTime >= eventWindow.End()) {
        if (_isEventFinishFrame) {
            _isEventFinishFrame = false;
            _isAtEvent = false;
        } else if (_isAtEvent) {
            _isEventFinishFrame = true;
            eventWindow.NotifyEventEnd();
        }
    }
}

void AnimationEventWindowTracker::Reset() {
    _normalizedTime = 0.0f;
    _isAtEvent = false;
    _isEventStartFrame = false;
    _isEventFinishFrame = false;
}

engine::Color AnimationEventWindowTracker::GetEventWindowStateColor() const {
    if (!engine::Application::isPlaying()) return engine::Color::White();
    return _isAtEvent ? engine::Color::Green() : engine::Color::Red();
}

} // namespace kestrun
