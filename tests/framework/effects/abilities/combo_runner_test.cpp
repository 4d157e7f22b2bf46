// The combo runner over three pooled ability templates: its phases (the
// trigger before and after the transition window, the wrap, an ability
// that finishes by itself, the exit) and the flags every start resets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ability_lab.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/effects/abilities/ability_execution_state.h"
#include "framework/foundation/events/action.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

// Each test drives the runner through the owner's variables and the running ability's own events,
// then compares the journal, which keeps starts, windows and cuts in the order they happened.
class ComboTest : public test_support::AbilityLab {
protected:
    void SetUp() override {
        // The hero has to be loaded first, since State looks among its children.
        AbilityLab::SetUp();
        combo = State<AbilityExecutionState>("Combo");
        combo->onStartNewAbility.Subscribe([this](engine::SceneObject* o) { journal.push_back("start " + Name(o)); });
        // Raised when the runner cuts an ability short. One that finishes by itself leaves no
        // "cut" line, as a test below shows.
        combo->onFinishAbility.Subscribe([this](engine::SceneObject* o) { journal.push_back("cut " + Name(o)); });
        combo->onCanTransitionNextMoveRaised.Subscribe([this] { journal.push_back("window"); });
    }
    // Cuts a pooled name at its first space, so "Jab [Pooled_" and what follows becomes "Jab". A
    // name without a space is kept whole, since find then returns npos.
    static std::string Name(const engine::SceneObject* object) {
        if (object == nullptr) return "none";
        return object->name().substr(0, object->name().find(' '));
    }
    // Changes as soon as the runner switches and is null when nothing runs. Tests therefore keep
    // the old pointer before they raise an event.
    Actor* Ability() const { return combo->CurrentAbility(); }
    // The running ability raises one of its two events, naming itself.
    static void Raise(Actor* ability, const std::string& eventKey) {
        // Looked up on the ability's blackboard and not the owner's, so the raise reaches the
        // listeners of this one instance.
        auto event = KeyOf<ActorEventCVK>(eventKey)->Get(ability->VariableBlackboard());
        ASSERT_NE(event, nullptr);
        event->Value()->Raise(ability);
    }
    bool Flag(const std::string& id) const { return Var<boolCVK>(id)->Value(); }
    int Index() const { return Var<intCVK>("index")->Value(); }

    AbilityExecutionState* combo = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ComboTest, EnteringRunsTheTemplateAtTheIndexAsAPooledChildOfTheOwner) {
    // The list is Jab, Cross, Hook, so index 1 is Cross. Both flags are set to true first so that
    // the reset at the start can be seen.
    Set<intCVK>("index", 1);
    Set<boolCVK>("trigger", true);
    Set<boolCVK>("canReceive", true);
    combo->CheckoutEnter(hero);
    Actor* ability = Ability();
    ASSERT_NE(ability, nullptr);
    EXPECT_TRUE(IsInstanceOf(ability->sceneObject(), "Cross"));
    EXPECT_EQ(ability->transform()->parent(), hero->transform());
    EXPECT_TRUE(ability->IsRunning());
    auto executor = KeyOf<ActorCVK>("executor")->Get(ability->VariableBlackboard());
    EXPECT_EQ(executor->Value().get(), hero);
    EXPECT_FALSE(Flag("trigger")) << "every start resets the do-next trigger";
    EXPECT_FALSE(Flag("canReceive"));
    // The start closed the input; this event from the ability opens it again.
    Raise(ability, "canQueue");
    EXPECT_TRUE(Flag("canReceive"));
    EXPECT_EQ(journal, (std::vector<std::string>{"start Cross"}));
    EXPECT_TRUE(Flag("executing")) << "the runner never raises or clears it while abilities run";
}

TEST_F(ComboTest, ATriggerSetBeforeTheWindowSwitchesOnlyWhenTheWindowOpens) {
    combo->CheckoutEnter(hero);
    Actor* jab = Ability();
    Set<boolCVK>("trigger", true);
    EXPECT_EQ(Ability(), jab) << "nothing happens before the window";
    // The switch happens inside this call: the window is announced, Jab is cut, the index goes
    // from 0 to 1 and Cross starts.
    Raise(jab, "canTransition");
    EXPECT_FALSE(jab->IsRunning());
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(IsInstanceOf(Ability()->sceneObject(), "Cross"));
    EXPECT_EQ(journal, (std::vector<std::string>{"start Jab", "window", "cut Jab", "start Cross"}));
}

TEST_F(ComboTest, AWindowWithoutTheTriggerWaitsAndTheTriggerThenSwitchesAtOnce) {
    combo->CheckoutEnter(hero);
    Actor* jab = Ability();
    Raise(jab, "canTransition");
    EXPECT_EQ(Ability(), jab);
    // The window is already open, so this write itself makes the switch.
    Set<boolCVK>("trigger", true);
    EXPECT_TRUE(IsInstanceOf(Ability()->sceneObject(), "Cross"));
    // The runner listens to the same variable that it resets. Its own write must not count as a
    // press, or Hook would start right after Cross.
    EXPECT_FALSE(Flag("trigger")) << "reset by the new start, without starting a third";
    EXPECT_EQ(journal, (std::vector<std::string>{"start Jab", "window", "cut Jab", "start Cross"}));
    Set<boolCVK>("trigger", true);
    EXPECT_TRUE(IsInstanceOf(Ability()->sceneObject(), "Cross")) << "the trigger is heard only after a window";
}

TEST_F(ComboTest, TheThirdTemplateWrapsToTheFirst) {
    // Hook is the last of three, so the next index is (2 + 1) % 3 = 0.
    Set<intCVK>("index", 2);
    combo->CheckoutEnter(hero);
    Actor* hook = Ability();
    Set<boolCVK>("trigger", true);
    Raise(hook, "canTransition");
    EXPECT_FALSE(hook->IsRunning());
    EXPECT_EQ(Index(), 0);
    EXPECT_TRUE(IsInstanceOf(Ability()->sceneObject(), "Jab"));
    EXPECT_EQ(journal, (std::vector<std::string>{"start Hook", "window", "cut Hook", "start Jab"}));
}

TEST_F(ComboTest, AnAbilityThatFinishesByItselfEndsTheComboWhereItIs) {
    Set<intCVK>("index", 1);
    combo->CheckoutEnter(hero);
    Actor* cross = Ability();
    Raise(cross, "canTransition"); // the window passes unused
    // The ability reports its end through its own variable. The runner then drops it, clears
    // "executing" and leaves the index at 1 although the window was open.
    KeyOf<boolCVK>("finished")->Get(cross->VariableBlackboard())->SetValue(true);
    EXPECT_EQ(Ability(), nullptr);
    EXPECT_FALSE(Flag("executing"));
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(combo->IsRunning()) << "idle until its machine exits it";
    // A late press after the ability ended starts nothing (and cuts nothing).
    Set<boolCVK>("trigger", true);
    EXPECT_EQ(Ability(), nullptr);
    EXPECT_EQ(Index(), 1);
    combo->CheckoutExit();
    // No "cut Cross" here, because the ability ended by itself and the exit found nothing left to
    // cut.
    EXPECT_EQ(journal, (std::vector<std::string>{"start Cross", "window"}));
    EXPECT_TRUE(Flag("canReceive"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ComboTest, ExitCutsTheRunningAbilityShortAndOpensTheInput) {
    combo->CheckoutEnter(hero);
    Actor* jab = Ability();
    Raise(jab, "canTransition");
    // The exit cuts the ability and makes the input available again, so the owner is not left
    // unable to queue the next press.
    combo->CheckoutExit();
    EXPECT_FALSE(jab->IsRunning());
    EXPECT_TRUE(Flag("canReceive"));
    EXPECT_EQ(journal, (std::vector<std::string>{"start Jab", "window", "cut Jab"}));
    // The window was open at the exit, so a trigger listener left behind would start Cross here
    // and lengthen the journal.
    Set<boolCVK>("trigger", true);
    EXPECT_EQ(journal.size(), 3u) << "the trigger listener went with the exit";
}

TEST_F(ComboTest, ACutAbilityAndAnotherOwnersAbilityReachNoRunner) {
    combo->CheckoutEnter(hero);
    Actor* jab = Ability();
    Set<boolCVK>("trigger", true);
    Raise(jab, "canTransition");
    Actor* cross = Ability();
    // Each instance has its own events: the cut jab's window is nobody's now.
    Set<boolCVK>("trigger", true);
    // The trigger is set, so if the runner still followed Jab's event it would cut Cross and move
    // on to index 2.
    Raise(jab, "canTransition");
    EXPECT_EQ(Ability(), cross);
    EXPECT_EQ(Index(), 1);
}

// The runner's handler leaves a cut ability's window at once; when someone
// else listens too, the raise walks a copy and the handler leaves at the next
// window instead. Either way the window ends up without it.
TEST_F(ComboTest, ACutAbilitysWindowKeepsNoHandlerOfTheRunner) {
    for (bool otherListener : {false, true}) {
        SCOPED_TRACE(otherListener ? "with another listener" : "alone");
        // The first pass ends at index 2, so the second has to be put back to the start.
        Set<intCVK>("index", 0);
        combo->CheckoutEnter(hero);
        Actor* jab = Ability();
        // Taken before the cut, so that the handlers on Jab's window can still be counted
        // afterwards.
        const auto window = KeyOf<ActorEventCVK>("canTransition")->Get(jab->VariableBlackboard())->Value();
        int heard = 0;
        // Kept in a variable because the same action is needed again to unregister it.
        const Action<Actor*> other([&heard](Actor*) { ++heard; });
        if (otherListener) window->Register(other);
        const size_t others = otherListener ? 1 : 0;
        Set<boolCVK>("trigger", true);
        Raise(jab, "canTransition");
        Actor* cross = Ability();
        ASSERT_NE(cross, jab);
        // Alone the count is 0 + 0. With the other listener it is 1 + 1: that listener and the
        // runner's handler, which has not left yet.
        EXPECT_EQ(window->signal()->onRaised.Count(), others + others) << "left only while walked with another";
        Set<boolCVK>("trigger", true);
        Raise(cross, "canTransition");
        // Cross's window clears out what was left on Jab's, so the other listener alone remains,
        // if there is one.
        EXPECT_EQ(window->signal()->onRaised.Count(), others);
        // Jab's window was raised once. The raise on Cross goes to a different event and is not
        // heard here.
        EXPECT_EQ(heard, otherListener ? 1 : 0);
        EXPECT_EQ(Index(), 2);
        if (otherListener) window->Unregister(other);
        combo->CheckoutExit();
    }
}

TEST_F(ComboTest, AnIndexOutsideTheListIsAContentErrorAndRunsNothing) {
    // Valid indices are 0 to 2, so 3 is the first one outside. The runner does not wrap it but
    // logs an error.
    Set<intCVK>("index", 3);
    combo->CheckoutEnter(hero);
    EXPECT_EQ(Ability(), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Combo: ability index 3 is outside the template list of 3"}));
    // An exit with nothing running must not report a cut, so the journal stays empty.
    combo->CheckoutExit();
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace kestrun
