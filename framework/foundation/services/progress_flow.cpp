/*
 * Runs a clock from 0 to dynamicDuration in either direction and maps it to a value through that
 * direction's curve. Initialize has to follow Configure, because it copies the starting settings
 * into the running state. It leaves the clock finished, and a switch of direction then sets it
 * going through Reverse. Update moves the clock, while GetValue works the value out on request and
 * changes nothing.
 */
#include "framework/foundation/services/progress_flow.h"

#include <algorithm>

#include "engine/core/loop/time.h"

namespace kestrun {

void ProgressFlow::Configure(float newDuration, float from, float to, float startingElapsed,
                             ProgressFlowState initialState, ProgressFlowType initialType) {
    duration = newDuration;
    fromFloat = from;
    toFloat = to;
    startingElapsedTime = startingElapsed;
    startingState = initialState;
    startingType = initialType;
}

void ProgressFlow::Initialize() {
    dynamicDuration = duration;
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs a range that is not
    // inverted.
    startingElapsedTime = std::clamp(startingElapsedTime, 0.0f, std::max(duration, 0.0f));
    elapsedTime = startingElapsedTime;
    // Time 0 is the start of a run in either direction, so it means empty when advancing and full
    // when hindering. With duration 0 neither flag is set.
    const bool atStart = elapsedTime == 0.0f && duration != 0.0f;
    const bool atEnd = elapsedTime == duration && elapsedTime != 0.0f;
    const bool advancing = startingType == ProgressFlowType::Advancing;
    isEmpty = advancing ? atStart : atEnd;
    isFull = advancing ? atEnd : atStart;
    isFinished = true;
    state = startingState;
    type = startingType;
}

void ProgressFlow::Update() {
    if (isFinished || state == ProgressFlowState::Stopped) return;
    elapsedTime += engine::Time::deltaTime();
    const bool advancing = type == ProgressFlowType::Advancing;
    if (advancing) {
        isEmpty = false;
    } else {
        isFull = false;
    }
    // The test is strict: a run landing exactly on dynamicDuration finishes on a later Update.
    if (elapsedTime > dynamicDuration) {
        elapsedTime = dynamicDuration;
        isFinished = true;
        if (advancing) {
            isFull = true;
        } else {
            isEmpty = true;
        }
    }
}

float ProgressFlow::GetValue() const {
    const float t = elapsedTime / dynamicDuration;
    if (type == ProgressFlowType::Advancing) {
        const float factor = std::clamp(advancingCurve.Evaluate(t), 0.0f, 1.0f);
        return fromFloat + (toFloat - fromFloat) * factor;
    }
    const float factor = std::clamp(hinderingCurve.Evaluate(t), 0.0f, 1.0f);
    // From 0 to 10, a factor of 0.25 gives 7.5 here.
    return toFloat + (fromFloat - toFloat) * factor;
}

void ProgressFlow::Reverse(bool startsFromTheFarEnd, ProgressFlowType toType) {
    if (startsFromTheFarEnd) {
        dynamicDuration = duration;
    } else if (elapsedTime != 0.0f) {
        // Turning round 0.2 s into a run makes the new one last 0.2 s. At time 0 the previous
        // length stays, since GetValue divides by it.
        dynamicDuration = elapsedTime;
    }
    elapsedTime = 0.0f;
    isFinished = false;
    type = toType;
}

void ProgressFlow::SetToAdvancing() {
    if (type == ProgressFlowType::Advancing) return;
    Reverse(isEmpty, ProgressFlowType::Advancing);
}

void ProgressFlow::SetToHindering() {
    if (type == ProgressFlowType::Hindering) return;
    Reverse(isFull, ProgressFlowType::Hindering);
}

void ProgressFlow::Describe(engine::TypeBuilder<ProgressFlow>& t) {
    using engine::FieldAccess;
    // The curves stay at their defaults until curves have a stored form.
    t.Field<&ProgressFlow::duration>("duration", FieldAccess::Private)
        .Field<&ProgressFlow::fromFloat>("fromFloat", FieldAccess::Private)
        .Field<&ProgressFlow::toFloat>("toFloat", FieldAccess::Private)
        .Field<&ProgressFlow::startingElapsedTime>("startingElapsedTime", FieldAccess::Private)
        .Field<&ProgressFlow::startingState>("startingState", FieldAccess::Private)
        .Field<&ProgressFlow::startingType>("startingType", FieldAccess::Private);
}

} // namespace kestrun
