#pragma once
// The road of one level, as the level scene authors it: the drawing graph
// runs from game-mode start; the start button's signal prepares the
// simulation and, after the hazards' slide-in, starts it and activates the
// conditions; the condition manager's decision becomes the level's
// succeed or fail event and the ender's win or lose signal; while the game
// mode ends, a won level's result graph runs to its end.
//
//   game-mode start     -> DrawingGraph started (GenerateRopes every frame)
//   SimulationState     -> PrepareSimulation; SimulationStartDelay s later:
//                          SimulationStarted, conditions and manager active
//   CompleteEvent       -> LevelSucceed, WinSignal
//   FailEvent           -> LevelFailed, LoseSignal
//   EndingDelegation    -> ResultGraph after a win; done when it finishes
//
// A level that nothing could decide (no condition manager) is logged with
// its file and, at game-mode start, raises SkipLevelRequest instead.
//
// Conditions are activated here, never by themselves: a rope condition is
// already ended before any rope exists, so an active one would fail the
// level as it loads.

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_delegator.h"
#include "framework/foundation/events/event_signal_container.h"
#include "studio/events/game_event.h"

namespace engine {
class GraphOwner;
}

namespace game {

class GameConditionManager;

class LevelWiring : public engine::Component, public kestrun::IEventDelegator<> {
public:
    enum class Phase : int { Drawing, Preparing, Simulating, Won, Lost };

    engine::Ref<kestrun::EventSignalContainer<>> GameModeStartedSignal;
    engine::Ref<engine::GraphOwner> DrawingGraph;
    engine::Ref<kestrun::EventSignalContainer<>> SimulationStateSignal;
    engine::Ref<velmor::GameEvent> PrepareSimulationEvent;
    engine::Ref<velmor::GameEvent> SimulationStartedEvent;
    float SimulationStartDelay = 1.0f;
    engine::Ref<GameConditionManager> ConditionManager;
    engine::Ref<velmor::GameEvent> CompleteEvent;
    engine::Ref<velmor::GameEvent> FailEvent;
    engine::Ref<velmor::GameEvent> LevelSucceedEvent;
    engine::Ref<velmor::GameEvent> LevelFailedEvent;
    engine::Ref<kestrun::EventSignalContainer<>> WinSignal;
    engine::Ref<kestrun::EventSignalContainer<>> LoseSignal;
    engine::Ref<kestrun::EventDelegationContainer<>> EndingDelegation;
    engine::Ref<engine::GraphOwner> ResultGraph;
    engine::Ref<kestrun::EventSignalContainer<>> SkipLevelRequest;

    Phase phase() const { return phase_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy(bool applicationQuitting) override;

    void OnDelegationBegin() override;
    void OnDelegationCompleted() override {}
    void OnDelegationCancelled() override { awaitingResult_ = false; }

    static void Describe(engine::TypeBuilder<LevelWiring>& t);

private:
    void OnGameModeStarted();
    void OnSimulationState();
    void StartSimulation();
    void OnComplete(engine::Boxed payload);
    void OnFail(engine::Boxed payload);
    void Listen(bool on);
    void FinishEnding();

    Phase phase_ = Phase::Drawing;
    float startCountdown_ = 0.0f;
    bool awaitingResult_ = false;
    bool listening_ = false;
    bool playable_ = true;
    // The assets listened to, so that the listeners leave what they joined.
    engine::Ref<kestrun::EventSignalContainer<>> gameModeStarted_, simulationState_;
    engine::Ref<velmor::GameEvent> complete_, fail_;
    engine::Ref<kestrun::EventDelegationContainer<>> ending_;
};

} // namespace game
