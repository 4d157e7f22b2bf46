/*
 * Implements the phases of the game mode as machine states that write blackboard flags and raise
 * signals on entering, and in two cases on leaving. Short phases finish at once, while others
 * finish from a routine that waits for frames or a delegation. Greet, running, paused, stopped,
 * ended and finalized do not finish themselves, so a transition has to lead out of them. The flags
 * carry over between states: one state sets a flag that a later one clears, and the finalized
 * state resets the rest.
 */
#include "game/level_flow/game_mode/slot_states.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_registry.h"

namespace game {

using engine::FieldAccess;

// Looks the flag up in the state's blackboard at each write, so the states need no binding step of
// their own.
void GameModeSlotState::Write(BoolField& flag, bool value) {
    flag.Get(VariableBlackboard());
    flag.SetValue(value);
}

// An unset signal is skipped, which makes every signal of these states optional.
void GameModeSlotState::Raise(const engine::Ref<Signal>& signal) {
    if (Signal* s = signal.get()) s->Raise();
}

// --- wait-for-injection

void GameMode_InitializeState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    StartRoutine(Inject());
}

// Waits two frames before announcing the injection and one more before finishing. Entered in frame
// 10, it raises the event and writes the flags in frame 12 and finishes in frame 13.
engine::Routine GameMode_InitializeState::Inject() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // Here the signal goes out before the flags, unlike in the states below, so a listener called
    // during the raise still reads the earlier isGameModeInjected.
    Raise(gameModeInjectedEvent);
    // An earlier run leaves this flag true, since the finalized state sets it and does not clear
    // it.
    Write(isGameModeFinalized, false);
    Write(isGameModePrepared, false);
    Write(isGameModeGreet, false);
    Write(isGameModeInjected, true);
    co_await engine::NextFrame{};
    FinishIfNot();
}

// The strings are the names that content uses for the fields. Renaming a member leaves content
// intact, but changing a string cuts it off from what was authored.
void GameMode_InitializeState::Describe(engine::TypeBuilder<GameMode_InitializeState>& t) {
    using S = GameMode_InitializeState;
    t.Base<GameModeSlotState>()
        .Field<&S::gameModeInjectedEvent>("_gameModeInjectedEvent", FieldAccess::Private)
        .Field<&S::isGameModeInjected>("_isGameModeInjected", FieldAccess::Private)
        .Field<&S::isGameModeFinalized>("_isGameModeFinalized", FieldAccess::Private)
        .Field<&S::isGameModePrepared>("_isGameModePrepared", FieldAccess::Private)
        .Field<&S::isGameModeGreet>("_isGameModeGreet", FieldAccess::Private);
}

// --- clear

void GameMode_ClearState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    // Of these states only the finalized one resets this flag, so it stays true for the rest of
    // the run.
    Write(isGameModeClear, true);
    FinishIfNot();
}

void GameMode_ClearState::Describe(engine::TypeBuilder<GameMode_ClearState>& t) {
    t.Base<GameModeSlotState>().Field<&GameMode_ClearState::isGameModeClear>("_isGameModeClear",
                                                                             FieldAccess::Private);
}

// --- prepare

void GameMode_PrepareState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    Write(isGameModePreparing, true);
    StartRoutine(Prepare());
}

// Without a delegation there is no wait at all, so isGameModePreparing goes true and false again
// with no frame between, and code that polls it once a frame can miss it.
engine::Routine GameMode_PrepareState::Prepare() {
    if (Delegation* d = delegation.get()) {
        // Start comes before the first check, so a delegation that completes inside Start costs no
        // frame.
        d->Start();
        while (d->IsDelegating()) co_await engine::NextFrame{};
    }
    engine::Debug::Log("Game Mode Prepared!", this);
    // The flags are settled before the signal, so a listener finds preparing false and prepared
    // true.
    Write(isGameModePreparing, false);
    Write(isGameModePrepared, true);
    Raise(gameModePrepared);
    FinishIfNot();
}

void GameMode_PrepareState::Describe(engine::TypeBuilder<GameMode_PrepareState>& t) {
    using S = GameMode_PrepareState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModePreparing>("_isGameModePreparing", FieldAccess::Private)
        .Field<&S::isGameModePrepared>("_isGameModePrepared", FieldAccess::Private)
        .Field<&S::gameModePrepared>("_gameModePrepared", FieldAccess::Private)
        .Field<&S::delegation>("_delegation", FieldAccess::Private);
}

// --- greet

void GameMode_GreetState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    Write(isGameModeGreet, true);
    Raise(gameModeGreet);
    autoStartNextTrigger.Get(VariableBlackboard());
    // With the trigger off this state only waits, and the start request has to come from
    // elsewhere.
    if (autoStartNextTrigger.Value()) StartRoutine(StartNextFrame());
}

engine::Routine GameMode_GreetState::StartNextFrame() {
    // Raised directly from OnActorEnter, the request would arrive while the machine is still
    // entering greet.
    co_await engine::NextFrame{};
    Raise(requestStartGameMode);
}

void GameMode_GreetState::Describe(engine::TypeBuilder<GameMode_GreetState>& t) {
    using S = GameMode_GreetState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModeGreet>("_isGameModeGreet", FieldAccess::Private)
        .Field<&S::autoStartNextTrigger>("_autoStartNextTrigger", FieldAccess::Private)
        .Field<&S::gameModeGreet>("_gameModeGreet", FieldAccess::Private)
        .Field<&S::requestStartGameMode>("_requestStartGameMode", FieldAccess::Private);
}

// --- start

void GameMode_StartState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    sessionLevelAttemptCount.Get(VariableBlackboard());
    // Counts entries into this state: a count of 2 becomes 3. Continuing after a stop does not
    // come through here and adds no attempt. The count is written before the signal so that
    // listeners read the new number.
    sessionLevelAttemptCount.SetValue(sessionLevelAttemptCount.Value() + 1);
    Write(isGameModeRunning, true);
    Raise(gameModeStarted);
    FinishIfNot();
}

void GameMode_StartState::Describe(engine::TypeBuilder<GameMode_StartState>& t) {
    using S = GameMode_StartState;
    t.Base<GameModeSlotState>()
        .Field<&S::sessionLevelAttemptCount>("_sessionLevelAttemptCount", FieldAccess::Private)
        .Field<&S::isGameModeRunning>("_isGameModeRunning", FieldAccess::Private)
        .Field<&S::gameModeStarted>("_gameModeStarted", FieldAccess::Private);
}

// --- running

void GameMode_RunningState::OnActorEnter() {
    // isGameModeRunning is not touched here. The start and continue states set it and the stopped
    // state clears it, so it remains true while the mode is paused.
    GameModeSlotState::OnActorEnter();
    Raise(gameModeEnteredRunning);
}

void GameMode_RunningState::OnActorExit() {
    GameModeSlotState::OnActorExit();
    // Raised on every exit, whichever state comes next, so a pause raises it too and the return to
    // running raises the entered signal again.
    Raise(gameModeExitedRunning);
}

void GameMode_RunningState::Describe(engine::TypeBuilder<GameMode_RunningState>& t) {
    using S = GameMode_RunningState;
    t.Base<GameModeSlotState>()
        .Field<&S::gameModeEnteredRunning>("_gameModeEnteredRunning", FieldAccess::Private)
        .Field<&S::gameModeExitedRunning>("_gameModeExitedRunning", FieldAccess::Private);
}

// --- paused

void GameMode_PausedState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    Write(isGameModePaused, true);
    Raise(pausedEvent);
}

void GameMode_PausedState::OnActorExit() {
    GameModeSlotState::OnActorExit();
    // Cleared on exit and not in a following state, so the flag drops whichever transition is
    // taken, and it is already false when the unpaused signal goes out.
    Write(isGameModePaused, false);
    Raise(unpausedEvent);
}

void GameMode_PausedState::Describe(engine::TypeBuilder<GameMode_PausedState>& t) {
    using S = GameMode_PausedState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModePaused>("_isGameModePaused", FieldAccess::Private)
        .Field<&S::pausedEvent>("_pausedEvent", FieldAccess::Private)
        .Field<&S::unpausedEvent>("_unpausedEvent", FieldAccess::Private);
}

// --- stopped

void GameMode_StoppedState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    // Unlike a pause, a stop turns running off, and leaving this state does not undo it. The
    // continue state reverses both flags; without a continue, the finalized state clears
    // isGameModeStopped.
    Write(isGameModeRunning, false);
    Write(isGameModeStopped, true);
    Raise(stoppedEvent);
}

void GameMode_StoppedState::Describe(engine::TypeBuilder<GameMode_StoppedState>& t) {
    using S = GameMode_StoppedState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModeRunning>("_isGameModeRunning", FieldAccess::Private)
        .Field<&S::isGameModeStopped>("_isGameModeStopped", FieldAccess::Private)
        .Field<&S::stoppedEvent>("_stoppedEvent", FieldAccess::Private);
}

// --- continue

void GameMode_ContinueState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    // Reverses the two writes of the stopped state before the signal, so listeners see the mode
    // running again.
    Write(isGameModeRunning, true);
    Write(isGameModeStopped, false);
    Raise(continueEvent);
    FinishIfNot();
}

void GameMode_ContinueState::Describe(engine::TypeBuilder<GameMode_ContinueState>& t) {
    using S = GameMode_ContinueState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModeRunning>("_isGameModeRunning", FieldAccess::Private)
        .Field<&S::isGameModeStopped>("_isGameModeStopped", FieldAccess::Private)
        .Field<&S::continueEvent>("_continueEvent", FieldAccess::Private);
}

// --- ending

void GameMode_EndingState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    // isGameModeRunning is left as it is. If the mode ends without passing through the stopped
    // state, that flag stays true until the finalized state clears it.
    Write(isGameModeEnding, true);
    StartRoutine(End());
}

engine::Routine GameMode_EndingState::End() {
    Delegation* d = delegation.get();
    if (d != nullptr) d->Start();
    // Raised once the delegation has started and before it is waited for, so listeners run at the
    // beginning of the ending. In the prepare state the signal follows the completed delegation
    // instead.
    Raise(gameModeEnding);
    while (d != nullptr && d->IsDelegating()) co_await engine::NextFrame{};
    FinishIfNot();
}

void GameMode_EndingState::Describe(engine::TypeBuilder<GameMode_EndingState>& t) {
    using S = GameMode_EndingState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModeEnding>("_isGameModeEnding", FieldAccess::Private)
        .Field<&S::gameModeEnding>("_gameModeEnding", FieldAccess::Private)
        .Field<&S::delegation>("_delegation", FieldAccess::Private);
}

// --- ended

void GameMode_EndedState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    // Ended is set before ending is cleared, so at no point between the two writes are both flags
    // false.
    Write(isGameModeEnded, true);
    Write(isGameModeEnding, false);
    Raise(gameModeEnded);
}

void GameMode_EndedState::Describe(engine::TypeBuilder<GameMode_EndedState>& t) {
    using S = GameMode_EndedState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModeEnding>("_isGameModeEnding", FieldAccess::Private)
        .Field<&S::isGameModeEnded>("_isGameModeEnded", FieldAccess::Private)
        .Field<&S::gameModeEnded>("_gameModeEnded", FieldAccess::Private);
}

// --- finalizing

void GameMode_FinalizingState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    // isGameModeEnded is still true during this phase; the finalized state clears it.
    Write(isGameModeFinalizing, true);
    StartRoutine(Finalize());
}

// Always a frame after the delegation was seen completed, so never in the
// frame of entering.
engine::Routine GameMode_FinalizingState::Finalize() {
    if (Delegation* d = delegation.get()) {
        d->Start();
        while (d->IsDelegating()) co_await engine::NextFrame{};
    }
    // With no delegation, a state entered in frame 20 finishes in frame 21. A delegation seen
    // completed in frame 25 gives frame 26.
    co_await engine::NextFrame{};
    FinishIfNot();
}

void GameMode_FinalizingState::Describe(engine::TypeBuilder<GameMode_FinalizingState>& t) {
    using S = GameMode_FinalizingState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModeFinalizing>("_isGameModeFinalizing", FieldAccess::Private)
        .Field<&S::delegation>("_delegation", FieldAccess::Private);
}

// --- finalized

// The ended state has cleared ending already; the attempt count stays.
void GameMode_FinalizedState::OnActorEnter() {
    GameModeSlotState::OnActorEnter();
    // Set before the other flags drop, and kept true until the initialize state clears it at the
    // next run.
    Write(isGameModeFinalized, true);
    // The list holds pointers so that Write works on the members themselves. It includes flags
    // that this run may never have set, such as paused or stopped, so the result is the same
    // whichever route was taken. A flag added to another state needs an entry here too, or its
    // value carries over into the next run.
    for (BoolField* flag : {&isGameModeFinalizing, &isGameModeEnded, &isGameModePreparing, &isGameModeClear,
                            &isGameModePaused, &isGameModeStopped, &isGameModeRunning, &isGameModeInjected,
                            &isGameModePrepared, &isGameModeGreet})
        Write(*flag, false);
    // Raised last, so a listener that starts the next run finds the listed flags already false.
    Raise(gameModeFinalized);
}

void GameMode_FinalizedState::Describe(engine::TypeBuilder<GameMode_FinalizedState>& t) {
    using S = GameMode_FinalizedState;
    t.Base<GameModeSlotState>()
        .Field<&S::isGameModeFinalizing>("_isGameModeFinalizing", FieldAccess::Private)
        .Field<&S::isGameModeFinalized>("_isGameModeFinalized", FieldAccess::Private)
        .Field<&S::isGameModeEnded>("_isGameModeEnded", FieldAccess::Private)
        .Field<&S::isGameModeClear>("_isGameModeClear", FieldAccess::Private)
        .Field<&S::isGameModePreparing>("_isGameModePreparing", FieldAccess::Private)
        .Field<&S::isGameModePaused>("_isGameModePaused", FieldAccess::Private)
        .Field<&S::isGameModeRunning>("_isGameModeRunning", FieldAccess::Private)
        .Field<&S::isGameModeStopped>("_isGameModeStopped", FieldAccess::Private)
        .Field<&S::isGameModeInjected>("_isGameModeInjected", FieldAccess::Private)
        .Field<&S::isGameModePrepared>("_isGameModePrepared", FieldAccess::Private)
        .Field<&S::isGameModeGreet>("_isGameModeGreet", FieldAccess::Private)
        .Field<&S::gameModeFinalized>("_gameModeFinalized", FieldAccess::Private);
}

// The shared base is registered ahead of the states that name it in Describe. A new state type
// needs its own line here.
void RegisterSlotStateTypes() {
    using engine::RegisterType;
    RegisterType<GameModeSlotState>();
    RegisterType<GameMode_InitializeState>();
    RegisterType<GameMode_ClearState>();
    RegisterType<GameMode_PrepareState>();
    RegisterType<GameMode_GreetState>();
    RegisterType<GameMode_StartState>();
    RegisterType<GameMode_RunningState>();
    RegisterType<GameMode_PausedState>();
    RegisterType<GameMode_StoppedState>();
    RegisterType<GameMode_ContinueState>();
    RegisterType<GameMode_EndingState>();
    RegisterType<GameMode_EndedState>();
    RegisterType<GameMode_FinalizingState>();
    RegisterType<GameMode_FinalizedState>();
}

} // namespace game
