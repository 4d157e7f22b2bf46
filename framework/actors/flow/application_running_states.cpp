/*
 * Joins a load state and a game-mode state into a loop, and implements the game-mode state that
 * hosts a nested state of its own. The loop moves on when the entered state finishes. While
 * entered, the game-mode state polls a blackboard bool to send its prepare request, then listens
 * for the finalized event to end itself. Its exit undoes what its enter set up: the event
 * registration and the nested state.
 */
#include "framework/actors/flow/application_running_states.h"

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

// --- Main_StandardRunningFSM

void Main_StandardRunningFSM::Initialize(IScriptableObjectPool* pool) {
    loadGameModeState_.InitializeIfNeedsInitialize(pool);
    gameModeState_.InitializeIfNeedsInitialize(pool);
    // Two unconditional finish transitions close the loop: load finishes into game mode, game mode
    // finishes into load.
    Runnable().AddFinishTransition(loadGameModeState_.State(), gameModeState_.State());
    Runnable().AddFinishTransition(gameModeState_.State(), loadGameModeState_.State());
    StateMachineComponent::Initialize(pool);
}

void Main_StandardRunningFSM::OnInitializeWithData(ActorStateMachineData* data) {
    // Bindings held in the data are dropped; the transitions come from Initialize, and the data
    // supplies just the starting state.
    data->Bindings.clear();
    data->InitialState = loadGameModeState_.State();
}

void Main_StandardRunningFSM::Describe(engine::TypeBuilder<Main_StandardRunningFSM>& t) {
    using engine::FieldAccess;
    t.Base<StateMachineComponent>()
        .Field<&Main_StandardRunningFSM::loadGameModeState_>("_loadGameModeState", FieldAccess::Private)
        .Field<&Main_StandardRunningFSM::gameModeState_>("_gameModeState", FieldAccess::Private);
}

// --- Main_DefaultGameModeState

void Main_DefaultGameModeState::Initialize(IScriptableObjectPool* pool) {
    parallelState_.InitializeIfNeedsInitialize(pool);
    isInitialized_ = true;
}

void Main_DefaultGameModeState::OnAnyEnter() {
    // Must come before StartRoutine: WaitForClear reads the value in its first step, which runs
    // inside that call.
    isGameModeClear_.Get(VariableBlackboard());
    // The entered state is remembered so that OnAnyExit leaves this very one, even if the field
    // yields another by then.
    enteredParallel_ = parallelState_.State();
    if (enteredParallel_ != nullptr) enteredParallel_->CheckoutEnter(Main());
    StartRoutine(WaitForClear());
    if (auto* event = gameModeFinalizedEvent_.get())
        event->Register(Action<>(this, &Main_DefaultGameModeState::OnGameModeFinalized));
}

// Tests before it yields, so a bool that is already true sends the request without waiting a
// frame.
engine::Routine Main_DefaultGameModeState::WaitForClear() {
    while (!isGameModeClear_.Value()) co_await engine::NextFrame{};
    engine::Debug::Log("Game Mode Clear", this);
    if (auto* event = requestPrepareGameMode_.get()) event->Raise();
}

// Finishing is put off a frame, which keeps it, and the Unregister in OnAnyExit, out of the
// event's own raise.
void Main_DefaultGameModeState::OnGameModeFinalized() { StartRoutine(FinishNextFrame()); }

engine::Routine Main_DefaultGameModeState::FinishNextFrame() {
    co_await engine::NextFrame{};
    FinishIfNot();
}

void Main_DefaultGameModeState::OnAnyExit() {
    // The Action is built anew here, so it must name the same object and method as the one
    // registered in OnAnyEnter.
    if (auto* event = gameModeFinalizedEvent_.get())
        event->Unregister(Action<>(this, &Main_DefaultGameModeState::OnGameModeFinalized));
    if (enteredParallel_ != nullptr) enteredParallel_->CheckoutExit();
    // Cleared so that a second exit without an enter between does not leave the nested state
    // twice.
    enteredParallel_ = nullptr;
}

void Main_DefaultGameModeState::SetEvents(EventSignalContainer<>* requestPrepareGameMode,
                                          EventSignalContainer<>* gameModeFinalized) {
    // Either event may be null, as each use tests it, but without a finalized event nothing in
    // this class finishes the state.
    requestPrepareGameMode_ = requestPrepareGameMode;
    gameModeFinalizedEvent_ = gameModeFinalized;
}

void Main_DefaultGameModeState::Describe(engine::TypeBuilder<Main_DefaultGameModeState>& t) {
    using engine::FieldAccess;
    using S = Main_DefaultGameModeState;
    t.Base<MonoStateComponent>()
        .Field<&S::isGameModeClear_>("_isGameModeClear", FieldAccess::Private)
        .Field<&S::requestPrepareGameMode_>("_requestPrepareGameMode", FieldAccess::Private)
        .Field<&S::gameModeFinalizedEvent_>("_gameModeFinalizedEvent", FieldAccess::Private)
        .Field<&S::parallelState_>("_parallelState", FieldAccess::Private);
}

} // namespace kestrun
