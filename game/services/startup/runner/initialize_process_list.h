#pragma once
// A start-up process that runs its own list of processes, in list order,
// each with the list's blackboard and waited for exactly as the runner
// waits (its own time-out, unscaled time, the same error text), then
// reports itself finished:
//
//   {"type": "InitializeProcessList", "fields": {"_processTimeOut": 1,
//     "_processes": ["startup/processes/Attribution", "startup/processes/Social"]}}
//
// The list runs in a routine of the persistent updater that goes on by
// itself: when the runner stops waiting for the list (its own time-out),
// the members left still run while the runner starts the next process.
// Keep the members outside "InitializeProcesses", or the runner runs them
// as well.
//
// A list that holds itself (directly or through another list) is refused
// at the inner start with an error, instead of starting itself forever.

#include <vector>

#include "engine/core/loop/routine.h"
#include "engine/core/objects/object.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

class InitializeProcessList : public InitializeProcess {
public:
    std::vector<engine::Ref<InitializeProcess>>& Processes() { return processes_; }

    static void Describe(engine::TypeBuilder<InitializeProcessList>& t);

protected:
    void OnProcess() override;

private:
    // Static, holding the list by handle: the routine outlives a destroyed list safely.
    static engine::Routine Run(engine::Ref<InitializeProcessList> self,
                               std::vector<engine::Ref<InitializeProcess>> processes);

    std::vector<engine::Ref<InitializeProcess>> processes_;
    bool starting_ = false;
};

} // namespace game
