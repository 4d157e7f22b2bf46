/*
 * Drives one level through its phases, from drawing over preparing and simulating to won or lost.
 * Signals and events move the phase forward, Update counts down the start delay and watches the
 * result graph, and the ending delegation is answered once the result has been shown. Handlers
 * test the phase first, so a repeated or late signal does nothing. Listening starts in Awake and
 * ends in OnDestroy.
 */
#include "game/level_flow/wiring/level_wiring.h"

#include <string>

#include "engine/content/content_error.h"
#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/graph/graph_owner.h"
#include "game/level_flow/conditions/ending_condition.h"
#include "game/level_flow/conditions/game_condition_manager.h"

namespace game {

void LevelWiring::Awake() { Listen(true); }

void LevelWiring::Start() {
    // playable_ starts out true, so this check has to run before the game-mode signal for the
    // level to be skipped.
    if (ConditionManager.get() != nullptr) return;
    playable_ = false;
    const engine::Scene* scene = sceneObject()->scene();
    const std::string name = scene == nullptr ? std::string() : scene->name();
    // Falls back to the bare scene name when no path is known for it.
    engine::LogContentError(engine::Resources::ScenePath(name).value_or(name), sceneObject()->name() + ".LevelWiring.ConditionManager",
                            "the level has no condition manager, so nothing can decide it; it is skipped");
}

void LevelWiring::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Listen(false);
}

void LevelWiring::Listen(bool on) {
    // Makes a repeated call harmless: nothing is registered twice, and OnDestroy without a prior
    // Awake removes nothing.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        // Copied only when listening starts. The removal below works on these copies, so it
        // reaches the right assets even if the public fields were reassigned in between.
        gameModeStarted_ = GameModeStartedSignal;
        simulationState_ = SimulationStateSignal;
        complete_ = CompleteEvent;
        fail_ = FailEvent;
        ending_ = EndingDelegation;
    }
    const kestrun::Action<> started(this, &LevelWiring::OnGameModeStarted);
    const kestrun::Action<> simulation(this, &LevelWiring::OnSimulationState);
    if (auto* signal = gameModeStarted_.get()) on ? signal->Register(started) : signal->Unregister(started);
    if (auto* signal = simulationState_.get()) on ? signal->Register(simulation) : signal->Unregister(simulation);
    if (auto* event = complete_.get()) {
        if (on) event->AddInstantListener(this, &LevelWiring::OnComplete);
        else event->RemoveInstantListener(this, &LevelWiring::OnComplete);
    }
    if (auto* event = fail_.get()) {
        if (on) event->AddInstantListener(this, &LevelWiring::OnFail);
        else event->RemoveInstantListener(this, &LevelWiring::OnFail);
    }
    if (auto* delegation = ending_.get()) on ? delegation->Register(this) : delegation->Unregister(this);
}

void LevelWiring::OnGameModeStarted() {
    // An unplayable level never starts its drawing graph; it only asks to be skipped, and without
    // a request asset nothing happens.
    if (!playable_) {
        if (auto* request = SkipLevelRequest.get()) request->Raise();
        return;
    }
    if (auto* graph = DrawingGraph.get()) graph->StartGraph();
}

void LevelWiring::OnSimulationState() {
    // Only the first signal counts; a second press during the countdown would otherwise restart
    // it.
    if (phase_ != Phase::Drawing) return;
    phase_ = Phase::Preparing;
    startCountdown_ = SimulationStartDelay;
    if (auto* event = PrepareSimulationEvent.get()) event->Raise();
    // A delay of zero or less starts the simulation within this call, still after the prepare
    // event. With a delay of 1 and frames of 0.25 s, the fourth Update starts it.
    if (startCountdown_ <= 0.0f) StartSimulation();
}

void LevelWiring::Update() {
    if (phase_ == Phase::Preparing) {
        startCountdown_ -= engine::Time::deltaTime();
        if (startCountdown_ <= 0.0f) StartSimulation();
    }
    // The graph's end is polled, not signalled. A graph that has gone missing counts as finished,
    // so the game mode cannot wait forever on it.
    if (awaitingResult_ && (ResultGraph.get() == nullptr || !ResultGraph->IsRunning())) FinishEnding();
}

void LevelWiring::StartSimulation() {
    // Set before anything is raised: a win or loss decided by a listener during the calls below
    // then stands instead of being overwritten.
    phase_ = Phase::Simulating;
    if (auto* graph = DrawingGraph.get()) graph->StopGraph(true);
    if (auto* event = SimulationStartedEvent.get()) event->Raise();
    GameConditionManager* manager = ConditionManager.get();
    if (manager == nullptr) return;
    for (auto* list : {&manager->SuccessConditions, &manager->FailConditions})
        for (const GameConditionManager::EndingConditionTimer& entry : *list)
            if (EndingCondition* condition = entry.EndingCondition.get()) condition->SetActive(true);
    // Comes after the loops, so the manager becomes active only once its conditions are.
    manager->SetActive(true);
}

void LevelWiring::OnComplete(engine::Boxed payload) {
    (void)payload;
    // The first decision wins: if complete and fail both arrive in one frame, the second is
    // ignored. The phase changes before the events go out, so a listener raising either one again
    // is ignored too.
    if (phase_ == Phase::Won || phase_ == Phase::Lost) return;
    phase_ = Phase::Won;
    if (auto* event = LevelSucceedEvent.get()) event->Raise();
    if (auto* signal = WinSignal.get()) signal->Raise();
}

void LevelWiring::OnFail(engine::Boxed payload) {
    (void)payload;
    if (phase_ == Phase::Won || phase_ == Phase::Lost) return;
    phase_ = Phase::Lost;
    if (auto* event = LevelFailedEvent.get()) event->Raise();
    if (auto* signal = LoseSignal.get()) signal->Raise();
}

// A won level shows its result before the game mode may end; a lost one
// ends at once.
void LevelWiring::OnDelegationBegin() {
    awaitingResult_ = true;
    if (phase_ == Phase::Won)
        if (auto* graph = ResultGraph.get()) graph->StartGraph();
    // Covers a lost level, one ended while still undecided, and a win without a result graph;
    // Update would otherwise answer a frame later.
    if (phase_ != Phase::Won || ResultGraph.get() == nullptr) FinishEnding();
}

void LevelWiring::FinishEnding() {
    // Update and OnDelegationBegin can both get here, and a cancelled delegation has already
    // cleared the flag. Clearing it before the answer keeps each beginning to one answer, even if
    // the call leads back here.
    if (!awaitingResult_) return;
    awaitingResult_ = false;
    if (auto* delegation = ending_.get()) delegation->UpdateDelegation(this, true);
}

void LevelWiring::Describe(engine::TypeBuilder<LevelWiring>& t) {
    t.Base<engine::Component>()
        .Field<&LevelWiring::GameModeStartedSignal>("GameModeStartedSignal")
        .Field<&LevelWiring::DrawingGraph>("DrawingGraph")
        .Field<&LevelWiring::SimulationStateSignal>("SimulationStateSignal")
        .Field<&LevelWiring::PrepareSimulationEvent>("PrepareSimulationEvent")
        .Field<&LevelWiring::SimulationStartedEvent>("SimulationStartedEvent")
        .Field<&LevelWiring::SimulationStartDelay>("SimulationStartDelay")
        .Field<&LevelWiring::ConditionManager>("ConditionManager")
        .Field<&LevelWiring::CompleteEvent>("CompleteEvent")
        .Field<&LevelWiring::FailEvent>("FailEvent")
        .Field<&LevelWiring::LevelSucceedEvent>("LevelSucceedEvent")
        .Field<&LevelWiring::LevelFailedEvent>("LevelFailedEvent")
        .Field<&LevelWiring::WinSignal>("WinSignal")
        .Field<&LevelWiring::LoseSignal>("LoseSignal")
        .Field<&LevelWiring::EndingDelegation>("EndingDelegation")
        .Field<&LevelWiring::ResultGraph>("ResultGraph")
        .Field<&LevelWiring::SkipLevelRequest>("SkipLevelRequest");
}

} // namespace game
