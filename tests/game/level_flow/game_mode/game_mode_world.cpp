/*
 * Builds a complete game-mode machine in code and walks it through its phases for the tests. The
 * constructor makes a host whose blackboard holds the phase flags, the attempt count and the
 * auto-start switch, wires the slot states to them, and hands slots and requests to the machine.
 * The states work together through shared flags and signals, so those must exist before a state is
 * wired. Entering is left to the caller: Reach enters when no state is current, then raises a
 * request or steps a frame until the wanted state is reached.
 */
#include "game_mode_world.h"

namespace game::test_support {

namespace {
// Each name serves as the key in the flags map and as the end of the variable's ID, so "Paused"
// gives "IsGameModePaused". A name that is not listed here makes Field, Flag and SetFlag throw,
// because they look it up with at().
const char* const kFlags[] = {"Injected", "Clear",   "Preparing", "Prepared", "Greet",      "Running",
                              "Paused",   "Stopped", "Ending",    "Ended",    "Finalizing", "Finalized"};
} // namespace

GameModeWorld::GameModeWorld() {
    engine::Application::SetPlaying(true);
    engine::SceneObject* object = engine::SceneObject::Create("GameModeHost");
    host = object->AddComponent<kestrun::StrippedActor>();
    host->SetBlackboard(object->AddComponent<kestrun::VariableBlackboard>());
    for (const char* name : kFlags) {
        flags[name] = MakeKey<kestrun::boolCVK>(std::string("IsGameMode") + name);
        // Creating each flag as false up front matters to SetFlag, which writes to an existing
        // variable and does not create one.
        host->VariableBlackboard()->SetValueOrCreateNewAndSet(*flags[name], engine::Boxed::Of(false));
    }
    host->VariableBlackboard()->SetValueOrCreateNewAndSet(*attempts, engine::Boxed::Of(0));
    // Auto-start is on by default, so a machine left in Greet moves on after a frame. A test that
    // wants to stay there has to switch it off first.
    host->VariableBlackboard()->SetValueOrCreateNewAndSet(*autoStart, engine::Boxed::Of(true));
    // The list is positional and its entries share one type, so two swapped entries would still
    // compile and would send the machine the wrong request.
    requests = {MakeSignal("RequestPrepare"), MakeSignal("RequestStart"),  MakeSignal("RequestStop"),
                MakeSignal("RequestContinue"), MakeSignal("RequestPause"), MakeSignal("RequestUnpause"),
                MakeSignal("RequestEnd"),      MakeSignal("RequestFinalize")};

    kestrun::GameModeSlots slots;
    auto* init = Slot<GameMode_InitializeState>("WaitForInjection");
    init->gameModeInjectedEvent = MakeSignal("Injected");
    init->isGameModeInjected = Field("Injected");
    init->isGameModeFinalized = Field("Finalized");
    init->isGameModePrepared = Field("Prepared");
    init->isGameModeGreet = Field("Greet");
    slots.waitForInjection = MonoField(init);
    auto* clear = Slot<GameMode_ClearState>("Clear");
    clear->isGameModeClear = Field("Clear");
    slots.clear = MonoField(clear);
    auto* prepare = Slot<GameMode_PrepareState>("Prepare");
    prepare->isGameModePreparing = Field("Preparing");
    prepare->isGameModePrepared = Field("Prepared");
    prepare->gameModePrepared = MakeSignal("Prepared");
    // The delegation is a member made before this body runs, so a test can register a party on it
    // before the machine gets to Prepare.
    prepare->delegation = prepareDelegation;
    slots.prepare = MonoField(prepare);
    auto* greet = Slot<GameMode_GreetState>("Greet");
    greet->isGameModeGreet = Field("Greet");
    // Set by hand because Field only knows the phase flags, and auto-start is not one of them.
    greet->autoStartNextTrigger.Key = autoStart;
    greet->gameModeGreet = MakeSignal("Greet");
    // Greet is given the very request the machine receives, so an automatic start takes the same
    // road as a start raised by a test.
    greet->requestStartGameMode = requests.start;
    slots.greet = MonoField(greet);
    auto* start = Slot<GameMode_StartState>("Start");
    start->sessionLevelAttemptCount.Key = attempts;
    start->isGameModeRunning = Field("Running");
    start->gameModeStarted = MakeSignal("Started");
    slots.start = MonoField(start);
    auto* running = Slot<GameMode_RunningState>("Running");
    running->gameModeEnteredRunning = MakeSignal("EnteredRunning");
    running->gameModeExitedRunning = MakeSignal("ExitedRunning");
    slots.running = MonoField(running);
    auto* paused = Slot<GameMode_PausedState>("Paused");
    paused->isGameModePaused = Field("Paused");
    paused->pausedEvent = MakeSignal("Paused");
    paused->unpausedEvent = MakeSignal("Unpaused");
    slots.paused = MonoField(paused);
    auto* stopped = Slot<GameMode_StoppedState>("Stopped");
    stopped->isGameModeRunning = Field("Running");
    stopped->isGameModeStopped = Field("Stopped");
    stopped->stoppedEvent = MakeSignal("Stopped");
    slots.stopped = MonoField(stopped);
    auto* continued = Slot<GameMode_ContinueState>("Continue");
    continued->isGameModeRunning = Field("Running");
    continued->isGameModeStopped = Field("Stopped");
    continued->continueEvent = MakeSignal("Continue");
    slots.continued = MonoField(continued);
    auto* ending = Slot<GameMode_EndingState>("Ending");
    ending->isGameModeEnding = Field("Ending");
    ending->gameModeEnding = MakeSignal("Ending");
    ending->delegation = endingDelegation;
    slots.ending = MonoField(ending);
    auto* ended = Slot<GameMode_EndedState>("Ended");
    // Ended shares the Ending flag with the state before it, because it is Ended that clears it.
    ended->isGameModeEnding = Field("Ending");
    ended->isGameModeEnded = Field("Ended");
    ended->gameModeEnded = MakeSignal("Ended");
    slots.ended = MonoField(ended);
    auto* finalizing = Slot<GameMode_FinalizingState>("Finalizing");
    finalizing->isGameModeFinalizing = Field("Finalizing");
    finalizing->delegation = finalizingDelegation;
    slots.finalizing = MonoField(finalizing);
    // This state gets eleven of the twelve flags. Ending is left out, so a finalize does not touch
    // it.
    auto* finalized = Slot<GameMode_FinalizedState>("Finalized");
    finalized->isGameModeFinalizing = Field("Finalizing");
    finalized->isGameModeFinalized = Field("Finalized");
    finalized->isGameModeEnded = Field("Ended");
    finalized->isGameModeClear = Field("Clear");
    finalized->isGameModePreparing = Field("Preparing");
    finalized->isGameModePaused = Field("Paused");
    finalized->isGameModeRunning = Field("Running");
    finalized->isGameModeStopped = Field("Stopped");
    finalized->isGameModeInjected = Field("Injected");
    finalized->isGameModePrepared = Field("Prepared");
    finalized->isGameModeGreet = Field("Greet");
    finalized->gameModeFinalized = MakeSignal("Finalized");
    slots.finalized = MonoField(finalized);

    // The machine sits on its own object, apart from the host. The host is passed in only on
    // Enter.
    fsm = engine::SceneObject::Create("GameModeMachine")->AddComponent<kestrun::GameMode_StandardRunningFSM>();
    fsm->SetSlots(slots);
    fsm->SetRequests(requests);
    fsm->IsGameModeFinalized().Key = flags["Finalized"];
    fsm->IsGameModeFinalizing().Key = flags["Finalizing"];
    // Slots, requests and the two finalize fields are all set before this call. No state is
    // current afterwards, which Current reports as "none" and Reach takes as its cue to enter.
    fsm->Initialize(nullptr);
}

BoolField GameModeWorld::Field(const std::string& flag) {
    BoolField field;
    field.Key = flags.at(flag);
    return field;
}

// Requests and phase signals share one map, so their names must differ: a second signal with the
// same name would replace the first entry, and tests would then listen to the wrong one.
Signal* GameModeWorld::MakeSignal(const std::string& name) {
    Signal* signal = Asset<Signal>();
    signal->SetName(name);
    signals[name] = signal;
    return signal;
}

// The template can be defined here because only the constructor in this file uses it. The object's
// name is what Current later returns, so the names given to Slot are the ones tests pass to Reach.
template <class S>
S* GameModeWorld::Slot(const std::string& name) {
    return engine::SceneObject::Create(name)->AddComponent<S>();
}

kestrun::StateField GameModeWorld::MonoField(kestrun::MonoStateComponent* state) {
    kestrun::StateField field;
    field.SetMonoState(state);
    return field;
}

std::string GameModeWorld::Current() const {
    kestrun::IActorState* state = fsm->StateMachine().CurrentState();
    return state == nullptr ? "none" : state->name();
}

// A missing variable reads as false, but an unknown flag name still throws from at().
bool GameModeWorld::Flag(const std::string& name) const {
    auto variable = host->VariableBlackboard()->Get(*flags.at(name), false);
    return variable != nullptr && variable->Value();
}

void GameModeWorld::SetFlag(const std::string& name, bool value) {
    host->VariableBlackboard()->Get(*flags.at(name), false)->SetValue(value);
}

int GameModeWorld::Attempts() const { return host->VariableBlackboard()->Get(*attempts, false)->Value(); }

void GameModeWorld::SetAutoStart(bool on) { host->VariableBlackboard()->Get(*autoStart, false)->SetValue(on); }

// The handler holds its own share of the counter, so the count stays valid for as long as the
// signal keeps the handler. Only raises after this call are counted.
std::shared_ptr<int> GameModeWorld::Count(Signal* signal) {
    auto count = std::make_shared<int>(0);
    signal->Register(kestrun::Action<>([count] { ++*count; }));
    return count;
}

// The walk only goes forward. From a fresh machine, Reach("Clear") enters and steps three frames,
// while Reach("Clear") from Running would stop, end and finalize and then fail. Greet is left by
// raising the start request, so the walk also works with auto-start off.
void GameModeWorld::Reach(const std::string& target) {
    if (Current() == "none") Enter();
    // The limit of 20 steps ends the walk when a state cannot move on, for example while a busy
    // delegation holds Prepare or when the target was already passed.
    for (int step = 0; step < 20 && Current() != target; ++step) {
        const std::string now = Current();
        if (now == "Clear") {
            requests.prepare->Raise();
        } else if (now == "Greet") {
            requests.start->Raise();
        } else if (now == "Running") {
            requests.stop->Raise();
        } else if (now == "Stopped") {
            requests.end->Raise();
        } else if (now == "Ended") {
            requests.finalize->Raise();
        } else {
            Frames(1);
        }
    }
    // A fatal assertion returns from this helper only. The test is marked as failed but carries on
    // after the Reach call.
    ASSERT_EQ(Current(), target);
}

} // namespace game::test_support
