#pragma once
// A direction-aware timer with pause and a callback per edge. It runs
// forward to its duration or backward to 0; forward it finishes only when
// the elapsed time goes past the duration (>), backward when it reaches 0.

#include <functional>

#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class UpdateTimer {
public:
    using Callback = std::function<void(UpdateTimer&)>;

    UpdateTimer() : UpdateTimer(1.0f, false) {}
    explicit UpdateTimer(bool startFromDuration) : UpdateTimer(1.0f, startFromDuration) {}
    UpdateTimer(float duration, bool startFromDuration);

    bool IsActive() const { return isActive; }
    bool IsPaused() const { return isPaused; }
    bool IsBackward() const { return isBackward; }
    bool IsForward() const { return isForward; }
    float TimeScale() const { return timeScale; }
    bool IsFinished() const { return isFinished; }

    float ElapsedTime() const { return elapsedTime; }
    // Clamped below at 0; may finish a running timer (with its callback).
    void SetElapsedTime(float value);
    bool IsUnscaled() const { return isUnscaled; }
    void SetIsUnscaled(bool unscaled) { isUnscaled = unscaled; }
    float Duration() const { return duration; }
    // Clamped below at 0; may finish the timer (with its callbacks).
    void SetDuration(float value);
    // Unclamped, no callback.
    float Percentage() const { return elapsedTime / duration; }
    void SetPercentage(float value) { elapsedTime = duration * value; }
    float InversePercentage() const { return 1.0f - elapsedTime / duration; }
    void SetInversePercentage(float value) { elapsedTime = (1.0f - value) * duration; }

    // Already at the goal: finished at once, without a callback.
    void BeginForward();
    void BeginBackward();
    // Backward starts from the full duration, forward from 0.
    void ResetAndBegin(bool isBackward);
    void Pause();
    void Continue();
    // The owner calls it each frame.
    void Update();
    // Back to idle (no direction, inactive, not finished); keeps the pause.
    void Reset(bool elapsedTimeToDuration);
    void Reset(float duration, bool elapsedTimeToDuration);
    void Reset(float duration, float elapsedTime);

    Callback OnBackwardFinished;
    Callback OnForwardFinished;
    Callback OnPaused;
    Callback OnUnpaused;
    Callback OnReset;

    static void Describe(engine::TypeBuilder<UpdateTimer>& t);

private:
    void Finish(const Callback& callback);
    void Call(const Callback& callback) {
        if (callback) callback(*this);
    }

    bool isActive = false;
    bool isPaused = false;
    bool isBackward = false;
    bool isForward = false;
    float elapsedTime = 0.0f;
    bool isUnscaled = false;
    float timeScale = 1.0f;
    float duration = 1.0f;
    bool isFinished = false;
};

// An inspector-bindable event carrying a timer.
using UpdateTimerEvent = engine::InspectorEvent<UpdateTimer*>;

} // namespace kestrun
