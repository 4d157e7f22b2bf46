#pragma once
// A plain timer that its owner advances each frame (states, cooldowns,
// retry delays). It finishes when the elapsed time reaches the duration
// (>=) and raises a one-shot trigger every time it does.

#include "engine/core/types/type_builder.h"

namespace kestrun {

class Timer {
public:
    Timer() = default;
    // Not clamped; a timer that begins finished stands at its duration.
    Timer(float duration, bool beginFinished);

    float ElapsedTime() const { return elapsedTime; }
    // Clamped below at 0; above the duration it stops there finished.
    void SetElapsedTime(float value);
    float Duration() const { return duration; }
    // Clamped below at 0; an elapsed time beyond it finishes the timer.
    void SetDuration(float value);
    bool IsFinished() const { return isFinished; }
    // True once per finish: reading it clears it.
    bool IsFinishedTrigger();
    bool IsUnscaled() const { return isUnscaled; }

    // Unclamped; the finished flag is left as it is.
    float Percentage() const { return elapsedTime / duration; }
    void SetPercentage(float value) { elapsedTime = duration * value; }
    float InversePercentage() const { return 1.0f - elapsedTime / duration; }
    void SetInversePercentage(float value) { elapsedTime = (1.0f - value) * duration; }

    // Forward by the frame delta (unscaled when isUnscaled) times timeScale.
    void Tick(float timeScale);
    // Forward by delta under Tick's rule: finished (and the trigger set) on
    // reaching the duration, so a wait counted in any time ends as Tick's does.
    void Advance(float delta);
    // Back by the scaled frame delta times timeScale, whatever isUnscaled says.
    void Rewind(float timeScale);
    void Reset();
    void SetFinishedForward();
    void SetFinishedBackward();

    static void Describe(engine::TypeBuilder<Timer>& t);

private:
    float elapsedTime = 0.0f;
    float duration = 1.0f;
    bool isFinished = false;
    bool isFinishedTrigger = false;
    bool isUnscaled = false;
};

} // namespace kestrun
