// The single sub-behaviour runners over three pooled drone templates: the
// iteration (wrap, finish, an index set by another state), the index
// selection's transitions, the selection switch, the one-main runner and
// the ability cycle's allow flag.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ability_lab.h"
#include "framework/effects/abilities/index_selection_main_behaviour_execution_state.h"
#include "framework/effects/abilities/iteration_main_behaviour_execution_state.h"
#include "framework/effects/abilities/main_behaviour_execution_state.h"
#include "framework/effects/abilities/selection_main_behaviour_execution_state.h"
#include "framework/effects/abilities/sub_behaviour_links.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {
namespace {

// Runs pooled drones one at a time under a hero through the runner states, and checks which drone
// is current, whether it runs and how it is linked to the hero. The tests steer a runner through
// variables such as subIndex, canContinue and force, or by stopping the running drone from
// outside. No test steps a frame: a runner answers inside the very call that changed a variable or
// stopped a drone, so Current must be read again after each such call.
class RunnerTest : public test_support::AbilityLab {
protected:
    static RelationKey* Relation(const std::string& name) {
        return engine::Resources::Load<RelationKey>("relations/" + name + ".asset.json");
    }
    // "Drone2" for a pooled drone 2; "none" for no main.
    static std::string Kind(IMainBehaviour* main) {
        engine::SceneObject* object = SubBehaviourLinks::SceneObjectOf(main);
        // A name without a space makes find return npos, for which substr gives the whole name.
        return object == nullptr ? "none" : object->name().substr(0, object->name().find(' '));
    }
    // Both links between the hero and this main are in place.
    bool Linked(IMainBehaviour* main) const {
        IRelationObject* relation = SubBehaviourLinks::RelationObjectOf(SubBehaviourLinks::SceneObjectOf(main));
        // Both directions must match, so a false result says only that at least one link is gone
        // or points elsewhere.
        return relation != nullptr && Related(hero, "Minion") == relation && Related(relation, "Boss") == hero;
    }
    // The object related under a key, or null (the lookup itself requires the key).
    static IRelationObject* Related(IRelationObject* from, const std::string& key) {
        return from->ContainsKey(Relation(key)) ? from->GetRelation(Relation(key)) : nullptr;
    }
    int SubIndex() const { return Var<intCVK>("subIndex")->Value(); }
    std::vector<std::string> Begins() const { return log.Texts(engine::LogLevel::Info); }
};

TEST_F(RunnerTest, AnIterationRunsEachElementWhenThePreviousStopsAndWrapsOrFinishes) {
    for (const bool finishWhenReset : {false, true}) {
        SCOPED_TRACE(finishWhenReset);
        log.Clear();
        // Both rounds share one hero and its variables, so the index is put back to the first
        // drone before each entry.
        Set<intCVK>("subIndex", 0);
        // Without this the iteration would finish at the first stop instead of moving on.
        Set<boolCVK>("canContinue", true);
        auto* iteration = State<IterationMainBehaviourExecutionState>(finishWhenReset ? "IterationOnce" : "Iteration");
        int resets = 0;
        iteration->onBeforeIndexReset.Subscribe([&](IterationMainBehaviourExecutionState*) { ++resets; });
        iteration->CheckoutEnter(hero);
        EXPECT_TRUE(Var<boolCVK>("running")->Value());
        for (const char* kind : {"Drone", "Drone2", "Drone3"}) {
            // Read afresh on each turn, because the StopIfNot below has already started the next
            // drone by the time it returns.
            IMainBehaviour* current = iteration->Current();
            ASSERT_EQ(Kind(current), kind);
            EXPECT_TRUE(current->IsRunning());
            EXPECT_TRUE(Linked(current));
            current->StopIfNot();
            EXPECT_FALSE(Linked(current)) << "its links go with its stop";
        }
        // The stops take the index from 0 to 1, to 2 and then past the three drones, so the reset
        // is announced once whether the iteration wraps or finishes.
        EXPECT_EQ(resets, 1);
        if (finishWhenReset) {
            EXPECT_TRUE(iteration->IsFinished());
            EXPECT_EQ(iteration->Current(), nullptr);
        } else {
            EXPECT_EQ(SubIndex(), 0);
            EXPECT_EQ(Kind(iteration->Current()), "Drone");
            EXPECT_FALSE(iteration->IsFinished());
        }
        iteration->CheckoutExit();
        EXPECT_FALSE(Var<boolCVK>("running")->Value());
        EXPECT_EQ(SubIndex(), 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(RunnerTest, AnIterationThatMayNotContinueFinishesAtTheFirstStop) {
    // Starting at 1 separates "left alone" from "reset to 0" in the check below. canContinue is
    // not set here, so the test relies on the lab starting it as false.
    Set<intCVK>("subIndex", 1);
    auto* iteration = State<IterationMainBehaviourExecutionState>("Iteration");
    iteration->CheckoutEnter(hero);
    iteration->Current()->StopIfNot();
    EXPECT_TRUE(iteration->IsFinished());
    EXPECT_FALSE(Var<boolCVK>("running")->Value());
    EXPECT_EQ(SubIndex(), 1);
    EXPECT_EQ(Begins(), (std::vector<std::string>{"Drone2 begins"}));
}

TEST_F(RunnerTest, AnIndexSetByAnotherStateStopsTheRunningElementUnhandled) {
    Set<boolCVK>("canContinue", true);
    auto* iteration = State<IterationMainBehaviourExecutionState>("Iteration");
    iteration->CheckoutEnter(hero);
    IMainBehaviour* first = iteration->Current();
    // The first drone is stopped inside this call. If that stop counted as a normal end, the index
    // would step on from 2 and wrap to 0, and Drone3 would not stay current.
    Set<intCVK>("subIndex", 2);
    EXPECT_FALSE(first->IsRunning());
    EXPECT_EQ(Kind(iteration->Current()), "Drone3") << "its stop was not taken as its own: no index + 1";
    EXPECT_EQ(SubIndex(), 2);
    // Linked asks for both directions at once, so the drone's side is read by itself here.
    EXPECT_EQ(Related(SubBehaviourLinks::RelationObjectOf(SubBehaviourLinks::SceneObjectOf(first)), "Boss"), hero)
        << "the replaced element keeps its link back";
    iteration->CheckoutExit();
    EXPECT_FALSE(iteration->Current() != nullptr);
}

TEST_F(RunnerTest, ElementsThatStopAsTheyBeginEndTheChainWithAnError) {
    // Each drone is stopped the moment it begins: every stop starts the next.
    Set<boolCVK>("canContinue", true);
    auto* iteration = State<IterationMainBehaviourExecutionState>("Iteration");
    // Each stop begins the next drone, which raises this event again inside the first call, and
    // wrapping over three drones would never end by itself. The null check covers a begin event
    // that finds no current drone.
    iteration->onBeginNewIndex.Subscribe([](IterationMainBehaviourExecutionState* self) {
        if (IMainBehaviour* current = self->Current()) current->StopIfNot();
    });
    iteration->CheckoutEnter(hero);
    // The whole list is compared, so the limit must be reported exactly once although the calls
    // are nested many levels deep.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "Iteration: more than 64 elements stopped as they began; the iteration stops"}));
}

TEST_F(RunnerTest, AnIndexSelectionTransitionsOnTheAllowFlagOnlyWhileItMayContinue) {
    auto* selection = State<IndexSelectionMainBehaviourExecutionState>("IndexSelection");
    int transitions = 0;
    selection->onTransition.Subscribe([&] { ++transitions; });
    Set<intCVK>("subIndex", 2);
    selection->CheckoutEnter(hero);
    IMainBehaviour* current = selection->Current();
    ASSERT_EQ(Kind(current), "Drone3");
    // The allow flag is on the drone's own blackboard, not the hero's. The variable is kept so
    // that it can still be written while the drone's state changes.
    auto allow = KeyOf<boolCVK>("allow")->Get(dynamic_cast<IActor*>(current)->VariableBlackboard());
    allow->SetValue(true); // may not continue yet
    EXPECT_TRUE(current->IsRunning());
    EXPECT_EQ(transitions, 0);
    // The transition needs both flags and comes with whichever turns true last, here the hero's.
    Set<boolCVK>("canContinue", true);
    EXPECT_EQ(transitions, 1);
    // From 2 the index steps to 3, past the last of three drones, and so back to 0. Unlike the
    // iteration, the selection does not start that drone but finishes.
    EXPECT_EQ(SubIndex(), 0) << "advanced with wrap";
    EXPECT_FALSE(current->IsRunning());
    EXPECT_TRUE(selection->IsFinished());
    EXPECT_FALSE(Linked(current));
    // Repeats the change from false to true that caused the transition, with the drone's allow
    // flag still true, so a subscription left behind would count a second one.
    Set<boolCVK>("canContinue", false);
    Set<boolCVK>("canContinue", true);
    EXPECT_EQ(transitions, 1) << "the stopped drone's flag is not followed any more";
    selection->CheckoutExit();
    selection->CheckoutEnter(hero);
    EXPECT_EQ(Kind(selection->Current()), "Drone") << "the next entry runs the new index";
}

TEST_F(RunnerTest, TheForceTriggerTransitionsAndIsResetEachTime) {
    Set<boolCVK>("canContinue", true);
    auto* selection = State<IndexSelectionMainBehaviourExecutionState>("IndexSelection");
    int transitions = 0;
    selection->onTransition.Subscribe([&] { ++transitions; });
    // The second round works only if the runner has put force back to false, so that writing true
    // is a change again. Each round advances the index by one, from 0 to 1 and then to 2.
    for (int round = 0; round < 2; ++round) {
        selection->CheckoutEnter(hero);
        IMainBehaviour* current = selection->Current();
        Set<boolCVK>("force", true);
        EXPECT_FALSE(current->IsRunning());
        EXPECT_FALSE(Var<boolCVK>("force")->Value());
        EXPECT_TRUE(selection->IsFinished());
        selection->CheckoutExit();
    }
    EXPECT_EQ(transitions, 2);
    EXPECT_EQ(SubIndex(), 2);
}

TEST_F(RunnerTest, ASelectionSwitchesToTheObjectOfANewKey) {
    using Dictionary = GenericKeySceneObjectDictionaryCVK::ValueT::element_type;
    auto dictionary = std::make_shared<Dictionary>();
    auto* sword = engine::Resources::Load<GenericKey>("modes/sword.asset.json");
    auto* bow = engine::Resources::Load<GenericKey>("modes/bow.asset.json");
    dictionary->Add(sword, Template("Drone"));
    dictionary->Add(bow, Template("Drone2"));
    Put<GenericKeySceneObjectDictionaryCVK>("weapons", dictionary);
    Put<GenericKeyCVK>("selection", sword);
    auto* selection = State<SelectionMainBehaviourExecutionState>("Selection");
    selection->CheckoutEnter(hero);
    IMainBehaviour* first = selection->Current();
    EXPECT_EQ(Kind(first), "Drone");
    // A stop caused by a new key is the runner's own and leads to the next drone. The stop made
    // from outside further down finishes the state instead.
    Set<GenericKeyCVK>("selection", bow);
    EXPECT_FALSE(first->IsRunning());
    EXPECT_FALSE(selection->IsFinished());
    EXPECT_EQ(Kind(selection->Current()), "Drone2");
    selection->Current()->StopIfNot();
    EXPECT_TRUE(selection->IsFinished());
    EXPECT_FALSE(Var<boolCVK>("running")->Value());
}

TEST_F(RunnerTest, TheOneMainRunnerFinishesWhenItsMainStopsAndStopsItAtExitOtherwise) {
    Put<SceneObjectCVK>("companion", Template("Drone2"));
    auto* single = State<MainBehaviourExecutionState>("Single");
    single->CheckoutEnter(hero);
    IMainBehaviour* companion = single->ExecutedMain();
    EXPECT_EQ(Kind(companion), "Drone2");
    EXPECT_TRUE(Linked(companion));
    // The companion is still running here, so the exit has to stop it and drop both links without
    // taking that stop as the end of its work.
    single->CheckoutExit();
    EXPECT_FALSE(companion->IsRunning());
    EXPECT_FALSE(single->IsFinished()) << "a stop at exit is the runner's own";
    EXPECT_FALSE(Linked(companion));

    // The same state is entered again, which shows that the earlier exit left nothing behind that
    // blocks a new run or a later finish.
    single->CheckoutEnter(hero);
    single->ExecutedMain()->StopIfNot();
    EXPECT_TRUE(single->IsFinished());
    EXPECT_EQ(Related(hero, "Minion"), nullptr);
    // The companion has already stopped and its link is gone, so this exit has nothing left to
    // undo and must not log an error.
    single->CheckoutExit();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(RunnerTest, TheCycleMovesOnWhenTheRunningAbilityAllowsItAndTheOwnerMayContinue) {
    auto* cycle = State<IterationMainBehaviourExecutionState>("Cycle");
    cycle->CheckoutEnter(hero);
    IMainBehaviour* first = cycle->Current();
    auto allow = KeyOf<boolCVK>("allow")->Get(dynamic_cast<IActor*>(first)->VariableBlackboard());
    // Allowing comes first and has no effect alone; the cycle moves on when the owner's flag
    // follows.
    allow->SetValue(true);
    EXPECT_TRUE(first->IsRunning()) << "the owner may not continue yet";
    Set<boolCVK>("canContinue", true);
    EXPECT_FALSE(first->IsRunning());
    EXPECT_EQ(Kind(cycle->Current()), "Drone2");
    // canContinue is still true, so this rise of the first drone's flag would move the cycle on to
    // Drone3 if it were still followed.
    allow->SetValue(false);
    allow->SetValue(true);
    EXPECT_EQ(Kind(cycle->Current()), "Drone2") << "only the running ability's flag counts";
    cycle->CheckoutExit();
    // The same rise that moved the cycle on earlier must start nothing once the state has been
    // left.
    Set<boolCVK>("canContinue", false);
    Set<boolCVK>("canContinue", true);
    EXPECT_EQ(cycle->Current(), nullptr);
}

} // namespace
} // namespace kestrun
