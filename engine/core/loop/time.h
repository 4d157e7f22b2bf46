#pragma once
// The engine clock. The frame loop advances it; everything else only reads.

namespace engine {

class Time {
public:
    // Scaled frame delta; inside a physics step it is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds);
    static float fixedUnscaledDeltaTime();
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale);
    // Largest scaled delta one frame may take (long hitches are cut to this).
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

    // Scaled time since start; inside a physics step, the physics clock.
    static float time();
    static float unscaledTime() { return unscaledTime_; }
    static float realtimeSinceStartup() { return unscaledTime_; }
    static float fixedTime() { return fixedTime_; }
    static int frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

    static void ResetState();

private:
    friend class FrameClock;
    static inline float delta_ = 0.0f;
    static inline float unscaledDelta_ = 0.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1.0f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline float time_ = 0.0f;
    static inline float unscaledTime_ = 0.0f;
    static inline float fixedTime_ = 0.0f;
    static inline int frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

// The loop's side of the clock.
class FrameClock {
public:
    static void BeginFrame(float unscaledDelta);
    // Number of fixed steps due this frame, consuming the accumulated time.
    static int TakeFixedSteps();
    static void EnterFixedStep();
    static void ExitFixedStep();

private:
    static inline float accumulator_ = 0.0f;
    friend class Time;
};

} // namespace engine
