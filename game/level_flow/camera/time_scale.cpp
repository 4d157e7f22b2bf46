/*
 * Changes the engine's global time scale, through a switchable component or a graph task that can
 * undo its change. SetTimeScale ends as soon as it has set the values, so with ResetOnStop it
 * leaves a watch on the graph and one meant for the game mode. Those, OnStop and the destructor
 * all lead to ResetTimeScale, where resetPending_ lets just the first one act.
 */
#include "game/level_flow/camera/time_scale.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/types/invokable.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/flow_node.h"
#include "engine/graph/graph.h"
#include "engine/graph/node_class_registry.h"
#include "framework/actors/flow/game_mode_listener_controller.h"

namespace game {

// Sets the scale alone, not the fixed step; switching off goes to 1, not back to an earlier scale.
void SlowmoToggler::Slowmo(bool slow) { engine::Time::SetTimeScale(slow ? kSlowTimeScale : 1.0f); }

void SlowmoToggler::Describe(engine::TypeBuilder<SlowmoToggler>& t) { t.Base<engine::Component>(); }

// Tells the task when the game mode stops or finalizes; the catch-up calls
// of a late join are no stop. Without a game mode there is nothing to join.
class GameModeStopWatch final : public kestrun::IZidazizGameModeBehaviour {
public:
    explicit GameModeStopWatch(SetTimeScale& task) : task_(task) {
        using Controller = kestrun::ZidazizGameModeBehaviourController;
        if (Controller::Instance().get() != nullptr || engine::FindFirstObjectOfType<Controller>() != nullptr)
            Controller::Register(this);
    }
    ~GameModeStopWatch() override { kestrun::ZidazizGameModeBehaviourController::Unregister(this); }
    GameModeStopWatch(const GameModeStopWatch&) = delete;
    GameModeStopWatch& operator=(const GameModeStopWatch&) = delete;

    bool IsGameModeWin() const override { return false; }
    void SetIsGameModeWin(bool) override {}
    void Configure(kestrun::IScriptableObjectPool*, kestrun::ISceneObjectPoolKeeper*) override {}
    void OnGameModeInjected(bool) override {}
    void OnGameModeInitialize(bool) override {}
    void OnGameModeGreet(bool) override {}
    void OnGameModeStart(bool) override {}
    // ResetTimeScale destroys this watch by clearing gameModeWatch_, so nothing may touch the
    // object after the call; the same holds in OnGameModeFinalize.
    void OnGameModeStopped(bool replayed) override {
        if (!replayed) task_.ResetTimeScale();
    }
    void OnGameModeContinue() override {}
    void OnGameModeEnding(bool) override {}
    void OnGameModeEnd(bool) override {}
    void OnGameModeFinalize(bool replayed) override {
        if (!replayed) task_.ResetTimeScale();
    }

private:
    SetTimeScale& task_;
};

// Defined here, where GameModeStopWatch is complete, because the unique_ptr to it needs the full
// type for deletion.
SetTimeScale::SetTimeScale() = default;

SetTimeScale::~SetTimeScale() {
    // The graph goes (its owner was destroyed): the slow motion goes with it.
    ResetTimeScale();
}

void SetTimeScale::OnExecute() {
    const float scale = TimeScale.Value();
    engine::Time::SetTimeScale(scale);
    // The fixed step follows the scale: at 0.5 it is half of kNormalFixedStep, so the ratio
    // between the two is unchanged.
    engine::Time::SetFixedDeltaTime(scale * kNormalFixedStep);
    if (ResetOnStop) WatchForTheStop();
    EndAction(true);
}

// An ended task is not stopped with its graph, so the task watches the graph
// itself, one check a frame.
void SetTimeScale::WatchForTheStop() {
    resetPending_ = true;
    if (!gameModeWatch_) gameModeWatch_ = std::make_unique<GameModeStopWatch>(*this);
    // A further execution keeps the routine that is already watching.
    if (graphWatch_.IsRunning()) return;
    graphWatch_ = StartRoutine([this] {
        if (graph() != nullptr && graph()->IsRunning()) return engine::RoutineStep::Continue;
        // The handle is cleared first, or ResetTimeScale would stop the very routine it is running
        // in.
        graphWatch_ = {};
        ResetTimeScale();
        return engine::RoutineStep::Done;
    });
}

void SetTimeScale::OnStop() { ResetTimeScale(); }

void SetTimeScale::ResetTimeScale() {
    // Without a pending change nothing is written, so a late second call cannot overwrite a scale
    // set by others since.
    if (!resetPending_) return;
    resetPending_ = false;
    if (graphWatch_) StopRoutine(graphWatch_);
    graphWatch_ = {};
    gameModeWatch_.reset();
    engine::Debug::Log("Reset works");
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(kNormalFixedStep);
}

void SetTimeScale::Describe(engine::TypeBuilder<SetTimeScale>& t) {
    t.Base<engine::ActionTask>()
        .Field<&SetTimeScale::TimeScale>("TimeScale")
        .Field<&SetTimeScale::ResetOnStop>("ResetOnStop");
}

void RegisterTimeScaleTypes() {
    engine::RegisterType<SlowmoToggler>();
    engine::RegisterInvokable<SlowmoToggler>("Slowmo", &SlowmoToggler::Slowmo);
    engine::NodeClassRegistry::Register<SetTimeScale>("SetTimeScale");
}

} // namespace game
