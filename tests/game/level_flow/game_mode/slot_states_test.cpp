// The game's slot states in the framework's game-mode machine: their
// timing, delegations, flags and attempt count.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "game_mode_world.h"

namespace game {
namespace {

using test_support::Frames;
using test_support::GameModeWorld;
using test_support::Party;

struct SlotStates : GameModeWorld, ::testing::Test {};

// Finalized is set before entering, as if left over from an earlier level. Frame 1 changes
// nothing, frame 2 raises the signal and swaps the flags while the state is still current, and
// frame 3 moves to Clear.
TEST_F(SlotStates, InjectionHappensTwoFramesInAndTheMachineClearsOnTheThird) {
    SetFlag("Finalized", true);
    auto injected = Count(signals["Injected"]);
    Enter();
    Frames(1);
    EXPECT_EQ(*injected, 0);
    EXPECT_FALSE(Flag("Injected"));
    Frames(1);
    EXPECT_EQ(*injected, 1);
    EXPECT_TRUE(Flag("Injected"));
    EXPECT_FALSE(Flag("Finalized")) << "the next level's injection clears the last one's finalized";
    EXPECT_EQ(Current(), "WaitForInjection");
    Frames(1);
    EXPECT_EQ(Current(), "Clear");
    EXPECT_TRUE(Flag("Clear"));
}

TEST_F(SlotStates, AnIdlePrepareDelegationPassesInTheFrameOfThePrepareRequest) {
    Reach("Clear");
    engine::LogCapture log;
    SetAutoStart(false);
    // No frame is stepped after the request, so Prepare is entered and left inside this one Raise.
    requests.prepare->Raise();
    EXPECT_EQ(Current(), "Greet");
    EXPECT_TRUE(Flag("Prepared"));
    EXPECT_FALSE(Flag("Preparing"));
    // The capture starts after Reach, and comparing the whole list means that exactly one info
    // message may be logged on the way through Prepare.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"Game Mode Prepared!"}));
}

TEST_F(SlotStates, ABusyPrepareDelegationHoldsPrepareUntilItsPartyFinishes) {
    Party party;
    party.delegation = prepareDelegation;
    // The party must be registered before the prepare request, since a delegation without parties
    // passes at once.
    prepareDelegation->Register(&party);
    Reach("Clear");
    SetAutoStart(false);
    requests.prepare->Raise();
    Frames(3);
    EXPECT_EQ(Current(), "Prepare");
    EXPECT_TRUE(Flag("Preparing"));
    EXPECT_FALSE(Flag("Prepared"));
    party.Finish();
    Frames(1);
    EXPECT_EQ(Current(), "Greet");
    // The party lives on the stack while the delegation asset outlives this scope, so it is taken
    // out before it is destroyed.
    prepareDelegation->Unregister(&party);
}

TEST_F(SlotStates, AutoStartRaisesTheStartRequestExactlyOneFrameAfterGreet) {
    Reach("Clear");
    auto starts = Count(requests.start);
    // Right after the request the start count is still 0, and one frame later it is 1. Raising the
    // start in the same call would hide Greet from anything that watches the current state.
    requests.prepare->Raise();
    EXPECT_EQ(Current(), "Greet");
    EXPECT_EQ(*starts, 0);
    Frames(1);
    EXPECT_EQ(*starts, 1);
    EXPECT_EQ(Current(), "Running");
}

TEST_F(SlotStates, WithoutAutoStartTheGameModeWaitsInGreet) {
    SetAutoStart(false);
    // Reach stops as soon as Greet is current and so does not raise the start request itself. Ten
    // frames are well beyond the one frame an automatic start takes.
    Reach("Greet");
    Frames(10);
    EXPECT_EQ(Current(), "Greet");
}

TEST_F(SlotStates, EveryStartAddsOneAttemptAlsoOnARestartOfTheLevel) {
    auto started = Count(signals["Started"]);
    Reach("Running");
    EXPECT_EQ(Attempts(), 1);
    EXPECT_TRUE(Flag("Running"));
    Reach("Finalized");
    // Leaving the machine and reaching Running again plays the level a second time on the same
    // host. The attempt count is not cleared by the finalize, so it goes from 1 to 2.
    fsm->CheckoutExit();
    Reach("Running");
    EXPECT_EQ(Attempts(), 2);
    EXPECT_EQ(*started, 2);
}

TEST_F(SlotStates, PauseAndContinueKeepTheirFlags) {
    Reach("Running");
    auto exitedRunning = Count(signals["ExitedRunning"]);
    requests.pause->Raise();
    EXPECT_TRUE(Flag("Paused"));
    EXPECT_EQ(*exitedRunning, 1);
    requests.unpause->Raise();
    EXPECT_FALSE(Flag("Paused"));
    requests.stop->Raise();
    EXPECT_FALSE(Flag("Running"));
    EXPECT_TRUE(Flag("Stopped"));
    requests.continued->Raise();
    EXPECT_EQ(Current(), "Running");
    EXPECT_TRUE(Flag("Running"));
    EXPECT_FALSE(Flag("Stopped"));
}

// The end request is raised by hand because Reach would use up its steps in Ending while the party
// holds it. The signal is counted at once, and the flag moves from Ending to Ended only in the
// frame after the party finishes.
TEST_F(SlotStates, EndingWaitsForItsPartiesAndEndedClearsEnding) {
    Party party;
    party.delegation = endingDelegation;
    endingDelegation->Register(&party);
    auto endingRaised = Count(signals["Ending"]);
    Reach("Stopped");
    requests.end->Raise();
    EXPECT_EQ(*endingRaised, 1);
    Frames(2);
    EXPECT_EQ(Current(), "Ending");
    EXPECT_TRUE(Flag("Ending"));
    party.Finish();
    Frames(1);
    EXPECT_EQ(Current(), "Ended");
    EXPECT_TRUE(Flag("Ended"));
    EXPECT_FALSE(Flag("Ending"));
    endingDelegation->Unregister(&party);
}

// Unlike Prepare, which an idle delegation passes within the request itself, Finalizing is still
// current when the request returns and gives way on the next frame.
TEST_F(SlotStates, FinalizingTakesAFrameEvenWithAnIdleDelegation) {
    Reach("Ended");
    requests.finalize->Raise();
    EXPECT_EQ(Current(), "Finalizing");
    EXPECT_TRUE(Flag("Finalizing"));
    Frames(1);
    EXPECT_EQ(Current(), "Finalized");
}

TEST_F(SlotStates, FinalizedSetsItsFlagThenClearsTheOthersInOrderAndLeavesEndingAndAttempts) {
    Reach("Finalizing");
    // The flags are forced to true so that each clear is a real change and can show up in the
    // journal. Finalizing is already true at this point and Finalized is still false.
    for (const char* name : {"Injected", "Clear", "Preparing", "Prepared", "Greet", "Running", "Paused", "Stopped",
                             "Ending", "Ended"})
        SetFlag(name, true);
    test_support::Journal changes;
    // The map is walked by name, but the journal follows the order of the writes, as each handler
    // adds its entry when its own flag changes. The name is copied into the handler, which runs
    // after this loop.
    for (const auto& [name, key] : flags) {
        auto variable = host->VariableBlackboard()->Get(*key, false);
        variable->onVariableValueChanged().Subscribe(kestrun::Action<bool>(
            [&changes, flag = name](bool value) { changes.push_back(flag + (value ? "=1" : "=0")); }));
    }
    Frames(1);
    ASSERT_EQ(Current(), "Finalized");
    // Finalized turns true before Finalizing turns false, so at no moment are both false. Ending
    // has no entry because the state never writes it.
    EXPECT_EQ(changes, (test_support::Journal{"Finalized=1", "Finalizing=0", "Ended=0", "Preparing=0", "Clear=0",
                                              "Paused=0", "Stopped=0", "Running=0", "Injected=0", "Prepared=0",
                                              "Greet=0"}));
    EXPECT_TRUE(Flag("Ending")) << "ended clears ending; finalized leaves it";
    EXPECT_EQ(Attempts(), 1);
}

TEST_F(SlotStates, AFinalizeDuringPrepareLetsThePrepareRoutineRunToItsEnd) {
    Party party;
    party.delegation = prepareDelegation;
    prepareDelegation->Register(&party);
    Reach("Clear");
    requests.prepare->Raise();
    requests.finalize->Raise();
    EXPECT_EQ(Current(), "Finalizing");
    Frames(1);
    EXPECT_EQ(Current(), "Finalized");
    // Finalized has cleared Prepared by now. The party's late finish lets the waiting routine set
    // it again, without moving the machine out of Finalized.
    party.Finish();
    Frames(1);
    EXPECT_TRUE(Flag("Prepared")) << "the routine outlives its state";
    EXPECT_EQ(Current(), "Finalized");
    prepareDelegation->Unregister(&party);
}

} // namespace
} // namespace game
