#include "framework/foundation/scene/animation_event_window.h"

#include "engine/core/application.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

void AnimationEventWindow::Initialize() {
    for (const std::string& tag : _eventTags) _eventTagSet.Insert(tag);
}

std::shared_ptr<AnimationEventWindow> AnimationEventWindow::GetInstanceCopy() const {
    auto copy = std::make_shared<AnimationEventWindow>();
    copy->_animationEventKey = _animationEventKey;
    copy->_eventTags = _eventTags;
    copy->_blackboard = _blackboard;
    copy->_eventWindow = _eventWindow;
    return copy;
}

void AnimationEventWindow::NotifyEventStart() {
    _isAtEvent = true;
    onEventStart.Invoke(this);
}

void AnimationEventWindow::NotifyEventEnd() {
    _isAtEvent = false;
    onEventEnd.Invoke(this);
}

void AnimationEventWindow::UpdateTracking(float normalizedTime) {
    _normalizedTime = normalizedTime;
    _percentage = KMath::GetPercentage(Start(), End(), normalizedTime);
    float time = normalizedTime;
    if (normalizedTime < _previousNormalizedTime) {
        time = 1.0f;
        _normalizedTime = 1.0f;
    }
    // The raw time, even when the wrap stands in for it.
    _previousNormalizedTime = normalizedTime;

    if (Start() <= time && time <= End()) {
        _isEventStartFrame = false;
        if (!_isAtEvent) {
            _isAtEvent = true;
            _isEventStartFrame = true;
            NotifyEventStart();
        }
        time = _normalizedTime;
    }
    if (time >= End()) {
        if (_isEventFinishFrame) {
            _isEventFinishFrame = false;
            _isAtEvent = false;
        } else if (_isAtEvent) {
            _isEventFinishFrame = true;
            NotifyEventEnd();
        }
    }
}

void AnimationEventWindow::Reset() {
    _normalizedTime = 0.0f;
    _percentage = 0.0f;
    _previousNormalizedTime = 0.0f;
    _isAtEvent = false;
    _isEventStartFrame = false;
    _isEventFinishFrame = false;
}

engine::Color AnimationEventWindow::GetEventWindowStateColor() const {
    if (!engine::Application::isPlaying()) return engine::Color::White();
    return _isAtEvent ? engine::Color::Green() : engine::Color::Red();
}

void AnimationEventWindow::Describe(engine::TypeBuilder<AnimationEventWindow>& t) {
    using engine::FieldAccess;
    t.Field<&AnimationEventWindow::_animationEventKey>("_animationEventKey", FieldAccess::Private)
        .Field<&AnimationEventWindow::_eventTags>("_eventTags", FieldAccess::Private)
        .RuntimeField<&AnimationEventWindow::_eventTagSet>("_eventTagSet")
        .Field<&AnimationEventWindow::_assignedIndex>("_assignedIndex", FieldAccess::Private)
        .Field<&AnimationEventWindow::_blackboard>("_blackboard", FieldAccess::Private)
        .Field<&AnimationEventWindow::_eventWindow>("_eventWindow", FieldAccess::Private)
        .Field<&AnimationEventWindow::onEventStart>("onEventStart")
        .Field<&AnimationEventWindow::onEventEnd>("onEventEnd")
        .RuntimeField<&AnimationEventWindow::_isAtEvent>("_isAtEvent")
        .RuntimeField<&AnimationEventWindow::_isEventStartFrame>("_isEventStartFrame")
        .RuntimeField<&AnimationEventWindow::_isEventFinishFrame>("_isEventFinishFrame")
        .RuntimeField<&AnimationEventWindow::_previousNormalizedTime>("_previousNormalizedTime")
        .RuntimeField<&AnimationEventWindow::_normalizedTime>("_normalizedTime")
        .RuntimeField<&AnimationEventWindow::_percentage>("_percentage");
}

} // namespace kestrun
