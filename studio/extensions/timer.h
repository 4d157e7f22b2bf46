#pragma once
// A plain count-up timer that its owner ticks by hand, usually once per
// physics step. It finishes only when a tick carries it past the duration
// (a tick landing exactly on it does not), and has no finished trigger.
//
//   velmor::Timer timer(0.5f);
//   while (!timer.IsFinished()) { timer.TickFixed(1.0f); Move(timer.Percentage()); co_await WaitForFixedUpdate{}; }

#include "engine/core/types/type_builder.h"

namespace velmor {

class Timer {
public:
    Timer() = default;
    // Not clamped.
    explicit Timer(float duration) : duration_(duration) {}

    float ElapsedTime() const { return elapsedTime_; }
    // Clamped below at 0; past the duration it stops there finished.
    void SetElapsedTime(float value);
    float Duration() const { return duration_; }
    // Clamped below at 0; an elapsed time beyond it finishes the timer.
    void SetDuration(float value);
    bool IsFinished() const { return isFinished_; }
    bool IsUnscaled() const { return isUnscaled_; }
    void SetUnscaled(bool unscaled) { isUnscaled_ = unscaled; }

    // elapsed / duration; a duration of 0 reads 1 (and 0), never a division by zero.
    float Percentage() const;
    void SetPercentage(float value) { elapsedTime_ = duration_ * value; }
    float InversePercentage() const { return 1.0f - Percentage(); }
    void SetInversePercentage(float value) { elapsedTime_ = (1.0f - value) * duration_; }

    void Reset();
    void Tick(float timeScale);
    void TickFixed(float timeScale);
    // Always by the scaled frame delta; the finished flag stays.
    void Rewind(float timeScale);

    static void Describe(engine::TypeBuilder<Timer>& t);

private:
    void Advance(float delta);

    float elapsedTime_ = 0.0f;
    float duration_ = 1.0f;
    bool isFinished_ = false;
    bool isUnscaled_ = false;
};

} // namespace velmor
