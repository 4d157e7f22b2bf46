#pragma once
// The start-up runner, the first of the game's own code to run: the app
// calls Initialize() once, after the types are registered and the content
// root is set, before the first scene loads.
//
//   RuntimeInitializer::Initialize();                 // the first steps run now
//   while (RuntimeInitializer::IsRunning()) Step();   // the rest, frame by frame
//
// Initialize loads the optional start-up blackboard
// "InitializeProcesses/RuntimeInitializerBlackboard" (brought up by its
// standard initialisation: a global one registers) and every
// InitializeProcess asset under "InitializeProcesses" (sorted path order),
// files them by priority (equal priorities in load order) and runs them one
// at a time in ascending priority on the persistent updater, each with the
// blackboard (or none), waiting for each until it finishes or its time-out
// runs out (see process_run.h). Its log lines begin "RUNTIME_INITIALIZER: ".
// A process that throws is logged and released, and the runner goes on.

#include <map>
#include <vector>

#include "engine/core/objects/object.h"
#include "framework/variables/core/variable_blackboard.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

class RuntimeInitializer {
public:
    RuntimeInitializer() = delete;

    static constexpr const char* kProcessFolder = "InitializeProcesses";
    static constexpr const char* kBlackboardPath = "InitializeProcesses/RuntimeInitializerBlackboard";

    using SortedProcesses = std::map<int, std::vector<engine::Ref<InitializeProcess>>>;

    // Once per run; a second call is refused with an error.
    static void Initialize();
    // The runner's routine has not ended yet.
    static bool IsRunning();
    static const SortedProcesses& SortedProcessTable();
    // The start-up blackboard the processes got; null when there is none.
    static kestrun::IVariableBlackboard* Blackboard();

    // Forgets the table and stops the runner; part of the engine's reset.
    static void ResetState();
};

} // namespace game
