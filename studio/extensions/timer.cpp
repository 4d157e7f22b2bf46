/*
 * Keeps an elapsed time and a finished flag in step with a duration. Tick and TickFixed pick the
 * scaled or unscaled delta, multiply it by timeScale and pass it to Advance, which caps the time
 * at the duration; Rewind subtracts directly and stops at 0.
 */
#include "studio/extensions/timer.h"

#include <algorithm>

#include "engine/core/loop/time.h"

namespace velmor {

void Timer::SetElapsedTime(float value) {
    elapsedTime_ = std::max(value, 0.0f);
    // Landing exactly on the duration leaves the flag alone. With duration 2, a value of 3 stores
    // 2 and finishes, 1 clears the flag, and 2 keeps whatever it was.
    if (elapsedTime_ > duration_) {
        elapsedTime_ = duration_;
        isFinished_ = true;
    } else if (elapsedTime_ < duration_) {
        isFinished_ = false;
    }
}

void Timer::SetDuration(float value) {
    const float d = std::max(value, 0.0f);
    // Shortening below the elapsed time pulls it back: 3 elapsed with a new duration of 2 gives 2
    // of 2, finished.
    if (d < elapsedTime_) {
        elapsedTime_ = d;
        duration_ = d;
        isFinished_ = true;
        return;
    }
    duration_ = d;
    if (elapsedTime_ < d) isFinished_ = false;
}

float Timer::Percentage() const {
    if (duration_ == 0.0f) return 1.0f;
    return elapsedTime_ / duration_;
}

void Timer::Reset() {
    elapsedTime_ = 0.0f;
    isFinished_ = false;
}

void Timer::Advance(float delta) {
    elapsedTime_ += delta;
    if (elapsedTime_ > duration_) {
        elapsedTime_ = duration_;
        isFinished_ = true;
    }
}

void Timer::Tick(float timeScale) {
    Advance((isUnscaled_ ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) * timeScale);
}

void Timer::TickFixed(float timeScale) {
    Advance((isUnscaled_ ? engine::Time::fixedUnscaledDeltaTime() : engine::Time::fixedDeltaTime()) * timeScale);
}

void Timer::Rewind(float timeScale) {
    elapsedTime_ = std::max(0.0f, elapsedTime_ - engine::Time::deltaTime() * timeScale);
}

void Timer::Describe(engine::TypeBuilder<Timer>& t) {
    using engine::FieldAccess;
    t.Field<&Timer::elapsedTime_>("elapsedTime", FieldAccess::Private)
        .Field<&Timer::duration_>("duration", FieldAccess::Private)
        .Field<&Timer::isFinished_>("isFinished", FieldAccess::Private)
        .Field<&Timer::isUnscaled_>("isUnscaled", FieldAccess::Private);
}

} // namespace velmor
