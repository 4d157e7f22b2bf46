/*
 * Loads the start-up processes, groups them by priority and walks them in one routine, a process
 * at a time. Initialize fills a single static RunnerState and hands copies of its table and
 * blackboard reference to RunProcesses, which starts each process and polls its wait. The
 * accessors read that same state, and ResetState stops the routine and empties it so that
 * Initialize can run again.
 */
#include "game/services/startup/runner/runtime_initializer.h"

#include <string>
#include <utility>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/routine.h"
#include "engine/core/objects/interface_ref.h"
#include "framework/blackboards/core/base_scriptable_variable_blackboard.h"
#include "framework/foundation/base/reset_hook.h"
#include "framework/foundation/services/static_updater.h"
#include "game/services/startup/runner/process_run.h"

namespace game {

namespace {

constexpr const char* kPrefix = "RUNTIME_INITIALIZER: ";

// Everything the runner keeps between calls; a default-constructed one is the state before
// Initialize.
struct RunnerState {
    RuntimeInitializer::SortedProcesses sortedProcesses;
    engine::InterfaceRef<kestrun::IVariableBlackboard> blackboard;
    engine::RoutineHandle routine;
    bool initialized = false;
};

// Built on first use. Each access also asks for the reset hook, so whoever touches the state
// first, even a plain getter, gets ResetState hooked up.
RunnerState& State() {
    static RunnerState state;
    kestrun::AddResetHookOnce<&RuntimeInitializer::ResetState>();
    return state;
}

void Log(const std::string& text) { engine::Debug::Log(kPrefix + text); }

kestrun::BaseScriptableVariableBlackboard* LoadBlackboard() {
    Log(std::string("Fetching blackboard from Resources/") + RuntimeInitializer::kBlackboardPath);
    // Optional: only a file that is there is loaded, so its absence is no error.
    auto* blackboard =
        engine::Resources::Exists(RuntimeInitializer::kBlackboardPath)
            ? engine::Resources::Load<kestrun::BaseScriptableVariableBlackboard>(RuntimeInitializer::kBlackboardPath)
            : nullptr;
    if (blackboard == nullptr) {
        Log("Did not found initialization blackboard, continuing without one...");
        return nullptr;
    }
    Log("Initializing initialization blackboard...");
    // Done before the blackboard is returned, so that no process is handed one that has not been
    // initialised.
    blackboard->InitializeStandard();
    return blackboard;
}

// The table is copied in: the walk never reads the static table again.
engine::Routine RunProcesses(RuntimeInitializer::SortedProcesses table,
                             engine::InterfaceRef<kestrun::IVariableBlackboard> blackboard) {
    // The map iterates its keys in ascending order, so priorities 10, -5 and 0 run as -5, 0, 10.
    for (const auto& [priority, processes] : table) {
        const std::string level = std::to_string(priority);
        Log("Starting to process priority = " + level);
        for (const engine::Ref<InitializeProcess>& entry : processes) {
            InitializeProcess* process = entry.get();
            // The table holds handles, and a process may be gone by the time its turn comes,
            // frames after loading.
            if (process == nullptr) continue;
            Log("Processing priority = " + level + ", process = " + process->name());
            StartProcess(*process, blackboard.get());
            for (ProcessWait wait(*process); wait.KeepWaiting();) co_await engine::NextFrame{};
        }
    }
}

} // namespace

void RuntimeInitializer::Initialize() {
    RunnerState& state = State();
    if (state.initialized) {
        engine::Debug::LogError(std::string(kPrefix) + "Runtime Initializer already ran; it runs once per run.");
        return;
    }
    // Set before any process runs, so a process that calls Initialize again is refused instead of
    // starting a second walk.
    state.initialized = true;
    Log("Runtime Initializer is Running...");
    state.blackboard = LoadBlackboard();
    Log(std::string("Fetching from Resources/") + kProcessFolder);
    for (InitializeProcess* process : engine::Resources::LoadAll<InitializeProcess>(kProcessFolder))
        state.sortedProcesses[process->Priority()].emplace_back(process);
    // The first processes run inside this call, so the table and blackboard must already be in the
    // state for them to read through the accessors.
    state.routine = kestrun::StaticUpdater::StartStaticRoutine(RunProcesses(state.sortedProcesses, state.blackboard));
}

bool RuntimeInitializer::IsRunning() { return State().routine.IsRunning(); }

const RuntimeInitializer::SortedProcesses& RuntimeInitializer::SortedProcessTable() { return State().sortedProcesses; }

kestrun::IVariableBlackboard* RuntimeInitializer::Blackboard() { return State().blackboard.get(); }

void RuntimeInitializer::ResetState() {
    RunnerState& state = State();
    // Straight to the scheduler: a reset must not make an updater.
    engine::RoutineScheduler::Stop(state.routine);
    // Overwrites the routine handle, which is why the stop comes first; it also clears the
    // initialized flag.
    state = RunnerState{};
}

} // namespace game
