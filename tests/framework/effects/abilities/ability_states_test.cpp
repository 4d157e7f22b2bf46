// The owner-side ability states: the starter's grace window, the master's
// mode runs, the cycle continue window and the two desire states.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ability_lab.h"
#include "framework/effects/abilities/ability_master_state.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

using test_support::AbilityLab;

// The path is resolved against the folder that SetUp hands to the resources, so this works only
// from inside a test.
GenericKey* Mode(const std::string& name) { return engine::Resources::Load<GenericKey>("modes/" + name + ".asset.json"); }

// Time counts from the state's entry. One frame is 0.125 s, inside the 0.3 s window, so index 1
// moves on to (1 + 1) % 2 = 0. Three frames are 0.375 s, past the window, so the index stays at 1.
TEST_F(AbilityLab, TheStarterAdvancesTheMoveOnlyWithinItsGraceTime) {
    MonoStateComponent* starter = State("Starter"); // 0.3 s grace, two moves
    struct Case {
        int framesBeforePress; // of 0.125 s
        int expectedIndex;
    };
    // Index 1 wraps to 0 inside the window; after it the index stays.
    for (const Case& c : {Case{1, 0}, Case{3, 1}}) {
        Set<intCVK>("moveIndex", 1);
        Set<boolCVK>("ableToAttack", false);
        // Lowered before entry so that the write after the frames is a change from false to true,
        // which the state takes as the press.
        Set<boolCVK>("nextAttack", false);
        starter->CheckoutEnter(hero);
        Frames(c.framesBeforePress);
        Set<boolCVK>("nextAttack", true);
        EXPECT_EQ(Var<intCVK>("moveIndex")->Value(), c.expectedIndex) << c.framesBeforePress;
        // Expected in both cases: a late press still shows as able to attack, and only the advance
        // depends on the window.
        EXPECT_TRUE(Var<boolCVK>("ableToAttack")->Value());
        // Leaving the state lets the next case enter it again with a fresh window.
        starter->CheckoutExit();
    }
}

// The trigger is already true when the state enters, so no change follows that could be heard. The
// state has to read the value itself at entry, and it must not count it as a press.
TEST_F(AbilityLab, TheStarterShowsAHeldTriggerAtEntryWithoutAdvancing) {
    Set<boolCVK>("nextAttack", true);
    State("Starter")->CheckoutEnter(hero);
    EXPECT_TRUE(Var<boolCVK>("ableToAttack")->Value());
    EXPECT_EQ(Var<intCVK>("moveIndex")->Value(), 0);
}

TEST_F(AbilityLab, TheMasterFinishesWithItsSubStateUnlessItMayContinue) {
    auto* master = State<AbilityMasterState>("Master");
    master->Initialize(nullptr);
    // Put creates the variable if it is missing, where Set would fail. Later changes in this test
    // can use Set because the variable exists by then.
    Put<GenericKeyCVK>("mode", Mode("melee"));
    master->CheckoutEnter(hero);
    MonoStateComponent* melee = State("MeleeMode");
    EXPECT_TRUE(melee->IsRunning());

    // Continuing: the then-current mode's sub-state is entered at once.
    Set<boolCVK>("canContinue", true);
    // Changed while melee still runs. The master reads the mode when melee finishes, so it enters
    // ranged and not melee again.
    Set<GenericKeyCVK>("mode", Mode("ranged"));
    melee->FinishIfNot();
    EXPECT_FALSE(melee->IsRunning());
    EXPECT_TRUE(State("RangedMode")->IsRunning());
    EXPECT_FALSE(master->IsFinished());

    Set<boolCVK>("canContinue", false);
    // The same finish as before, but with canContinue false it ends the master and enters nothing.
    State("RangedMode")->FinishIfNot();
    EXPECT_FALSE(State("RangedMode")->IsRunning());
    EXPECT_TRUE(master->IsFinished());
    // One line for each sub-state entered, in order. A sub-state entered twice would add a third
    // line.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"melee", "ranged"}));
}

// The event makes the master read the mode again while its sub-state is still running: melee is
// exited without having finished, and ranged takes its place.
TEST_F(AbilityLab, TheMastersEvaluationEventSwitchesToTheCurrentMode) {
    auto* master = State<AbilityMasterState>("Master");
    Put<GenericKeyCVK>("mode", Mode("melee"));
    master->CheckoutEnter(hero);
    Set<GenericKeyCVK>("mode", Mode("ranged"));
    hero->RaiseLocalEvent(engine::Resources::Load<EventSignalContainer<>>("events/Evaluate.asset.json"));
    EXPECT_FALSE(State("MeleeMode")->IsRunning());
    EXPECT_TRUE(State("RangedMode")->IsRunning());
    // Leaving the master also leaves the sub-state it holds.
    master->CheckoutExit();
    EXPECT_FALSE(State("RangedMode")->IsRunning());
}

// With canContinue true, a sub-state that finishes during its own entry leads straight to the next
// entry, which would never end. The master counts such finishes, and at 64 it logs an error and
// finishes.
TEST_F(AbilityLab, AMasterWhoseSubStateFinishesAsItEntersStopsAfterABoundedRun) {
    auto* master = State<AbilityMasterState>("Master");
    // Both values are set before entry because the whole run happens inside CheckoutEnter; no
    // frame is stepped.
    Set<boolCVK>("canContinue", true);
    Put<GenericKeyCVK>("mode", Mode("sword")); // QuickMode finishes as it enters
    master->CheckoutEnter(hero);
    EXPECT_TRUE(master->IsFinished());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Master: the sub-state finished 64 times as it was entered; the master finishes"}));
}

TEST_F(AbilityLab, AModeWithoutASetUpRunsNothingAndSaysSo) {
    Put<GenericKeyCVK>("mode", Mode("bow"));
    State("Master")->CheckoutEnter(hero);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Master: no sub-state for ability mode bow"}));
}

TEST_F(AbilityLab, TheCycleWindowAllowsOneAdvanceAndRunsOut) {
    MonoStateComponent* window = State("CycleContinue"); // 1 s, three templates
    // The window opens when this flag falls from true to false, so it has to be true first.
    Set<boolCVK>("usingAbility", true);
    window->CheckoutEnter(hero);
    Set<boolCVK>("usingAbility", false); // the window opens
    // Two changes from false to true inside one window. The first moves the index from 0 to 1 and
    // the second is ignored.
    Set<boolCVK>("desire", true);
    Set<boolCVK>("desire", false);
    Set<boolCVK>("desire", true);
    EXPECT_EQ(Var<intCVK>("cycleIndex")->Value(), 1) << "two presses, one advance";
    // Eight frames of 0.125 s make exactly 1 s, the length of the window, so the index and the
    // counter both return to 0.
    Frames(8); // 1 s
    EXPECT_EQ(Var<intCVK>("cycleIndex")->Value(), 0);
    EXPECT_EQ(Var<floatCVK>("windowTime")->Value(), 0.0f);
    // The flag is still true from the second press, so it is lowered first to make the next write
    // a press.
    Set<boolCVK>("desire", false);
    Set<boolCVK>("desire", true);
    EXPECT_EQ(Var<intCVK>("cycleIndex")->Value(), 0) << "nothing until the owner uses an ability again";
    // Using an ability and stopping opens a new window, which again allows one advance.
    Set<boolCVK>("usingAbility", true);
    Set<boolCVK>("usingAbility", false);
    Set<boolCVK>("desire", false);
    Set<boolCVK>("desire", true);
    EXPECT_EQ(Var<intCVK>("cycleIndex")->Value(), 1);
    window->CheckoutExit();
    // No frame has passed since the window opened, so this reset comes from the exit and not from
    // the time running out.
    EXPECT_EQ(Var<intCVK>("cycleIndex")->Value(), 0);
}

// With no templates there is no size to wrap by, so the press simply adds one. Starting at 4 also
// shows that entry keeps the index: had it been reset, the result would be 1.
TEST_F(AbilityLab, AnEmptyCycleListLetsAPressAddOne) {
    Put<IListSceneObjectCVK>("subMains", std::make_shared<std::vector<SceneObjectRef>>());
    MonoStateComponent* window = State("CycleContinue");
    Set<intCVK>("cycleIndex", 4);
    Set<boolCVK>("usingAbility", true);
    window->CheckoutEnter(hero);
    Set<boolCVK>("usingAbility", false);
    Set<boolCVK>("desire", true);
    EXPECT_EQ(Var<intCVK>("cycleIndex")->Value(), 5);
}

// The state finishes as it enters, but the counter keeps its 0.5 until the exit. Code that needs
// the cleared value must wait for that exit.
TEST_F(AbilityLab, TheWindowCounterIsResetWhenItsResetStateExits) {
    MonoStateComponent* reset = State("CycleReset");
    Set<floatCVK>("windowTime", 0.5f);
    reset->CheckoutEnter(hero);
    EXPECT_TRUE(reset->IsFinished());
    EXPECT_EQ(Var<floatCVK>("windowTime")->Value(), 0.5f);
    reset->CheckoutExit();
    EXPECT_EQ(Var<floatCVK>("windowTime")->Value(), 0.0f);
}

// When busy, one state leaves the flag alone and the other writes false. The flag starts out true,
// so the two outcomes can be told apart.
TEST_F(AbilityLab, DesireWhileBusyIsIgnoredByOneStateAndRefusedByTheOther) {
    struct Case {
        const char* state;
        bool busy;
        bool expected;
    };
    const Case cases[] = {
        {"Desire", false, true}, {"Desire", true, true}, // never sets false: the earlier true stays
        {"Windowed", false, true}, {"Windowed", true, false},
    };
    for (const Case& c : cases) {
        Set<boolCVK>("canAndShould", true);
        Set<boolCVK>("busy", c.busy);
        // Lowered before entry, so that the write below is a press that arrives while the state
        // listens.
        Set<boolCVK>("desire", false);
        MonoStateComponent* state = State(c.state);
        state->CheckoutEnter(hero);
        Set<boolCVK>("desire", true);
        EXPECT_EQ(Var<boolCVK>("canAndShould")->Value(), c.expected) << c.state << " busy " << c.busy;
        state->CheckoutExit();
        // Neither listens once exited.
        Set<boolCVK>("canAndShould", !c.expected);
        // The flag now holds the opposite of the expected result. For a free "Desire" it is false,
        // and a listener left behind would turn it back to true.
        Set<boolCVK>("desire", false);
        Set<boolCVK>("desire", true);
        EXPECT_EQ(Var<boolCVK>("canAndShould")->Value(), !c.expected) << c.state;
    }
}

} // namespace
} // namespace kestrun

namespace kestrun {
namespace {

TEST_F(AbilityLab, TheAbilityBranchMarksTheOwnerBusyWhileItRunsItsBranch) {
    MonoStateComponent* branch = State("Branch");
    // Initialize belongs to another interface of the same object, so a cast across reaches it. It
    // is called before the first entry.
    dynamic_cast<IInitializedSubState*>(branch)->Initialize(nullptr);
    branch->CheckoutEnter(hero);
    EXPECT_TRUE(Var<boolCVK>("busy")->Value());
    EXPECT_TRUE(State("Busy")->IsRunning()) << "set busy before the branch entered its state";
    branch->CheckoutExit();
    // The exit undoes both effects: the flag is lowered and the inner state is left.
    EXPECT_FALSE(Var<boolCVK>("busy")->Value());
    EXPECT_FALSE(State("Busy")->IsRunning());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace kestrun
