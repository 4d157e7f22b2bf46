#pragma once
// A state that finishes after a wait, and one that logs a line.
//
//   WaitAndFinishState  _waitTimeInSeconds 0.5   enter ... 0.5 s ... the next frame: finished
//
// The wait advances by the scaled frame delta, or by the unscaled delta
// when _ignoreTimeScale, once per frame from the enter on; it finishes in
// the first frame step after reaching its time, so one frame after the
// enter at the earliest, also for a wait of 0.

#include <string>

#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace kestrun {

class WaitAndFinishState : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<WaitAndFinishState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    engine::Routine Wait();

    float waitTimeInSeconds_ = 1.0f;
    bool ignoreTimeScale_ = false;
    engine::RoutineHandle routine_;
};

class OnEnterDebugState : public MonoStateComponent {
public:
    // The line alone, for authored callbacks (an event trigger's response).
    void LogMessage();

    static void Describe(engine::TypeBuilder<OnEnterDebugState>& t);

protected:
    void OnAnyEnter() override;

private:
    std::string message_;
    bool finishAfterMessage_ = false;
};

} // namespace kestrun
