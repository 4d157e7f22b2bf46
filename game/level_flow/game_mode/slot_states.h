#pragma once
// The states the game fills into the framework's thirteen-slot game-mode
// machine. Each keeps its phase flags in the game-mode blackboard (resolved
// on enter, before writing), raises its phase signal, and finishes or waits
// as the machine expects of its slot:
//
//   "_waitForInjection": {"_useMono": true, "MonoState": {"ref": 29}}   // a GameMode_InitializeState
//
//   slot            state                       finishes
//   wait-injection  GameMode_InitializeState    three frames after entering
//   clear           GameMode_ClearState         at once
//   prepare         GameMode_PrepareState       once its delegation completes (same frame when idle)
//   greet           GameMode_GreetState         never (auto-start raises the start request a frame later)
//   start           GameMode_StartState         at once (attempt count + 1)
//   running         GameMode_RunningState       never
//   paused          GameMode_PausedState        never
//   stopped         GameMode_StoppedState       never
//   continue        GameMode_ContinueState      at once
//   ending          GameMode_EndingState        once its delegation completes (same frame when idle)
//   ended           GameMode_EndedState         never
//   finalizing      GameMode_FinalizingState    a frame after its delegation completes
//   finalized       GameMode_FinalizedState     never
//
// Why routines on the state's own component: they run to their end even
// when the machine has left the state (a finalize during prepare), as the
// machine's waiting slots rely on.

#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

using Signal = kestrun::EventSignalContainer<>;
using Delegation = kestrun::EventDelegationContainer<>;
using BoolField = kestrun::VarField<kestrun::boolCVK>;
using IntField = kestrun::VarField<kestrun::intCVK>;

// What every slot state shares: resolving and writing flags, raising signals.
class GameModeSlotState : public kestrun::MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<GameModeSlotState>& t) { t.Base<kestrun::MonoStateComponent>(); }

protected:
    void Write(BoolField& flag, bool value);
    static void Raise(const engine::Ref<Signal>& signal);
};

class GameMode_InitializeState : public GameModeSlotState {
public:
    engine::Ref<Signal> gameModeInjectedEvent;
    BoolField isGameModeInjected, isGameModeFinalized, isGameModePrepared, isGameModeGreet;

    static void Describe(engine::TypeBuilder<GameMode_InitializeState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Routine Inject();
};

class GameMode_ClearState : public GameModeSlotState {
public:
    BoolField isGameModeClear;

    static void Describe(engine::TypeBuilder<GameMode_ClearState>& t);

protected:
    void OnActorEnter() override;
};

class GameMode_PrepareState : public GameModeSlotState {
public:
    BoolField isGameModePreparing, isGameModePrepared;
    engine::Ref<Signal> gameModePrepared;
    engine::Ref<Delegation> delegation;

    static void Describe(engine::TypeBuilder<GameMode_PrepareState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Routine Prepare();
};

class GameMode_GreetState : public GameModeSlotState {
public:
    BoolField isGameModeGreet, autoStartNextTrigger;
    engine::Ref<Signal> gameModeGreet;
    engine::Ref<Signal> requestStartGameMode;

    static void Describe(engine::TypeBuilder<GameMode_GreetState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Routine StartNextFrame();
};

class GameMode_StartState : public GameModeSlotState {
public:
    IntField sessionLevelAttemptCount;
    BoolField isGameModeRunning;
    engine::Ref<Signal> gameModeStarted;

    static void Describe(engine::TypeBuilder<GameMode_StartState>& t);

protected:
    void OnActorEnter() override;
};

class GameMode_RunningState : public GameModeSlotState {
public:
    engine::Ref<Signal> gameModeEnteredRunning, gameModeExitedRunning;

    static void Describe(engine::TypeBuilder<GameMode_RunningState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

class GameMode_PausedState : public GameModeSlotState {
public:
    BoolField isGameModePaused;
    engine::Ref<Signal> pausedEvent, unpausedEvent;

    static void Describe(engine::TypeBuilder<GameMode_PausedState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

class GameMode_StoppedState : public GameModeSlotState {
public:
    BoolField isGameModeRunning, isGameModeStopped;
    engine::Ref<Signal> stoppedEvent;

    static void Describe(engine::TypeBuilder<GameMode_StoppedState>& t);

protected:
    void OnActorEnter() override;
};

class GameMode_ContinueState : public GameModeSlotState {
public:
    BoolField isGameModeRunning, isGameModeStopped;
    engine::Ref<Signal> continueEvent;

    static void Describe(engine::TypeBuilder<GameMode_ContinueState>& t);

protected:
    void OnActorEnter() override;
};

class GameMode_EndingState : public GameModeSlotState {
public:
    BoolField isGameModeEnding;
    engine::Ref<Signal> gameModeEnding;
    engine::Ref<Delegation> delegation;

    static void Describe(engine::TypeBuilder<GameMode_EndingState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Routine End();
};

class GameMode_EndedState : public GameModeSlotState {
public:
    BoolField isGameModeEnding, isGameModeEnded;
    engine::Ref<Signal> gameModeEnded;

    static void Describe(engine::TypeBuilder<GameMode_EndedState>& t);

protected:
    void OnActorEnter() override;
};

class GameMode_FinalizingState : public GameModeSlotState {
public:
    BoolField isGameModeFinalizing;
    engine::Ref<Delegation> delegation;

    static void Describe(engine::TypeBuilder<GameMode_FinalizingState>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Routine Finalize();
};

class GameMode_FinalizedState : public GameModeSlotState {
public:
    BoolField isGameModeFinalizing, isGameModeFinalized, isGameModeEnded, isGameModeClear, isGameModePreparing,
        isGameModePaused, isGameModeRunning, isGameModeStopped, isGameModeInjected, isGameModePrepared,
        isGameModeGreet;
    engine::Ref<Signal> gameModeFinalized;

    static void Describe(engine::TypeBuilder<GameMode_FinalizedState>& t);

protected:
    void OnActorEnter() override;
};

void RegisterSlotStateTypes();

} // namespace game
