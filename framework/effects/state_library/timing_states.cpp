/*
 * Ends a state after a timed wait, or logs a message at enter and ends the state if asked to. The
 * wait is a coroutine whose handle is kept in routine_. Enter starts it, exit stops it, and the
 * coroutine clears the handle itself when the time is up.
 */
#include "framework/effects/state_library/timing_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/foundation/services/timer.h"

namespace kestrun {

void WaitAndFinishState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // A second enter with no exit between them restarts the wait instead of leaving two routines
    // running.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(Wait());
}

engine::Routine WaitAndFinishState::Wait() {
    Timer timer(waitTimeInSeconds_, false);
    while (true) {
        // Tested before advancing: with a wait of 0.5 and deltas of 0.2, the third pass takes the
        // timer past the wait and the fourth finishes.
        if (timer.IsFinished()) {
            // Cleared before finishing, so that an exit caused by the finish finds no handle and
            // does not stop the routine it is running in.
            routine_ = {};
            FinishIfNot();
            co_return;
        }
        // Unscaled when the time scale is ignored: the scaled delta already
        // carries the time scale once. Either way it ends on reaching the wait.
        timer.Advance(ignoreTimeScale_ ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
}

void WaitAndFinishState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (routine_) StopRoutine(routine_);
    routine_ = {};
}

void WaitAndFinishState::Describe(engine::TypeBuilder<WaitAndFinishState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&WaitAndFinishState::waitTimeInSeconds_>("_waitTimeInSeconds", FieldAccess::Private)
        .Field<&WaitAndFinishState::ignoreTimeScale_>("_ignoreTimeScale", FieldAccess::Private);
}

void OnEnterDebugState::LogMessage() { engine::Debug::Log(message_, this); }

void OnEnterDebugState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    LogMessage();
    if (finishAfterMessage_) FinishIfNot();
}

void OnEnterDebugState::Describe(engine::TypeBuilder<OnEnterDebugState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&OnEnterDebugState::message_>("_message", FieldAccess::Private)
        .Field<&OnEnterDebugState::finishAfterMessage_>("_finishAfterMessage", FieldAccess::Private);
}

} // namespace kestrun
