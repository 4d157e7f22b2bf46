#pragma once
// A state that finishes after a configured time. The count starts at each
// actor enter and advances only while entered, once per frame on the
// main's update provider (the global updater when the main runs none), so
// a duration of 0 finishes on the first frame after the enter, not in it.

#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/foundation/services/timer.h"

namespace kestrun {

class TimerState : public MonoStateComponent {
public:
    void SetDuration(float seconds) { duration_ = seconds; }
    const Timer& CurrentTimer() const { return timer_; }

    static void Describe(engine::TypeBuilder<TimerState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();
    IUpdateBehaviour* StepProvider() const;

    float duration_ = 0.0f;
    Timer timer_;
    IUpdateBehaviour* subscribedTo_ = nullptr;
};

} // namespace kestrun
