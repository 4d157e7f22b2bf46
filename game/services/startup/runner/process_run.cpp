/*
 * Runs a single process with its exceptions contained, then meters its time-out one frame at a
 * time.
 */
#include "game/services/startup/runner/process_run.h"

#include <exception>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"

namespace game {

namespace {

void LogFailure(const InitializeProcess& process, const char* what) {
    engine::Debug::LogError("Process " + process.name() + " failed: " + what, &process);
}

} // namespace

void StartProcess(InitializeProcess& process, kestrun::IVariableBlackboard* blackboard) {
    process.SetBlackboard(blackboard);
    // One broken process must not stop the others, and whoever waits on
    // what it reports is released.
    try {
        process.Process();
        return;
    } catch (const std::exception& error) {
        LogFailure(process, error.what());
    } catch (...) {
        LogFailure(process, "unknown exception");
    }
    // Reached only through a catch, since a normal run returns from inside the try.
    process.ReleaseAfterFailure();
}

ProcessWait::ProcessWait(InitializeProcess& process)
    : process_(&process), name_(process.name()), remaining_(process.ProcessTimeOut()) {}

bool ProcessWait::KeepWaiting() {
    const InitializeProcess* process = process_.get();
    // A time-out of 0 or less ends the wait at the first call, with no error logged.
    if (process == nullptr || process->IsFinished() || remaining_ <= 0.0f) return false;
    // With a time-out of 1 and frames of 0.4, it goes 0.6, 0.2, -0.2 and the third call logs; with
    // frames of 0.5 it lands on 0 and ends silently.
    remaining_ -= engine::Time::unscaledDeltaTime();
    if (remaining_ < 0.0f) engine::Debug::LogError("Process " + name_ + " timed out!", process);
    return true;
}

} // namespace game
