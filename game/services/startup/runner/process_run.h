#pragma once
// How the start-up runner and a process list run one process and wait for
// it, frame by frame:
//
//   StartProcess(*process, blackboard);
//   for (ProcessWait wait(*process); wait.KeepWaiting();) co_await engine::NextFrame{};
//
// StartProcess hands the process the blackboard and runs it; an exception
// from it is logged with the process's name and the process is released
// (InitializeProcess::ReleaseAfterFailure), so the caller goes on.
//
// The wait ends, in the same frame, once the process is finished (or gone)
// or its remaining time is 0 or less. Otherwise the frame's unscaled delta
// is taken off; below 0 (strictly) the error "Process <name> timed out!" is
// logged, and one more frame passes before the wait ends.

#include <string>

#include "engine/core/objects/object.h"
#include "framework/variables/core/variable_blackboard.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

void StartProcess(InitializeProcess& process, kestrun::IVariableBlackboard* blackboard);

class ProcessWait {
public:
    explicit ProcessWait(InitializeProcess& process);
    // Called once per frame; false once the caller may go on.
    bool KeepWaiting();

private:
    engine::Ref<InitializeProcess> process_;
    std::string name_;
    float remaining_;
};

} // namespace game
