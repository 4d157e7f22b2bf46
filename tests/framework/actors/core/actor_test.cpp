// Actors: the initialisation order, begin and stop of the running states,
// finish and a new initialisation, and the destroy and return-to-pool
// event orders.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/scene_object_being.h"
#include "framework/foundation/pools/scene_object_pool.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {
namespace {

using test_support::Calls;
using test_support::RecordingState;
using test_support::World;

// The actor kind that journals its two actions next to the events.
class JournalActor : public StrippedActor {
public:
    // Borrowed from the test, not owned. It must be set before the actor initializes or finishes,
    // because both actions write through it unchecked.
    Calls* journal = nullptr;
    static void Describe(engine::TypeBuilder<JournalActor>& t) { t.Base<StrippedActor>(); }

protected:
    void InitializeAction() override { journal->push_back("InitializeAction"); }
    void FinishAction() override { journal->push_back("FinishAction"); }
};

// Gathers the actor's actions, its events and the calls on its one running state in a single
// journal. Comparing that journal checks the order across all three sources, which separate lists
// could not show. SetUp leaves the actor uninitialized, so each test picks its own starting point.
struct ActorFixture : testing::Test {
    World world;
    Calls journal;
    JournalActor* actor = nullptr;
    RecordingState* state = nullptr;

    void SetUp() override {
        engine::SceneObject* object = engine::SceneObject::Create("Hero");
        actor = object->AddComponent<JournalActor>();
        // Set before anything can initialize the actor, since InitializeAction writes to the
        // journal.
        actor->journal = &journal;
        actor->SetBlackboard(object->AddComponent<VariableBlackboard>());
        state = world.MakeState("Run", &journal);
        // The state is added before initialization so that the actor initializes it along with
        // itself.
        actor->runningStates().push_back(test_support::MonoField(state));
        actor->onActorInitializedBlackboardBeforeInitializeAction.Subscribe([this] { journal.push_back("BeforeAction"); });
        actor->onInitialized.Subscribe([this] { journal.push_back("onInitialized"); });
        actor->onFinished.Subscribe([this] { journal.push_back("onFinished"); });
        actor->onMainBegin.Subscribe([this](IMainBehaviour*) { journal.push_back("onMainBegin"); });
        actor->onActorBegin.Subscribe([this](IActor*) { journal.push_back("onActorBegin"); });
        actor->onMainStop.Subscribe([this](IMainBehaviour*) { journal.push_back("onMainStop"); });
        actor->onActorStopped.Subscribe([this](IActor*) { journal.push_back("onActorStopped"); });
    }
};

// This binary registers only the actor layer: that is enough to clone what a
// pooled actor template carries.
TEST(ActorRegistration, ATemplatesBeingSurvivesCloning) {
    World world;
    StrippedActor* actor = world.MakeActor("Template");
    actor->sceneObject()->AddComponent<SceneObjectBeing>();
    engine::SceneObject* clone = engine::SceneObject::Instantiate(*actor->sceneObject());
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->GetComponent<SceneObjectBeing>(), nullptr);
    EXPECT_NE(clone->GetComponent<StrippedActor>(), nullptr);
}

TEST_F(ActorFixture, InitializationRunsOnceInItsOrder) {
    auto* tagKey = engine::DataAsset::Create<GenericKey>();
    tagKey->SetID("hero");
    actor->tagKeys().push_back(tagKey);
    // The same key is added twice on purpose. Tags are collected by ID without repeats, so the
    // count below stays at 1.
    actor->tagKeys().push_back(tagKey);
    actor->InitializeIfNot();
    actor->InitializeIfNot();
    // The second InitializeIfNot adds no entries. The blackboard is ready before the sub-state
    // initializes, and the actor's own action runs after both, so it can rely on them.
    EXPECT_EQ(journal, (Calls{"BeforeAction", "Run:Initialize", "InitializeAction", "onInitialized"}));
    EXPECT_EQ(actor->Tags().size(), 1u);
    EXPECT_TRUE(actor->Tags().Contains("hero"));
    EXPECT_TRUE(actor->IsInitialized());
    // With neither an authored transform nor a key, the actor's own.
    EXPECT_EQ(actor->MovementTransform(), actor->transform());
}

TEST_F(ActorFixture, MovementTransformComesFromItsKeyWhenNoneIsAuthored) {
    auto* key = test_support::MakeKey<TransformCVK>("mover");
    // The mover is an object of its own. If the key were passed over, the actor's own transform
    // would come back and the comparison would fail.
    engine::Transform* mover = engine::SceneObject::Create("Mover")->transform();
    auto* board = dynamic_cast<VariableBlackboard*>(actor->VariableBlackboard());
    // The board is initialized by hand because the test stores a value before the actor has
    // prepared it.
    board->InitializeStandard();
    board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(engine::Ref<engine::Transform>(mover)));
    actor->SetMovementTransformCVK(key);
    actor->InitializeIfNot();
    EXPECT_EQ(actor->MovementTransform(), mover);
}

TEST_F(ActorFixture, BeginEntersAndStopExitsTheRunningStatesAroundTheEvents) {
    actor->InitializeIfNot();
    // Drops the initialization entries so that the comparison covers begin and stop alone.
    journal.clear();
    actor->BeginIfNot();
    actor->BeginIfNot();
    EXPECT_TRUE(state->IsRunning());
    actor->StopIfNot();
    // A beginning state first receives its owner in the From calls, then its Enter calls run, and
    // the actor's begin events come last. Stop mirrors this: all exits come before the stop
    // events. The second BeginIfNot leaves no trace.
    EXPECT_EQ(journal, (Calls{"Run:FromBBOwner", "Run:FromActor", "Run:FromAny", "Run:BBMainEnter", "Run:ActorEnter",
                              "Run:AnyMainEnter", "Run:AnyEnter", "onMainBegin", "onActorBegin", "Run:BBMainExit",
                              "Run:ActorExit", "Run:AnyMainExit", "Run:AnyExit", "onMainStop", "onActorStopped"}));
}

TEST_F(ActorFixture, FinishStopsUninitializesAndAllowsAFullNewInitialization) {
    actor->SetCanDebug(true);
    engine::LogCapture log;
    // Before initialization Finish does nothing but log. The expected text has the actor's name
    // attached directly to the message.
    actor->Finish();
    EXPECT_TRUE(log.Contains("Object not initialized! Ignoring commandHero"));
    actor->InitializeIfNot();
    actor->BeginIfNot();
    journal.clear();
    actor->Finish();
    EXPECT_FALSE(actor->IsInitialized());
    EXPECT_FALSE(state->IsRunning());
    // Tail takes the index of the first entry to keep, so size - 3 selects the last three. The
    // state's exits come before them and are covered by the begin and stop test.
    EXPECT_EQ(test_support::Tail(journal, journal.size() - 3), (Calls{"onActorStopped", "FinishAction", "onFinished"}));
    EXPECT_TRUE(log.Contains("Finish Action Applied -> Hero"));
    journal.clear();
    actor->InitializeIfNot();
    // The sub-state is initialised once; the blackboard is not prepared again.
    EXPECT_EQ(journal, (Calls{"BeforeAction", "InitializeAction", "onInitialized"}));
}

TEST_F(ActorFixture, FinishCallsStopEvenWhenTheActorIsNotRunning) {
    actor->InitializeIfNot();
    journal.clear();
    actor->Finish();
    // The running state was never entered, so it has no exit entries, yet both stop events are
    // raised. Their listeners must therefore cope with a stop that had no begin before it.
    EXPECT_EQ(journal, (Calls{"onMainStop", "onActorStopped", "FinishAction", "onFinished"}));
}

TEST_F(ActorFixture, DestroyFinishesThenRaisesTheFourEventsInOrder) {
    actor->InitializeIfNot();
    actor->BeginIfNot();
    Calls order;
    // These handlers write to a separate list, which leaves out the state's exits and the actor's
    // other events.
    actor->onActorDestroyed.Subscribe([&](IActor*) { order.push_back("onActorDestroyed"); });
    actor->onDestroy.Subscribe([&](ISceneObjectBeing*) { order.push_back("onDestroy"); });
    actor->onDestroyMain.Subscribe([&](IMainBehaviour*) { order.push_back("onDestroyMain"); });
    actor->onAnyDispose.Subscribe([&](ISceneObjectBeing*) { order.push_back("onAnyDispose"); });
    actor->onFinished.Subscribe([&] { order.push_back("finished"); });
    // Destruction is carried out within this call, so the order can be compared on the next line.
    // The actor pointer must not be used after it.
    engine::Object::DestroyImmediate(actor->sceneObject());
    EXPECT_EQ(order, (Calls{"finished", "onActorDestroyed", "onDestroy", "onDestroyMain", "onAnyDispose"}));
}

TEST(ActorPool, ReturnRaisesReturnPoolThenAnyDisposeAndRegistrationInitializes) {
    engine::SceneObject* templ = engine::SceneObject::CreateTemplate("Drone");
    // The pool member sits on the template so that every clone carries one, and the actor is told
    // about it before the pool makes any copies.
    auto* member = templ->AddComponent<GOPoolMember>();
    auto* prototype = templ->AddComponent<StrippedActor>();
    prototype->SetPoolMember(member);
    SceneObjectPool pool;
    pool.Initialize(engine::SceneObject::Create("Pool")->transform(), templ, {}, 0);
    engine::SceneObject* clone = pool.Retrieve();
    auto* actor = clone->GetComponent<StrippedActor>();
    ASSERT_NE(actor, nullptr);
    // Nothing here calls InitializeIfNot, so the actor was initialized while the pool was
    // supplying the clone.
    EXPECT_TRUE(actor->IsInitialized());
    Calls order;
    actor->onAnyDispose.Subscribe([&](ISceneObjectBeing*) { order.push_back("onAnyDispose"); });
    actor->SubscribeOnReturnPool([&](ISceneObjectBeing*) { order.push_back("onReturnPool"); });
    // The return goes through the clone's own member, and the clone's actor hears it. The link set
    // on the template therefore points within the copy after cloning.
    clone->GetComponent<GOPoolMember>()->ReturnPool();
    EXPECT_EQ(order, (Calls{"onReturnPool", "onAnyDispose"}));
}

TEST(ActorRelations, WithoutARelationObjectLookupsMissAndChangesAreIgnored) {
    World world;
    auto* actor = world.MakeActor("Loner");
    auto* key = engine::DataAsset::Create<RelationKey>();
    // There is no relation component to store this in, so the call is dropped. The lookups that
    // follow answer with false, null or an empty list, and callers have to check for null.
    actor->AddRelation(key, actor);
    EXPECT_FALSE(actor->ContainsKey(key));
    EXPECT_EQ(actor->GetRelation(key), nullptr);
    EXPECT_EQ(actor->OwnerActor(), nullptr);
    EXPECT_TRUE(actor->Objects().empty());
}

TEST(ActorRelations, ForwardsToTheRelationObjectOnItsObject) {
    World world;
    auto* actor = world.MakeActor("Hero");
    auto* relation = actor->sceneObject()->AddComponent<RelationObject>();
    // The relation object has to know its main, since OwnerActor is answered from it. OwnerUnit
    // stays null because this main is set up as an actor only.
    relation->SetMainObject(actor);
    auto* other = world.MakeActor("Ally");
    auto* key = engine::DataAsset::Create<RelationKey>();
    actor->AddRelation(key, other);
    EXPECT_EQ(actor->GetRelation(key), other);
    EXPECT_EQ(actor->OwnerActor(), actor);
    EXPECT_EQ(actor->OwnerUnit(), nullptr);
}

} // namespace
} // namespace kestrun
