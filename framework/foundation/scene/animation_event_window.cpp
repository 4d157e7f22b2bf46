/*
 * Turns a stream of normalized times into start and end events for one window. UpdateTracking
 * compares each time with the stretch and the previous time, and calls NotifyEventStart or
 * NotifyEventEnd, which set the at-event flag and invoke the listeners synchronously. The flags
 * carry over between calls, so one window follows one playback, and Reset belongs between
 * playbacks.
 */
#include "framework/foundation/scene/animation_event_window.h"

#include "engine/core/loop/application.h"
#include "framework/foundation/extensions/k_math.h"

namespace kestrun {

void AnimationEventWindow::Initialize() {
    for (const std::string& tag : eventTags_) eventTagSet_.Insert(tag);
}

// The assigned index is not carried over either; it starts at 0 in the copy.
std::shared_ptr<AnimationEventWindow> AnimationEventWindow::GetInstanceCopy() const {
    auto copy = std::make_shared<AnimationEventWindow>();
    copy->animationEventKey_ = animationEventKey_;
    copy->eventTags_ = eventTags_;
    copy->blackboard_ = blackboard_;
    copy->eventWindow_ = eventWindow_;
    return copy;
}

// The flag changes before the listeners run, so they read IsAtEvent as true here and as false in
// NotifyEventEnd. AnimationEventWindowTracker calls both directly.
void AnimationEventWindow::NotifyEventStart() {
    isAtEvent_ = true;
    onEventStart.Invoke(this);
}

void AnimationEventWindow::NotifyEventEnd() {
    isAtEvent_ = false;
    onEventEnd.Invoke(this);
}

void AnimationEventWindow::UpdateTracking(float normalizedTime) {
    normalizedTime_ = normalizedTime;
    // Uses the raw time, before the wrap below can replace it with 1.
    percentage_ = KMath::GetPercentage(Start(), End(), normalizedTime);
    float time = normalizedTime;
    // With a window from 0.5 to 0.8, a step from 0.6 to 0.1 is handled as 1, which is past the
    // end, so the open event still ends.
    if (normalizedTime < previousNormalizedTime_) {
        time = 1.0f;
        normalizedTime_ = 1.0f;
    }
    // The raw time, even when the wrap stands in for it.
    previousNormalizedTime_ = normalizedTime;

    if (Start() <= time && time <= End()) {
        isEventStartFrame_ = false;
        if (!isAtEvent_) {
            isAtEvent_ = true;
            // Set before the notification so that start listeners can already see it.
            isEventStartFrame_ = true;
            NotifyEventStart();
        }
        time = normalizedTime_;
    }
    if (time >= End()) {
        // The finish flag lasts until the next call at or past the end. For a window from 0.2 to
        // 0.5, times 0.3, 0.4, 0.6 and 0.7 start the event, keep it, end it, and clear the flag.
        if (isEventFinishFrame_) {
            isEventFinishFrame_ = false;
            isAtEvent_ = false;
        } else if (isAtEvent_) {
            isEventFinishFrame_ = true;
            NotifyEventEnd();
        }
    }
}

void AnimationEventWindow::Reset() {
    normalizedTime_ = 0.0f;
    percentage_ = 0.0f;
    // If this kept 0.9 from the last playback, a new one starting at 0 would be taken for a wrap.
    previousNormalizedTime_ = 0.0f;
    isAtEvent_ = false;
    isEventStartFrame_ = false;
    isEventFinishFrame_ = false;
}

engine::Color AnimationEventWindow::GetEventWindowStateColor() const {
    if (!engine::Application::isPlaying()) return engine::Color::White();
    return isAtEvent_ ? engine::Color::Green() : engine::Color::Red();
}

void AnimationEventWindow::Describe(engine::TypeBuilder<AnimationEventWindow>& t) {
    using engine::FieldAccess;
    t.Field<&AnimationEventWindow::animationEventKey_>("_animationEventKey", FieldAccess::Private)
        .Field<&AnimationEventWindow::eventTags_>("_eventTags", FieldAccess::Private)
        .RuntimeField<&AnimationEventWindow::eventTagSet_>("_eventTagSet")
        .Field<&AnimationEventWindow::assignedIndex_>("_assignedIndex", FieldAccess::Private)
        .Field<&AnimationEventWindow::blackboard_>("_blackboard", FieldAccess::Private)
        .Field<&AnimationEventWindow::eventWindow_>("_eventWindow", FieldAccess::Private)
        .Field<&AnimationEventWindow::onEventStart>("onEventStart")
        .Field<&AnimationEventWindow::onEventEnd>("onEventEnd")
        .RuntimeField<&AnimationEventWindow::isAtEvent_>("_isAtEvent")
        .RuntimeField<&AnimationEventWindow::isEventStartFrame_>("_isEventStartFrame")
        .RuntimeField<&AnimationEventWindow::isEventFinishFrame_>("_isEventFinishFrame")
        .RuntimeField<&AnimationEventWindow::previousNormalizedTime_>("_previousNormalizedTime")
        .RuntimeField<&AnimationEventWindow::normalizedTime_>("_normalizedTime")
        .RuntimeField<&AnimationEventWindow::percentage_>("_percentage");
}

} // namespace kestrun
