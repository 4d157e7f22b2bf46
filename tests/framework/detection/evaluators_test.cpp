// Enter/exit evaluators and the actor detectors, on trigger lists fed by
// the detectors' own reports.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/detection_keys.h"
#include "framework/detection/evaluators/actor_detector.h"
#include "framework/detection/evaluators/enter_exit_evaluator.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/foundation/events/scene_object_events.h"
#include "framework/variables/core/custom_variable.h"

namespace kestrun::test {
namespace {

using Lines = std::vector<std::string>;

// Answers as told and notes every call.
class ScriptedEEE final : public EnterExitEvaluator {
public:
    // Not owned, and used without a null check, so it must be set before the first call. Several
    // nodes can share one journal, which records the order between them.
    Lines* journal = nullptr;
    bool answer = true;
    bool EvaluateEnter(const EnterExitDetectedInfo&) override { return Note("enter"); }
    bool EvaluateExit(const EnterExitDetectedInfo&) override { return Note("exit"); }
    // The scripted answer is dropped here; the call just leaves its line in the journal.
    void PrepareBlackboardUsage(IVariableBlackboard*) override { Note("prepare"); }
    void ClearAll() override { Note("clear"); }

private:
    // Writes the line before answering, so a refusing node still shows that it was asked. The
    // answer does not depend on the info passed in.
    bool Note(const char* what) {
        journal->push_back(name() + " " + what);
        return answer;
    }
};

// Counterpart for evaluators that receive an actor. It keeps no notes of preparing or clearing, so
// those calls leave no journal lines.
class ScriptedAEEE final : public ActorEnterExitEvaluator {
public:
    Lines* journal = nullptr;
    bool answer = true;
    bool EvaluateEnter(const EnterExitDetectedActorInfo&) override { return Note("enter"); }
    bool EvaluateExit(const EnterExitDetectedActorInfo&) override { return Note("exit"); }

private:
    bool Note(const char* what) {
        journal->push_back(name() + " " + what);
        return answer;
    }
};

// Works for any component type with public journal and answer members. The journal must outlive
// the calls made on the node, as just its address is kept.
template <class T>
T* Named(const std::string& name, Lines* journal, bool answer) {
    auto* made = engine::SceneObject::Create(name)->AddComponent<T>();
    made->journal = journal;
    made->answer = answer;
    return made;
}

// The board sits on the actor's own object and is initialised before the actor receives it, so
// callers can add variables straight away.
StrippedActor* MakeActor(const std::string& name) {
    auto* actor = engine::SceneObject::Create(name)->AddComponent<StrippedActor>();
    auto* board = actor->sceneObject()->AddComponent<VariableBlackboard>();
    board->InitializeStandard();
    actor->SetBlackboard(board);
    return actor;
}

TEST(EnterExitEvaluators, AndAndOrAskEveryChild) {
    Lines journal;
    auto* no = Named<ScriptedEEE>("No", &journal, false);
    auto* yes = Named<ScriptedEEE>("Yes", &journal, true);
    auto* andNode = engine::SceneObject::Create("And")->AddComponent<ANDFilterEEE>();
    auto* orNode = engine::SceneObject::Create("Or")->AddComponent<ORFilterEEE>();
    const EnterExitDetectedInfo info;

    // The refusing child comes first on purpose: a node that stopped at the first false would
    // never ask "Yes". Children with side effects, such as recording actors, depend on being asked
    // each time.
    andNode->Filters() = {no, yes};
    EXPECT_FALSE(andNode->EvaluateEnter(info));
    EXPECT_EQ(journal, (Lines{"No enter", "Yes enter"})) << "every child after a false one";
    journal.clear();
    orNode->Evaluators() = {yes, no};
    EXPECT_TRUE(orNode->EvaluateExit(info));
    EXPECT_EQ(journal, (Lines{"Yes exit", "No exit"})) << "every child after a true one";
    journal.clear();
    // The null board is passed on to the scripted children, which do not touch it.
    andNode->PrepareBlackboardUsage(nullptr);
    andNode->ClearAll();
    EXPECT_EQ(journal, (Lines{"No prepare", "Yes prepare"})) << "ClearAll does not reach the children";

    auto* emptyAnd = engine::SceneObject::Create("EmptyAnd")->AddComponent<ANDFilterEEE>();
    auto* emptyOr = engine::SceneObject::Create("EmptyOr")->AddComponent<ORFilterEEE>();
    // With no children nothing refuses and nothing accepts, so AND gives true and OR gives false.
    // An OR node left empty therefore blocks everything.
    EXPECT_TRUE(emptyAnd->EvaluateEnter(info));
    EXPECT_FALSE(emptyOr->EvaluateEnter(info));
}

TEST(EnterExitEvaluators, TagTests) {
    engine::SceneObject* box = engine::SceneObject::Create("Box");
    auto* tags = box->AddComponent<TagContainer>();
    tags->tagList() = {"Loot"};
    auto* anyTag = engine::SceneObject::Create("Any")->AddComponent<MainTagContainerAnyTagEEE>();
    EXPECT_FALSE(anyTag->EvaluateEnter({false, {}, box, tags})) << "an empty set refuses";
    anyTag->AllowedTags() = {"Enemy", "Loot"};
    // One shared tag is enough: "Loot" matches, and the missing "Enemy" does no harm.
    EXPECT_TRUE(anyTag->EvaluateEnter({false, {}, box, tags}));
    // The box does have a container, yet a null one in the info is refused. This evaluator trusts
    // the info and does not search the object.
    EXPECT_FALSE(anyTag->EvaluateExit({false, {}, box, nullptr})) << "no container holds no tag";

    StrippedActor* hero = MakeActor("Hero");
    auto* onActor = engine::SceneObject::Create("OnActor")->AddComponent<TagContainerFilterOnActorSceneObjectAEEE>();
    onActor->AnyAllowedTags() = {"Player"};
    // This one looks for the container on the actor's object at each evaluation, which is why the
    // container added on the next line is found without any new setup.
    EXPECT_FALSE(onActor->EvaluateEnter({hero, nullptr, hero->sceneObject()})) << "without a TagContainer";
    hero->sceneObject()->AddComponent<TagContainer>()->tagList() = {"Player"};
    EXPECT_TRUE(onActor->EvaluateEnter({hero, nullptr, hero->sceneObject()}));
}

TEST(EnterExitEvaluators, ActorEEEEnterStopsAtTheFirstRefusalAndExitAsksAll) {
    Lines journal;
    StrippedActor* hero = MakeActor("Hero");
    auto* key = engine::DataAsset::Create<DetectedActorDictionaryCVK>();
    auto dictionary = std::make_shared<DetectedActorDictionary>();
    auto variable = std::make_shared<CustomVariable<std::shared_ptr<DetectedActorDictionary>>>();
    // The variable holds a shared pointer, so the test sees through its own copy what the node
    // records.
    variable->SetValue(dictionary);
    hero->VariableBlackboard()->ReplaceOrCreateAdd(*key, variable);

    auto* node = engine::SceneObject::Create("Actor")->AddComponent<ActorEEE>();
    auto* refuse = Named<ScriptedAEEE>("Refuse", &journal, false);
    auto* accept = Named<ScriptedAEEE>("Accept", &journal, true);
    // The refusing filter comes first, so the journal shows whether the second one is still asked.
    node->ActorFilters() = {refuse, accept};
    node->SetDetectedActorsKey(key);
    // The node finds the dictionary through its key here, so both the key and the variable on the
    // board have to be in place before this call.
    node->PrepareBlackboardUsage(hero->VariableBlackboard());
    EXPECT_TRUE(node->HasDetectedActors());
    const EnterExitDetectedInfo info{false, {}, hero->sceneObject(), nullptr};

    EXPECT_FALSE(node->EvaluateEnter(info));
    // Entering stops at the first refusal and nothing is recorded. Exiting, checked below, asks
    // the second filter too although the result is already false.
    EXPECT_EQ(journal, (Lines{"Refuse enter"}));
    EXPECT_TRUE(dictionary->empty());
    journal.clear();
    EXPECT_FALSE(node->EvaluateExit(info));
    EXPECT_EQ(journal, (Lines{"Refuse exit", "Accept exit"}));

    refuse->answer = true;
    EXPECT_TRUE(node->EvaluateEnter(info));
    // The same actor enters twice. The dictionary keeps one key for the actor with two entries
    // under it, so one exit takes away one entry and the actor stays detected.
    EXPECT_TRUE(node->EvaluateEnter(info));
    ASSERT_EQ(dictionary->size(), 1u);
    EXPECT_EQ(dictionary->Find(engine::InterfaceRef<IActor>(hero))->size(), 2u);
    EXPECT_TRUE(node->EvaluateExit(info));
    EXPECT_EQ(dictionary->Find(engine::InterfaceRef<IActor>(hero))->size(), 1u);
    // Empties the very dictionary on the board, so other holders of it lose the entries as well.
    node->ClearAll();
    EXPECT_TRUE(dictionary->empty());

    journal.clear();
    engine::SceneObject* rock = engine::SceneObject::Create("Rock");
    EXPECT_FALSE(node->EvaluateEnter({false, {}, rock, nullptr}));
    EXPECT_FALSE(node->EvaluateExit({false, {}, rock, nullptr}));
    EXPECT_TRUE(journal.empty()) << "an object without an actor never reaches the filters";

    auto* unkeyed = engine::SceneObject::Create("Unkeyed")->AddComponent<ActorEEE>();
    unkeyed->PrepareBlackboardUsage(hero->VariableBlackboard());
    EXPECT_FALSE(unkeyed->HasDetectedActors());
    // Without a key there is no dictionary to write to, but the node still works as a plain
    // filter.
    EXPECT_TRUE(unkeyed->EvaluateEnter(info)) << "accepts, records nothing";
}

// A zone with a detector and a list; actors with a body that enters through the reports.
class ActorDetectorTest : public testing::Test {
protected:
    // The detector is added before the list on the same object, and the list is initialised before
    // it begins. The tests then call the detector's trigger methods directly, so no physics step
    // is needed.
    void SetUp() override {
        zone = MakeBox("Zone", {}, {2, 2, 2});
        zone->isTrigger = true;
        detector = zone->sceneObject()->AddComponent<TriggerDetector>();
        list = zone->sceneObject()->AddComponent<TriggerDetectorList>();
        list->InitializeIfNot();
        list->BeginIfNot(nullptr);
    }
    // The tag goes on the actor's object, so it counts for every collider there, including ones
    // added later. The collider is returned because the reports take it as argument.
    engine::Collider* Body(StrippedActor* actor, const std::string& tag = "Untagged") {
        actor->sceneObject()->AddComponent<SceneObjectEvents>();
        auto* body = actor->sceneObject()->AddComponent<engine::SphereCollider>();
        actor->sceneObject()->SetTag(tag);
        return body;
    }
    engine::BoxCollider* zone = nullptr;
    TriggerDetector* detector = nullptr;
    TriggerDetectorList* list = nullptr;
};

TEST_F(ActorDetectorTest, ReportsWhatTheListHoldsAtOnceAndARefusedExitKeepsTheActor) {
    StrippedActor* hero = MakeActor("Hero");
    StrippedActor* other = MakeActor("Other");
    engine::Collider* heroBody = Body(hero);
    // The hero is inside before the actor detector exists, so the detector can learn of him only
    // from what the list already holds.
    detector->OnTriggerEnter(*heroBody);

    Lines journal;
    auto* exitGate = Named<ScriptedAEEE>("Gate", &journal, true);
    auto* actors = engine::SceneObject::Create("Actors")->AddComponent<ActorDetector>();
    std::vector<std::string> seen;
    actors->onActorEnter.Subscribe([&](IActor* a) { seen.push_back("enter " + dynamic_cast<Actor*>(a)->name()); });
    actors->onActorExit.Subscribe([&](IActor* a) { seen.push_back("exit " + dynamic_cast<Actor*>(a)->name()); });
    actors->Filters() = {exitGate};
    // Setting the list reports its present actors at once, so filters and subscriptions must be in
    // place first; a later subscriber would miss "enter Hero".
    actors->SetTriggerDetectorList(list);
    EXPECT_EQ(seen, (Lines{"enter Hero"})) << "the initial fill";

    detector->OnTriggerEnter(*Body(other));
    // Switched after both actors are in, so it bears on the exit alone.
    exitGate->answer = false;
    detector->OnTriggerExit(*heroBody);
    EXPECT_EQ(seen, (Lines{"enter Hero", "enter Other"}));
    // The hero's collider has left, but the refusal keeps him detected and raises no exit event.
    EXPECT_TRUE(actors->DetectedActors().Contains(hero)) << "a refused exit keeps the actor";
    // Stopping the list bypasses the gate, which still refuses, and clears both actors silently.
    // Code that pairs enters with exits cannot count on an exit event here.
    list->StopIfNot();
    EXPECT_TRUE(actors->DetectedActors().empty());
    EXPECT_EQ(seen.size(), 2u) << "the stop clears without events";
}

TEST_F(ActorDetectorTest, ActorDetectorStateBooks) {
    StrippedActor* owner = MakeActor("Owner");
    auto* state = zone->sceneObject()->AddComponent<ActorDetectorState>();
    state->SetTriggerDetector(detector);
    state->SetHandlesCollider(false);
    std::vector<std::string> seen;
    state->onUniqueEnter.Subscribe([&](IActor* a) { seen.push_back("unique " + dynamic_cast<Actor*>(a)->name()); });
    state->onUniqueExit.Subscribe([&](IActor* a) { seen.push_back("uniqueExit " + dynamic_cast<Actor*>(a)->name()); });
    state->onFirstEnter.Subscribe([&] { seen.push_back("first"); });
    state->onLastExit.Subscribe([&] { seen.push_back("last"); });

    StrippedActor* hero = MakeActor("Hero");
    engine::Collider* a = Body(hero, "Player");
    // A second collider on the same actor, so the unique events can be told apart from events per
    // collider.
    auto* b = hero->sceneObject()->AddComponent<engine::BoxCollider>();

    state->CheckoutEnter(owner);
    detector->OnTriggerEnter(*a);
    EXPECT_TRUE(seen.empty()) << "an empty tag list records nothing";
    // Ends the first state's part: it is given the "Player" tag below and shares the log, so if it
    // still recorded, the lines would appear twice.
    state->CheckoutExit();

    state->allowedTagList() = {"Player"};
    auto* fresh = zone->sceneObject()->AddComponent<ActorDetectorState>();
    fresh->SetTriggerDetector(detector);
    fresh->SetHandlesCollider(false);
    fresh->allowedTagList() = {"Player"};
    fresh->onUniqueEnter.Subscribe([&](IActor* x) { seen.push_back("unique " + dynamic_cast<Actor*>(x)->name()); });
    fresh->onUniqueExit.Subscribe([&](IActor* x) { seen.push_back("uniqueExit " + dynamic_cast<Actor*>(x)->name()); });
    fresh->onFirstEnter.Subscribe([&] { seen.push_back("first"); });
    fresh->onLastExit.Subscribe([&] { seen.push_back("last"); });
    fresh->CheckoutEnter(owner);
    detector->OnTriggerEnter(*a);
    detector->OnTriggerEnter(*b);
    // The second collider of the same actor adds no unique line but does raise onFirstEnter again,
    // so that event is not once per actor.
    EXPECT_EQ(seen, (Lines{"unique Hero", "first", "first"}));
    seen.clear();
    detector->OnTriggerExit(*a);
    // The hero is still held by his box, so the first exit is silent.
    EXPECT_TRUE(seen.empty());
    detector->OnTriggerExit(*b);
    // The actor's last collider ends his entry: the unique exit comes first, then onLastExit, as
    // nobody is left.
    EXPECT_EQ(seen, (Lines{"uniqueExit Hero", "last"}));
    EXPECT_FALSE(fresh->HasFocusedActor());
}

} // namespace
} // namespace kestrun::test
