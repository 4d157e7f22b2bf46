/*
 * Runs a timer forward to its duration or backward to 0 and calls back on finishing, pausing,
 * continuing and resetting. A Begin method has to choose a direction before Update does anything,
 * since a reset leaves the timer inactive with none. Update then steps until the goal is met, and
 * Finish stops it. The pause is a separate flag that Reset and the Begin methods leave alone, so a
 * timer paused before its start waits for Continue.
 */
#include "framework/foundation/services/update_timer.h"

#include "engine/core/loop/time.h"

namespace kestrun {

UpdateTimer::UpdateTimer(float duration, bool startFromDuration) : duration(duration) {
    // No callback is bound yet, so this reset is silent. Neither value is clamped here.
    Reset(duration, startFromDuration);
}

void UpdateTimer::Finish(const Callback& callback) {
    // The flags are settled before the callback runs, so a callback may restart the timer without
    // Finish undoing it.
    isActive = false;
    isFinished = true;
    Call(callback);
}

void UpdateTimer::SetElapsedTime(float value) {
    elapsedTime = value <= 0.0f ? 0.0f : value;
    // With a duration of 2, setting 3 on a running forward timer stops it at 2 and finishes, while
    // exactly 2 leaves it running until a later step goes past.
    if (elapsedTime > duration) {
        elapsedTime = duration;
        if (isForward && !isFinished) Finish(OnForwardFinished);
    }
    // The active check keeps a backward timer that has already finished from calling back again
    // when it is set to 0.
    if (elapsedTime == 0.0f && isBackward && isActive) Finish(OnBackwardFinished);
}

void UpdateTimer::SetDuration(float value) {
    duration = value <= 0.0f ? 0.0f : value;
    if (elapsedTime > duration) {
        elapsedTime = duration;
        if (isForward) Finish(OnForwardFinished);
    }
    // A forward timer that was cut above hears its finish twice, as authored.
    if (duration == 0.0f) {
        isFinished = true;
        isActive = false;
        if (isForward) Call(OnForwardFinished);
        if (isBackward) Call(OnBackwardFinished);
    }
}

void UpdateTimer::BeginForward() {
    isForward = true;
    isBackward = false;
    if (elapsedTime >= duration) {
        isFinished = true;
        return;
    }
    isFinished = false;
    isActive = true;
}

void UpdateTimer::BeginBackward() {
    isBackward = true;
    isForward = false;
    if (elapsedTime <= 0.0f) {
        isFinished = true;
        return;
    }
    isFinished = false;
    isActive = true;
}

void UpdateTimer::ResetAndBegin(bool backward) {
    // OnReset is raised in here, before a direction is chosen, so its listener sees an idle timer.
    Reset(duration, backward);
    if (backward) {
        BeginBackward();
    } else {
        BeginForward();
    }
}

void UpdateTimer::Pause() {
    // Repeated calls are silent, so OnPaused fires once per pause.
    if (isPaused) return;
    isPaused = true;
    Call(OnPaused);
}

void UpdateTimer::Continue() {
    if (!isPaused) return;
    isPaused = false;
    Call(OnUnpaused);
}

void UpdateTimer::Update() {
    if (!isActive || isPaused) return;
    const float step = (isUnscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) * timeScale;
    if (isForward) {
        elapsedTime += step;
        // With a duration of 1 and steps of 0.5, the second step lands on 1 and the timer runs on;
        // the third finishes it.
        if (elapsedTime > duration) {
            elapsedTime = duration;
            Finish(OnForwardFinished);
        }
    } else if (isBackward) {
        elapsedTime -= step;
        if (elapsedTime <= 0.0f) {
            elapsedTime = 0.0f;
            Finish(OnBackwardFinished);
        }
    }
}

void UpdateTimer::Reset(bool elapsedTimeToDuration) { Reset(duration, elapsedTimeToDuration); }

void UpdateTimer::Reset(float newDuration, bool elapsedTimeToDuration) {
    // A duration of 3 starts at 3 when the flag is true and at 0 when it is false.
    Reset(newDuration, elapsedTimeToDuration ? newDuration : 0.0f);
}

void UpdateTimer::Reset(float newDuration, float newElapsedTime) {
    duration = newDuration;
    isActive = false;
    isFinished = false;
    isBackward = false;
    isForward = false;
    elapsedTime = newElapsedTime;
    // Raised last, so the listener sees the new duration and elapsed time.
    Call(OnReset);
}

void UpdateTimer::Describe(engine::TypeBuilder<UpdateTimer>& t) {
    using engine::FieldAccess;
    t.Field<&UpdateTimer::isActive>("isActive", FieldAccess::Private)
        .Field<&UpdateTimer::isPaused>("isPaused", FieldAccess::Private)
        .Field<&UpdateTimer::isBackward>("isBackward", FieldAccess::Private)
        .Field<&UpdateTimer::isForward>("isForward", FieldAccess::Private)
        .Field<&UpdateTimer::elapsedTime>("elapsedTime", FieldAccess::Private)
        .Field<&UpdateTimer::isUnscaled>("isUnscaled", FieldAccess::Private)
        .Field<&UpdateTimer::timeScale>("timeScale", FieldAccess::Private)
        .Field<&UpdateTimer::duration>("duration", FieldAccess::Private)
        .Field<&UpdateTimer::isFinished>("isFinished", FieldAccess::Private);
}

} // namespace kestrun
