/*
 * Advances the engine clock and turns scaled frame time into whole fixed steps. BeginFrame comes
 * before TakeFixedSteps, and each due step belongs between EnterFixedStep and ExitFixedStep, where
 * the delta and time getters answer from the physics clock.
 */
#include "engine/core/loop/time.h"

#include <algorithm>

namespace engine {

float Time::deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : delta_; }
float Time::unscaledDeltaTime() { return inFixedStep_ ? fixedDeltaTime_ : unscaledDelta_; }

float Time::fixedUnscaledDeltaTime() {
    return timeScale_ > 0.0f ? fixedDeltaTime_ / timeScale_ : fixedDeltaTime_;
}

// The floor keeps the step positive; with zero, the loop in TakeFixedSteps would never end.
void Time::SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = std::max(seconds, 0.0001f); }
void Time::SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }
float Time::time() { return inFixedStep_ ? fixedTime_ : time_; }

void Time::ResetState() {
    delta_ = unscaledDelta_ = 0.0f;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1.0f;
    maximumDeltaTime_ = 1.0f / 3.0f;
    time_ = unscaledTime_ = fixedTime_ = 0.0f;
    frameCount_ = 0;
    inFixedStep_ = false;
    FrameClock::accumulator_ = 0.0f;
}

void FrameClock::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    Time::unscaledDelta_ = unscaledDelta;
    // The cap applies after scaling: a 0.5 s hitch at scale 1 adds 1/3 s here but the full 0.5 s
    // to unscaledTime_.
    Time::delta_ = std::min(unscaledDelta * Time::timeScale_, Time::maximumDeltaTime_);
    Time::unscaledTime_ += unscaledDelta;
    Time::time_ += Time::delta_;
    ++Time::frameCount_;
    accumulator_ += Time::delta_;
}

int FrameClock::TakeFixedSteps() {
    // A tiny tolerance keeps 0.02 accumulated from 0.01 + 0.01 a full step.
    const float step = Time::fixedDeltaTime_;
    int steps = 0;
    // With 0.05 accumulated and a 0.02 step, two steps are due and about 0.01 stays for later
    // frames.
    while (accumulator_ + step * 1e-4f >= step) {
        accumulator_ -= step;
        ++steps;
    }
    // The tolerance can grant a step slightly early, which leaves a tiny negative rest.
    if (accumulator_ < 0.0f) accumulator_ = 0.0f;
    return steps;
}

void FrameClock::EnterFixedStep() {
    Time::fixedTime_ += Time::fixedDeltaTime_;
    Time::inFixedStep_ = true;
}

void FrameClock::ExitFixedStep() { Time::inFixedStep_ = false; }

} // namespace engine
