// The layer runners over a list of templates and scene objects: begin on
// entry, follow adds, removes, replacements and clears, self-removal on
// finish, the before-begin operation, and the stops at exit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ability_lab.h"
#include "framework/effects/abilities/layer_execution_states.h"
#include "framework/effects/abilities/sub_behaviour_links.h"
#include "framework/fields/relations/relation_key.h"
#include "framework/variables/collections/collection_key_classes.h"

namespace kestrun {
namespace {

// The tests edit the list and watch what the layer does with it. List entries are templates or
// live objects, and RunningObjectOf leads from an entry to the object that runs for it.
class LayerTest : public test_support::AbilityLab {
protected:
    using List = LayerExecutionState::List;

    void SetUp() override {
        AbilityLab::SetUp();
        list = std::make_shared<List>();
        // The hero's variable and the fixture share one list, so edits made through the member
        // reach the layer.
        Put<SignalingListSceneObjectCVK>("layer", list);
    }
    LayerExecutionState* Layer(const std::string& name) const { return State<LayerExecutionState>(name); }
    static IMainBehaviour* MainOf(engine::SceneObject* object) {
        return object == nullptr ? nullptr : object->GetComponent<IMainBehaviour>();
    }
    static IActorState* StateOf(engine::SceneObject* object) {
        return object == nullptr ? nullptr : object->GetComponent<IActorState>();
    }
    // True only when both halves of the link exist: the hero has a Minion entry and the object's
    // Boss entry leads back to this hero. An object without a relation object counts as not
    // linked.
    bool LinkedTo(engine::SceneObject* object) const {
        auto* minion = engine::Resources::Load<RelationKey>("relations/Minion.asset.json");
        auto* boss = engine::Resources::Load<RelationKey>("relations/Boss.asset.json");
        IRelationObject* relation = SubBehaviourLinks::RelationObjectOf(object);
        return relation != nullptr && hero->ContainsKey(minion) && relation->ContainsKey(boss) &&
               relation->GetRelation(boss) == hero;
    }
    std::vector<std::string> Infos() const { return log.Texts(engine::LogLevel::Info); }

    std::shared_ptr<List> list;
};

TEST_F(LayerTest, TheMixedLayerRunsEachObjectByItsKindAndFollowsTheList) {
    engine::SceneObject* spell = Template("Spell");
    engine::SceneObject* drone = Template("Drone");
    list->Add(spell);
    list->Add(drone);
    LayerExecutionState* layer = Layer("Layer");
    layer->CheckoutEnter(hero);
    // Kept in locals because the layer forgets the pair once the entry is removed, while the
    // checks below still need the instances.
    engine::SceneObject* spellInstance = layer->RunningObjectOf(spell);
    engine::SceneObject* droneInstance = layer->RunningObjectOf(drone);
    ASSERT_NE(spellInstance, nullptr);
    EXPECT_TRUE(IsInstanceOf(spellInstance, "Spell"));
    EXPECT_TRUE(StateOf(spellInstance)->IsRunning());
    EXPECT_TRUE(MainOf(droneInstance)->IsRunning());
    EXPECT_TRUE(LinkedTo(droneInstance));
    // "before begin" appears for the drone alone: the operation runs ahead of a main and not ahead
    // of a state.
    EXPECT_EQ(Infos(), (std::vector<std::string>{"spell entered", "before begin", "Drone begins"}));

    // Removing the state's object exits it and gives it back to its pool.
    list->Remove(spell);
    // The effects are there right after the removal, with no frame in between.
    EXPECT_FALSE(StateOf(spellInstance)->IsRunning());
    EXPECT_FALSE(spellInstance->activeSelf());
    EXPECT_EQ(layer->RunningObjectOf(spell), nullptr);

    // Replacing the main's entry with a state object stops the main and enters the state.
    engine::SceneObject* blink = Template("Blink");
    // Removing the spell moved the drone from index 1 to 0, so this replaces the drone's entry.
    list->Set(0, blink);
    EXPECT_FALSE(MainOf(droneInstance)->IsRunning());
    EXPECT_FALSE(LinkedTo(droneInstance));
    engine::SceneObject* blinkInstance = layer->RunningObjectOf(blink);
    ASSERT_NE(blinkInstance, nullptr);
    EXPECT_TRUE(StateOf(blinkInstance)->IsRunning());

    // It finishes by itself a frame later, leaves the list and is exited by the layer.
    Frames(1);
    EXPECT_FALSE(list->Contains(blink)) << "the listed template leaves, not the instance";
    EXPECT_FALSE(StateOf(blinkInstance)->IsRunning());
    EXPECT_EQ(layer->ExecutedCount(), 0u);
    layer->CheckoutExit();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LayerTest, ASubMainThatStopsByItselfLeavesTheListAndItsLinks) {
    engine::SceneObject* drone = Template("Drone");
    list->Add(drone);
    LayerExecutionState* layer = Layer("Layer");
    layer->CheckoutEnter(hero);
    engine::SceneObject* instance = layer->RunningObjectOf(drone);
    // The main is stopped from outside the layer. The layer notices, takes the template out of the
    // list and undoes the link, all within this call.
    MainOf(instance)->StopIfNot();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_FALSE(LinkedTo(instance));
    EXPECT_EQ(layer->ExecutedCount(), 0u);
}

TEST_F(LayerTest, TheMainLayerBeginsEachAfterTheOperationRanOnItAndStopsAllAtExit) {
    engine::SceneObject* drone = Template("Drone");
    engine::SceneObject* drone2 = Template("Drone2");
    list->Add(drone);
    list->Add(drone2);
    // This layer works on mains alone, and it is initialised before its first entry.
    LayerExecutionState* layer = Layer("LayerMains");
    dynamic_cast<IInitializedSubState*>(layer)->Initialize(nullptr);
    layer->CheckoutEnter(hero);
    // The pairs alternate, so the operation runs for one object and that object begins before the
    // next is touched. It does not run for all of them first.
    EXPECT_EQ(Infos(), (std::vector<std::string>{"before begin", "Drone begins", "before begin", "Drone2 begins"}));
    EXPECT_FALSE(State("BeforeBegin")->IsRunning()) << "entered and exited at once";
    // Fetched before the exit, while the layer still knows both instances.
    engine::SceneObject* first = layer->RunningObjectOf(drone);
    engine::SceneObject* second = layer->RunningObjectOf(drone2);
    layer->CheckoutExit();
    EXPECT_FALSE(MainOf(first)->IsRunning());
    EXPECT_FALSE(MainOf(second)->IsRunning());
    EXPECT_FALSE(LinkedTo(first));
    EXPECT_FALSE(LinkedTo(second));
    // A main that stops by itself leaves the list, as in the test before. The layer has to tell
    // its own stops from those, or every exit would empty the owner's list.
    EXPECT_EQ(list->Count(), 2) << "the layer's own stops take nothing out of the list";
    list->Remove(drone);
    // The four lines are those of the two begins.
    EXPECT_EQ(Infos().size(), 4u) << "an exited layer follows nothing";
}

TEST_F(LayerTest, AClearedListStopsWhatItHeld) {
    list->Add(Template("Drone"));
    list->Add(Template("Spell"));
    LayerExecutionState* layer = Layer("Layer");
    layer->CheckoutEnter(hero);
    // Loading the template again has to give the same object that is in the list, since the layer
    // looks the instance up by it.
    engine::SceneObject* drone = layer->RunningObjectOf(Template("Drone"));
    engine::SceneObject* spell = layer->RunningObjectOf(Template("Spell"));
    // A clear has to stop both kinds of object, the main and the state, just as removing them one
    // by one would.
    list->Clear();
    EXPECT_FALSE(MainOf(drone)->IsRunning());
    EXPECT_FALSE(StateOf(spell)->IsRunning());
    EXPECT_EQ(layer->ExecutedCount(), 0u);
}

TEST_F(LayerTest, TheStateLayerEntersItsObjectsAndOneWithoutAStateIsAContentError) {
    list->Add(Template("Spell"));
    list->Add(engine::SceneObject::Create("Rock")); // a live object, run in place, with no state
    LayerExecutionState* layer = Layer("LayerStates");
    layer->CheckoutEnter(hero);
    // Rock's error does not disturb the rest of the layer: Spell is entered and stays running.
    EXPECT_TRUE(StateOf(layer->RunningObjectOf(Template("Spell")))->IsRunning());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"LayerStates: Rock has no state to enter"}));
    // Rock is in the list but was not entered, so the exit has to cope with an entry that has no
    // state to leave.
    layer->CheckoutExit();
    EXPECT_EQ(layer->ExecutedCount(), 0u);
}

} // namespace
} // namespace kestrun
