/*
 * Moves an elapsed time forward to a duration or back to 0. Tick picks the frame delta and hands
 * it to Advance, while Rewind does its own step and finishes at 0. These steps raise both the
 * finished flag and the one-shot trigger; the setters and the SetFinished methods touch only the
 * flag.
 */
#include "framework/foundation/services/timer.h"

#include "engine/core/loop/time.h"

namespace kestrun {

Timer::Timer(float duration, bool beginFinished)
    : elapsedTime(beginFinished ? duration : 0.0f), duration(duration), isFinished(beginFinished) {}

void Timer::SetElapsedTime(float value) {
    elapsedTime = value <= 0.0f ? 0.0f : value;
    // With a duration of 2, setting 3 stops at 2 and finishes, setting 1 clears the flag, and
    // setting exactly 2 leaves the flag as it was.
    if (elapsedTime > duration) {
        elapsedTime = duration;
        isFinished = true;
    } else if (elapsedTime < duration) {
        isFinished = false;
    }
}

void Timer::SetDuration(float value) {
    const float clamped = value <= 0.0f ? 0.0f : value;
    // With 3 elapsed, a new duration of 2 cuts the elapsed time to 2 and finishes, while 5 clears
    // the flag.
    if (elapsedTime > clamped) {
        isFinished = true;
        elapsedTime = clamped;
    } else if (elapsedTime < clamped) {
        isFinished = false;
    }
    duration = clamped;
}

bool Timer::IsFinishedTrigger() {
    if (!isFinishedTrigger) return false;
    isFinishedTrigger = false;
    return true;
}

void Timer::Tick(float timeScale) {
    const float delta = isUnscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    Advance(delta * timeScale);
}

void Timer::Advance(float delta) {
    // Cleared first and set again below, so a timer still advanced at its end stays finished and
    // raises the trigger on each further step.
    isFinished = false;
    elapsedTime += delta;
    if (elapsedTime >= duration) {
        elapsedTime = duration;
        isFinished = true;
        isFinishedTrigger = true;
    }
}

void Timer::Rewind(float timeScale) {
    elapsedTime -= engine::Time::deltaTime() * timeScale;
    isFinished = false;
    if (elapsedTime <= 0.0f) {
        elapsedTime = 0.0f;
        isFinished = true;
        isFinishedTrigger = true;
    }
}

void Timer::Reset() {
    elapsedTime = 0.0f;
    isFinished = false;
    // Drops a finish that nobody has read yet, so it cannot leak into the next run.
    isFinishedTrigger = false;
}

void Timer::SetFinishedForward() {
    isFinished = true;
    elapsedTime = duration;
}

void Timer::SetFinishedBackward() {
    elapsedTime = 0.0f;
    isFinished = true;
}

void Timer::Describe(engine::TypeBuilder<Timer>& t) {
    using engine::FieldAccess;
    t.Field<&Timer::elapsedTime>("elapsedTime", FieldAccess::Private)
        .Field<&Timer::duration>("duration", FieldAccess::Private)
        .Field<&Timer::isFinished>("isFinished", FieldAccess::Private)
        .Field<&Timer::isFinishedTrigger>("isFinishedTrigger", FieldAccess::Private)
        .Field<&Timer::isUnscaled>("isUnscaled", FieldAccess::Private);
}

} // namespace kestrun
