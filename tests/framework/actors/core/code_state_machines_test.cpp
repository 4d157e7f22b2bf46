// The light, generic and director machines driven by code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/machines/generic_state_machine.h"
#include "framework/actors/core/machines/light_state_machine.h"
#include "framework/actors/core/machines/simple_state_director.h"

namespace kestrun {
namespace {

using Journal = std::vector<std::string>;
// The proposal that means no change. The machine receives it as its first constructor argument, so
// it must not be used as the ID of a state.
constexpr int kStay = -1;

// The journal is passed as the owner, so states of one machine write to the same list. An entry
// joins ID and event: state 1 being entered gives "1:enter".
struct Light : LightState<int, Journal*> {
    int proposal = kStay;
    Light(int id, Journal* journal) : LightState<int, Journal*>(id, journal) {}
    void Note(const char* what) { Owner()->push_back(std::to_string(UniqueID()) + what); }
    void OnMachineStart() override { Note(":start"); }
    void OnMachineStop() override { Note(":stop"); }
    void OnEnter() override { Note(":enter"); }
    void OnExit() override { Note(":exit"); }
    int EvaluateTransition() override { return proposal; }
};

struct Switch : LightAnyStateSwitch<int> {
    int proposal = kStay;
    // Shows that the machine got as far as this switch, which its proposal alone cannot show when
    // it is kStay.
    bool asked = false;
    int EvaluateTransition() override {
        asked = true;
        return proposal;
    }
};

struct LightFixture : ::testing::Test {
    Journal journal;
    Light one{1, &journal}, two{2, &journal}, three{3, &journal};
    Switch first, second;
    // Declared after the states and switches because it is given their addresses. The first switch
    // in the braces is asked before the second, and state 1 is the starting state.
    LightStateMachine<int> machine{kStay, &one, {&first, &second}, {&one, &two, &three}};
    std::vector<std::pair<int, int>> changed;
    void SetUp() override {
        machine.onStateChanged = [this](int from, int to) { changed.emplace_back(from, to); };
    }
};

// In the first round state 1 proposes 2 and the second switch proposes 3, and the machine goes to
// 3. In the next round both switches stay, so state 3 is heard and its proposal of 2 wins.
TEST_F(LightFixture, SwitchProposalBeatsTheStatesAndStayLetsTheNextSwitchSpeak) {
    machine.Update(); // starts the machine first
    one.proposal = 2;
    second.proposal = 3;
    machine.Update();
    EXPECT_EQ(machine.CurrentStateID(), 3);
    second.proposal = kStay;
    three.proposal = 2;
    machine.Update();
    EXPECT_TRUE(first.asked && second.asked);
    EXPECT_EQ(machine.CurrentStateID(), 2);
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{1, 3}, {3, 2}}));
}

// The machine is in state 2 when it stops, yet the journal has no "2:exit". Stop and start notices
// go to all three states, and then state 1 is entered, so cleanup that must happen on a stop
// belongs in OnMachineStop().
TEST_F(LightFixture, StopThenStartEntersTheStartingStateWithoutExitingTheCurrent) {
    machine.Start();
    one.proposal = 2;
    machine.Update();
    journal.clear();
    machine.Stop();
    machine.Start();
    EXPECT_EQ(journal, (Journal{"1:stop", "2:stop", "3:stop", "1:start", "2:start", "3:start", "1:enter"}));
    EXPECT_EQ(machine.CurrentStateID(), 1);
}

TEST_F(LightFixture, UnknownProposalIsLoggedAndChangesNothing) {
    machine.Start();
    // No state has ID 9. The machine logs one error and keeps its current state instead of leaving
    // it first.
    one.proposal = 9;
    engine::LogCapture log;
    machine.Update();
    EXPECT_EQ(machine.CurrentStateID(), 1);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring("Unrecognized id = 9 by kestrun::"));
}

struct Door {
    bool pushed = false;
};

// The journal is a member here because the machine's owner is the Door, which the transition
// condition reads.
struct Noting : State<Door*> {
    Journal* journal;
    Noting(StateMachine<Door*>* m, const std::string& name, Journal* j) : State<Door*>(m, name), journal(j) {}
    void OnEnter() override { journal->push_back(Name() + ":enter"); }
    void OnExit() override { journal->push_back(Name() + ":exit"); }
};

TEST(GenericStateMachine, OneChangePerUpdateAndNothingBeforeInitialize) {
    Door door;
    Journal journal;
    StateMachine<Door*> machine(&door);
    Noting closed(&machine, "Closed", &journal), open(&machine, "Open", &journal), gone(&machine, "Gone", &journal);
    Transition<Door*> opening(&closed, &open, [](StateMachine<Door*>* m) { return m->Owner()->pushed; });
    // Has no condition, so it fires in the first Update() that finds Open as the current state.
    Transition<Door*> leaving(&open, &gone);
    machine.AddTransition(&opening);
    machine.AddTransition(&leaving);
    machine.Start(&closed);
    door.pushed = true;
    // The condition is already true, but neither this Update() nor the EnterState() after it has
    // an effect before Initialize(). Start() alone only sets the current state.
    machine.Update();
    machine.EnterState(&gone);
    EXPECT_EQ(machine.CurrentState(), &closed) << "started but not initialised";
    machine.Initialize();
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), &open);
    // Takes a second Update() although the way out of Open is unconditional: one update makes one
    // change, so Open is current for a whole round.
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), &gone);
    machine.Update(); // no transitions out: stays
    EXPECT_EQ(journal, (Journal{"Closed:enter", "Closed:exit", "Open:enter", "Open:exit", "Gone:enter"}));
    // The door is still pushed, so with this transition in place the last Update() would move the
    // machine from Closed to Open again.
    machine.RemoveTransition(&opening);
    machine.EnterState(&closed);
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), &closed);
}

// Holds no journal: the director passes its owner to each callback, so the same two states can be
// given to a second Start().
struct Mode : SimpleState<Journal*> {
    std::string name;
    explicit Mode(std::string n) : name(std::move(n)) {}
    void OnEnter(Journal* j) override { j->push_back(name + ":enter"); }
    void OnExit(Journal* j) override { j->push_back(name + ":exit"); }
    void OnPause(Journal* j) override { j->push_back(name + ":pause"); }
    void OnUnpause(Journal* j) override { j->push_back(name + ":unpause"); }
};

TEST(SimpleStateDirectorTest, ChangesPausesAndMisuse) {
    Journal journal;
    Mode menu("Menu"), play("Play");
    SimpleStateDirector<int, Journal*> director;
    director.Start(&journal, 0, {{0, &menu}, {1, &play}});
    // Start() has already entered Menu, and EnterState() on the current state exits and enters it
    // once more. The IfNotEntered form skips that, so the next journal entries come from the
    // change to Play.
    director.EnterState(0);
    director.EnterStateIfNotEntered(0);
    director.EnterStateIfNotEntered(1);
    EXPECT_EQ(director.Current(), 1);
    EXPECT_EQ(journal, (Journal{"Menu:enter", "Menu:exit", "Menu:enter", "Menu:exit", "Play:enter"}));
    engine::LogCapture log;
    // The pause outlives Finish() and the next Start(), so the Pause() after the restart is the
    // refused one. One Unpause() clears it, the second is refused, and so is the second Finish().
    director.Pause();
    director.Finish();
    director.Start(&journal, 0, {{0, &menu}, {1, &play}});
    director.Pause(); // still paused from before the finish
    director.Unpause();
    director.Unpause();
    director.Finish();
    director.Finish();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"YOU TRIED PAUSING STATE DIRECTOR THAT WAS ALREADY PAUSED",
                                        "YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT PAUSED",
                                        "TIRED STOPPING STATEDIRECTOR THAT WAS NOT RUNNING!"}));
    // The restart began at Menu, so the first of the two last Finish() calls exits Menu. The
    // refused one adds no entry.
    EXPECT_EQ(journal.back(), "Menu:exit");
}

} // namespace
} // namespace kestrun
