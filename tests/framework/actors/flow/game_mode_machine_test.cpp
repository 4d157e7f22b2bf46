// The game-mode machine driven by its requests and waiting states, and the
// event-signal and multiple-bool machines.

#include <gtest/gtest.h>

#include <map>

#include "../actors_test_support.h"
#include "../flow_test_support.h"
#include "framework/actors/flow/game_mode_branch_machines.h"
#include "framework/actors/flow/game_mode_running_fsm.h"
#include "../slot_state_double.h"

namespace kestrun {
namespace {

using test_support::Frames;
using test_support::Journal;
using test_support::MakeKey;
using test_support::MonoField;
using test_support::SlotState;
using test_support::Spawn;

// Runs the game-mode machine, two small signal and bool machines and a branch machine over slot
// states that journal their entry. In the game-mode machine a request event is latched until a
// state can use it, and waiting states move on by finishing, so a single Raise may pass through
// several states at once. Tests therefore compare both the current state and the journal, which
// also shows states that were left immediately. Machines get their slots, keys and events first,
// then Initialize, then CheckoutEnter with the host actor whose blackboard they read.
EventSignalContainer<>* Event() { return engine::DataAsset::Create<EventSignalContainer<>>(); }

struct GameModeMachineFixture : test_support::World, ::testing::Test {
    StrippedActor* host = MakeActor("Host");
    GameMode_StandardRunningFSM* fsm = Spawn<GameMode_StandardRunningFSM>("GameModeMachine");
    boolCVK* finalizingKey = MakeKey<boolCVK>("IsGameModeFinalizing");
    boolCVK* finalizedKey = MakeKey<boolCVK>("IsGameModeFinalized");
    // Filled by position with one separate event per request, so raising one cannot set off
    // another.
    GameModeRequests requests{Event(), Event(), Event(), Event(), Event(), Event(), Event(), Event()};
    std::map<std::string, SlotState*> slots;
    Journal entered;

    GameModeMachineFixture() {
        engine::RegisterType<SlotState>("SlotState");
        // Both bools are created on the host's board up front, because SetBool later expects to
        // find them there.
        Board()->SetValueOrCreateNewAndSet(*finalizingKey, engine::Boxed::Of(false));
        Board()->SetValueOrCreateNewAndSet(*finalizedKey, engine::Boxed::Of(false));
        GameModeSlots fields;
        // The waiting states of the game finish later, start and continue at once.
        fields.waitForInjection = Slot("WaitForInjection", 1);
        fields.clear = Slot("Clear");
        fields.prepare = Slot("Prepare", 1);
        fields.greet = Slot("Greet");
        fields.start = Slot("Start", 0);
        fields.running = Slot("Running");
        fields.paused = Slot("Paused");
        fields.stopped = Slot("Stopped");
        fields.continued = Slot("Continue", 0);
        fields.ending = Slot("Ending", 1);
        fields.ended = Slot("Ended");
        fields.finalizing = Slot("Finalizing", 1);
        fields.finalized = Slot("Finalized");
        // Slot has already put these names in the map; indexing a missing name would insert a null
        // pointer. The hooks publish the finalizing and finalized bools as the states are entered,
        // and the machine uses them to refuse a finalize request.
        slots["Finalizing"]->onEnter = [this] { SetBool(finalizingKey, true); };
        slots["Finalized"]->onEnter = [this] {
            SetBool(finalizingKey, false);
            SetBool(finalizedKey, true);
        };
        fsm->SetSlots(fields);
        fsm->SetRequests(requests);
        fsm->IsGameModeFinalized().Key = finalizedKey;
        fsm->IsGameModeFinalizing().Key = finalizingKey;
        fsm->Initialize(nullptr);
    }
    IVariableBlackboard* Board() { return host->VariableBlackboard(); }
    // The result of Get is used without a null check, so the key must already be on the board.
    void SetBool(boolCVK* key, bool value) { Board()->Get(*key, false)->SetValue(value); }
    // The count sets when the state finishes by itself: 0 as soon as it is entered, 1 after a
    // frame. The default of -1 means it never does, so only a request moves the machine on.
    StateField Slot(const std::string& name, int finishAfterFrames = -1) {
        SlotState* state = Spawn<SlotState>(name);
        state->finishAfterFrames = finishAfterFrames;
        state->journal = &entered;
        slots[name] = state;
        return MonoField(state);
    }
    std::string Current() {
        IActorState* state = fsm->StateMachine().CurrentState();
        return state == nullptr ? "none" : state->name();
    }
    // Enters and walks to the named state the usual way.
    void EnterAndReach(const std::string& target) {
        // Entering starts the walk from the first state. Tests that come here again must leave the
        // machine or clear its state first.
        fsm->CheckoutEnter(host);
        // Each pair is a state and the step that leaves it. Start is not listed because it
        // finishes at once, so the start request leads from Greet to Running. Reaching Greet, for
        // example, takes three steps: a frame, the prepare request, another frame. Paused and
        // Finalizing are off this road and need their own request.
        const std::vector<std::pair<std::string, std::function<void()>>> road = {
            {"WaitForInjection", [] { Frames(1); }},     {"Clear", [this] { requests.prepare->Raise(); }},
            {"Prepare", [] { Frames(1); }},              {"Greet", [this] { requests.start->Raise(); }},
            {"Running", [this] { requests.stop->Raise(); }}, {"Stopped", [this] { requests.end->Raise(); }},
            {"Ending", [] { Frames(1); }},
        };
        for (const auto& [name, step] : road) {
            if (Current() == target) return;
            // Stops the walk at the first wrong state. A fatal assertion leaves only this helper,
            // not the test that called it.
            ASSERT_EQ(Current(), name);
            step();
        }
        ASSERT_EQ(Current(), target);
    }
};

TEST_F(GameModeMachineFixture, RequestsAndWaitingStatesDriveOneLevelToFinalized) {
    EnterAndReach("Ended");
    requests.finalize->Raise();
    EXPECT_EQ(Current(), "Finalizing");
    Frames(1);
    EXPECT_EQ(Current(), "Finalized");
    EXPECT_EQ(entered, (Journal{"WaitForInjection", "Clear", "Prepare", "Greet", "Start", "Running", "Stopped",
                                "Ending", "Ended", "Finalizing", "Finalized"}));
    // Leaving the machine must also exit the state it is in, even a final one.
    fsm->CheckoutExit();
    EXPECT_FALSE(slots["Finalized"]->IsRunning());
}

TEST_F(GameModeMachineFixture, TheMachineNeverMovesOnItsOwnBetweenRequests) {
    EnterAndReach("Clear");
    Frames(5);
    EXPECT_EQ(Current(), "Clear") << "no timer: clear waits for the prepare request";
}

TEST_F(GameModeMachineFixture, AStartRequestRaisedInClearIsLatchedAndPassesGreetAtOnce) {
    EnterAndReach("Clear");
    // Clear has no use for a start request, so it is held. Prepare then finishes after one frame,
    // Greet finds the request waiting, and Start finishes at once.
    requests.start->Raise();
    EXPECT_EQ(Current(), "Clear");
    requests.prepare->Raise();
    Frames(1);
    EXPECT_EQ(Current(), "Running") << "greet -> start -> running in the evaluation that entered greet";
}

TEST_F(GameModeMachineFixture, FinalizeGoesStraightToFinalizingFromAnyState) {
    for (const std::string from : {"WaitForInjection", "Paused", "Greet", "Stopped"}) {
        // Each round starts with no current state and with finalized false. The round before ended
        // in Finalized, whose hook set that bool, and a finalize request is refused while it is
        // true.
        fsm->SetState(nullptr);
        SetBool(finalizedKey, false);
        // Paused is not on the usual road, so it is reached from Running by its own request.
        if (from == "Paused") {
            EnterAndReach("Running");
            requests.pause->Raise();
        } else {
            EnterAndReach(from);
        }
        ASSERT_EQ(Current(), from);
        requests.finalize->Raise();
        EXPECT_EQ(Current(), "Finalizing") << "from " << from;
        // This frame lets Finalizing finish. Entering Finalized also lowers the finalizing bool,
        // which the next round needs to be false.
        Frames(1);
        fsm->CheckoutExit();
    }
}

TEST_F(GameModeMachineFixture, ASecondFinalizeIsNotConsumedAndCarriesOverToTheNextEntry) {
    EnterAndReach("Running");
    requests.finalize->Raise();
    // The first request has already moved the machine to Finalizing, so this one finds nothing to
    // do and stays latched.
    requests.finalize->Raise();
    EXPECT_EQ(Current(), "Finalizing");
    Frames(1);
    EXPECT_EQ(Current(), "Finalized");
    requests.finalize->Raise();
    EXPECT_EQ(Current(), "Finalized") << "refused while finalized";
    fsm->CheckoutExit();
    // Without this the held request would still be refused on the next entry.
    SetBool(finalizedKey, false);
    entered.clear();
    fsm->CheckoutEnter(host);
    Frames(2);
    // No request is raised after the machine is entered again; the one left over takes it out of
    // WaitForInjection, so Clear is never entered.
    EXPECT_EQ(entered, (Journal{"WaitForInjection", "Finalizing", "Finalized"}))
        << "the latch left set survives leaving the machine";
}

TEST_F(GameModeMachineFixture, ContinueBeatsEndAndTheEndLatchWaitsForTheNextStop) {
    EnterAndReach("Running");
    // Running uses neither request, so both are held until the machine stops.
    requests.continued->Raise();
    requests.end->Raise();
    EXPECT_EQ(Current(), "Running");
    requests.stop->Raise();
    EXPECT_EQ(Current(), "Running") << "stopped -> continue -> running at once";
    EXPECT_EQ(Journal(entered.end() - 3, entered.end()), (Journal{"Stopped", "Continue", "Running"}));
    // The first stop used up the continue request but not the end request. This time only end is
    // waiting, so Stopped leads to Ending.
    requests.stop->Raise();
    EXPECT_EQ(Current(), "Ending");
}

TEST_F(GameModeMachineFixture, PauseRaisedInGreetAppliesOnEnteringRunningAndUnpauseWaitsForAPause) {
    EnterAndReach("Greet");
    requests.pause->Raise();
    // Start passes through to Running, where the pause held since Greet applies at once.
    requests.start->Raise();
    EXPECT_EQ(Current(), "Paused");
    requests.unpause->Raise();
    EXPECT_EQ(Current(), "Running");
    // Nothing is paused, so this request is held. The next pause does enter Paused, as the journal
    // shows, and is undone in the same evaluation.
    requests.unpause->Raise();
    EXPECT_EQ(Current(), "Running");
    requests.pause->Raise();
    EXPECT_EQ(Current(), "Running") << "the latched unpause takes it back at once";
    EXPECT_EQ(Journal(entered.end() - 2, entered.end()), (Journal{"Paused", "Running"}));
}

TEST_F(GameModeMachineFixture, RequestsRaisedBeforeTheMachineIsEnteredAreNotLatched) {
    // The machine does not take requests before it is entered. Reaching Clear raises no prepare of
    // its own, so a kept one would have moved the machine on to Prepare.
    requests.prepare->Raise();
    EnterAndReach("Clear");
    Frames(1);
    EXPECT_EQ(Current(), "Clear");
}

// --- EventSignalFSM and MultipleBooleanFSM

struct SmallMachineFixture : test_support::World, ::testing::Test {
    StrippedActor* host = MakeActor("Host");
    Journal entered;
    // The slot type must be registered before a test spawns one.
    SmallMachineFixture() { engine::RegisterType<SlotState>("SlotState"); }
    StateField Slot(const std::string& name) {
        SlotState* state = Spawn<SlotState>(name);
        state->journal = &entered;
        return MonoField(state);
    }
    // Takes the common base, so the signal, bool and branch machines can all be asked the same
    // way.
    static std::string Current(StateMachineComponent* machine) {
        IActorState* state = machine->StateMachine().CurrentState();
        return state == nullptr ? "none" : state->name();
    }
};

TEST_F(SmallMachineFixture, EventSignalFSMEntersThePairedStatesInPairOrder) {
    auto* machine = Spawn<EventSignalFSM>("Signals");
    EventSignalContainer<>* a = Event();
    EventSignalContainer<>* b = Event();
    machine->EmptyState() = Slot("Empty");
    machine->SignalStateFields().push_back({a, Slot("S1")});
    machine->SignalStateFields().push_back({b, Slot("S2")});
    machine->Initialize(nullptr);
    machine->CheckoutEnter(host);
    // Raised in the reverse of the pair order. S1 is still entered before S2, so the order of the
    // list counts, not that of the raises, and neither request is lost.
    b->Raise();
    a->Raise();
    Frames(1);
    EXPECT_EQ(Current(machine), "S2");
    EXPECT_EQ(entered, (Journal{"Empty", "S1", "S2"}));
    // S2 is already current, so the journal keeps its three entries: the state is not entered
    // again.
    b->Raise();
    Frames(1);
    EXPECT_EQ(entered.size(), 3u) << "a request for the current state is used up without a change";
    a->Raise();
    a->Raise();
    Frames(2);
    EXPECT_EQ(Current(machine), "S1");
    machine->CheckoutExit();
    engine::Object::DestroyImmediate(machine->sceneObject());
    // The machine has been left and destroyed, and this raise must not reach it.
    a->Raise();
}

TEST_F(SmallMachineFixture, MultipleBooleanFSMEntersTheFirstTrueBool) {
    auto* machine = Spawn<MultipleBooleanFSM>("Bools");
    boolCVK* b1 = MakeKey<boolCVK>("B1");
    boolCVK* b2 = MakeKey<boolCVK>("B2");
    IVariableBlackboard* board = host->VariableBlackboard();
    // Both bools are true from the start, so only the order of the list can decide, and First
    // wins.
    board->SetValueOrCreateNewAndSet(*b1, engine::Boxed::Of(true));
    board->SetValueOrCreateNewAndSet(*b2, engine::Boxed::Of(true));
    machine->EmptyState() = Slot("Empty");
    BooleanStateField first{{}, Slot("First")};
    first.BoolVariable.Key = b1;
    BooleanStateField second{{}, Slot("Second")};
    second.BoolVariable.Key = b2;
    machine->BoolStateFields() = {first, second};
    // Opened before Initialize so that it catches everything the machine logs while it is
    // initialized and entered.
    engine::LogCapture log;
    machine->Initialize(nullptr);
    machine->CheckoutEnter(host);
    EXPECT_TRUE(log.Contains("Initialize with data"));
    EXPECT_TRUE(log.Contains("Variable : True"));
    Frames(2);
    EXPECT_EQ(Current(machine), "First");
    // Second has been true all along; it is chosen only now that no earlier entry is true.
    board->Get(*b1, false)->SetValue(false);
    Frames(1);
    EXPECT_EQ(Current(machine), "Second");
    board->Get(*b2, false)->SetValue(false);
    Frames(1);
    // With no bool true the machine does not fall back to Empty, which serves only as the state on
    // entry.
    EXPECT_EQ(Current(machine), "Second") << "no true bool: it stays";
    EXPECT_EQ(entered, (Journal{"Empty", "First", "Second"}));
}

} // namespace
} // namespace kestrun

namespace kestrun {
namespace {

TEST_F(SmallMachineFixture, TheRunningBranchFollowsTheRunningAndEndingBools) {
    boolCVK* running = MakeKey<boolCVK>("IsGameModeRunning");
    boolCVK* ending = MakeKey<boolCVK>("IsGameModeEnding");
    IVariableBlackboard* board = host->VariableBlackboard();
    board->SetValueOrCreateNewAndSet(*running, engine::Boxed::Of(false));
    board->SetValueOrCreateNewAndSet(*ending, engine::Boxed::Of(false));
    auto* branch = Spawn<GameModeRunningBranchStateMachine>("Branch");
    branch->SetKeys(running, ending);
    auto slot = [this](const std::string& name) {
        auto* state = Spawn<SlotState>(name);
        state->journal = &entered;
        return state;
    };
    GameModeRunningBranchStateInfo& info = branch->StateInfo();
    info.InitialState = slot("Initial");
    info.RunningState = slot("Playing");
    info.EndingState = slot("Closing");
    // The record travels through its serialized twins.
    branch->OnBeforeSerialize();
    // The copy is kept for comparison and the live record is then wiped, so the check below can
    // pass only if deserializing restored it.
    const GameModeRunningBranchStateInfo written = info;
    info = {};
    branch->OnAfterDeserialize();
    ASSERT_EQ(info.RunningState.get(), written.RunningState.get());
    // The runnable has its own initial state. It is set from the restored record, and before
    // Initialize.
    branch->Runnable().Data().InitialState = info.InitialState;
    branch->Initialize(nullptr);
    branch->CheckoutEnter(host);
    Frames(1);
    // Both bools are false, so no branch applies and the machine stays where it began.
    EXPECT_EQ(Current(branch), "Initial");
    board->Get(*running, false)->SetValue(true);
    Frames(1);
    EXPECT_EQ(Current(branch), "Playing");
    // Both bools change before the next frame, so the machine sees them together and goes straight
    // from Playing to Closing.
    board->Get(*ending, false)->SetValue(true);
    board->Get(*running, false)->SetValue(false);
    Frames(1);
    EXPECT_EQ(Current(branch), "Closing");
    board->Get(*ending, false)->SetValue(false);
    board->Get(*running, false)->SetValue(true);
    Frames(1);
    // Running leads back from Closing to Playing without passing through Initial again.
    EXPECT_EQ(entered, (Journal{"Initial", "Playing", "Closing", "Playing"}));
}

} // namespace
} // namespace kestrun
