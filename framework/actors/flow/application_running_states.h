#pragma once
// The running machine of the host actor and its game-mode step:
//
//   Main_StandardRunningFSM     load machine -> game-mode state -> load machine ...
//   Main_DefaultGameModeState   runs the loaded level's game-mode machine: asks
//                               for prepare once the game mode is clear, and
//                               finishes one frame after it is finalized
//
// The running machine evaluates on its per-frame countdown, so it loops for
// as long as it stays entered.

#include "engine/core/loop/routine.h"
#include "framework/actors/flow/application_startup_states.h"
#include "framework/actors/core/machines/state_machine_component.h"
#include "framework/fields/states/state_field.h"

namespace kestrun {

class Main_StandardRunningFSM : public StateMachineComponent {
public:
    bool HideStateMachine() const override { return true; }
    void Initialize(IScriptableObjectPool* pool) override;

    StateField& LoadGameModeState() { return loadGameModeState_; }
    StateField& GameModeState() { return gameModeState_; }

    static void Describe(engine::TypeBuilder<Main_StandardRunningFSM>& t);

protected:
    void OnInitializeWithData(ActorStateMachineData* data) override;

private:
    StateField loadGameModeState_;
    StateField gameModeState_;
};

class Main_DefaultGameModeState : public MonoStateComponent, public IInitializedSubState {
public:
    const std::string& name() const override { return MonoStateComponent::name(); }
    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;

    VarField<boolCVK>& IsGameModeClear() { return isGameModeClear_; }
    void SetEvents(EventSignalContainer<>* requestPrepareGameMode, EventSignalContainer<>* gameModeFinalized);
    StateField& ParallelState() { return parallelState_; }

    static void Describe(engine::TypeBuilder<Main_DefaultGameModeState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    engine::Routine WaitForClear();
    engine::Routine FinishNextFrame();
    void OnGameModeFinalized();

    VarField<boolCVK> isGameModeClear_;
    EventRef requestPrepareGameMode_;
    EventRef gameModeFinalizedEvent_;
    StateField parallelState_;
    bool isInitialized_ = false;
    IActorState* enteredParallel_ = nullptr;
};

} // namespace kestrun
