// Spawning and stopping: the spawn limit against the active list, the pass
// timing, the fill-level probability, and each stopping state's rule.

#include <gtest/gtest.h>

#include "../projectiles/combat_world.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/actors/core/groups/actor_group.h"
#include "framework/effects/spawning/return_to_pool_state.h"
#include "framework/effects/spawning/spawn_states.h"
#include "framework/effects/spawning/stop_actor_states.h"
#include "framework/effects/state_library/timing_states.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// A spawn operation that keeps the spawner's active list: each actor it
// runs on joins the list.
class JoinActiveList : public MonoStateComponent {
public:
    // The same vector that the camp's board holds as its active list, not a copy. An append here
    // is therefore seen by the spawner when it compares the list with its limit.
    std::shared_ptr<std::vector<ActorValue>> list;
    static void Describe(engine::TypeBuilder<JoinActiveList>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnActorEnter() override {
        MonoStateComponent::OnActorEnter();
        list->emplace_back(dynamic_cast<engine::Component*>(Actor()));
    }
};

// Hands out the actors it is given, once.
class ScriptedSpawner : public ActorSpawnHandler {
public:
    SpawnedActors next;
    SpawnedActors handed;
    IVariableBlackboard* asked = nullptr;
    // The exchange empties next, so a second call hands out nothing until the test refills it. The
    // result is kept in a member because a reference to it is returned.
    const SpawnedActors& ProbabilitySpawn(IVariableBlackboard* spawnBlackboard) override {
        asked = spawnBlackboard;
        handed = std::exchange(next, {});
        return handed;
    }
    static void Describe(engine::TypeBuilder<ScriptedSpawner>& t) { t.Base<ActorSpawnHandler>(); }
};

const test::Setup setup([] {
    engine::RegisterType<PooledActor>();
    engine::RegisterType<DoomedActor>();
    engine::RegisterType<JoinActiveList>();
    engine::RegisterType<ScriptedSpawner>();
});

// A camp with three spawn points and one template whose pool holds three idle minions, under a
// limit of two. Each spawner setting is a variable on the camp's board, and the tests change the
// shared lists and variables directly to steer the state.
class SpawnActorTest : public testing::Test {
protected:
    SpawnActorTest() {
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* point = engine::SceneObject::Create("Point" + std::to_string(i));
            // The points lie at x = 0, 2 and 4, so a minion's position tells which point it was
            // spawned at.
            point->transform()->SetPosition({static_cast<float>(i) * 2.0f, 0, 5});
            points->push_back(point->transform());
            minions.push_back(std::make_unique<Fighter>("Minion" + std::to_string(i)));
            // Fighters are running once made. Stopping them makes Running count only those the
            // spawner has begun.
            minions.back()->actor->StopIfNot();
            instances.push_back(minions.back()->object());
        }
        templates->push_back(PoolOf(camp.actor->objects, "MinionTemplate", instances));
        camp.Set(activeKey, active);
        camp.Set(pointsKey, points);
        camp.Set(templatesKey, templates);
        // Equal ends make the random draw certain: the wait is 2 s. The wait variable itself
        // starts at 0, so finding 2 in it proves that the draw took place.
        camp.Set(rangeKey, engine::Vector2(2.0f, 2.0f));
        wait = camp.Set(waitKey, 0.0f);
        camp.Set(elapsedKey, 0.0f);
        limit = camp.Set(maxKey, 2);
        join = camp.object()->AddComponent<JoinActiveList>();
        join->list = active;
        state = camp.object()->AddComponent<SpawnActorState>();
        state->activeActors_.Key = activeKey;
        state->spawnTransforms_.Key = pointsKey;
        state->spawnables_.Key = templatesKey;
        state->spawnWaitDurationRange_.Key = rangeKey;
        state->spawnWaitDuration_.Key = waitKey;
        state->spawnWaitElapsed_.Key = elapsedKey;
        state->maxActive_.Key = maxKey;
        state->spawnOperations_.emplace_back(join);
    }
    int Running() const {
        int running = 0;
        for (const auto& minion : minions) running += minion->actor->IsRunning() ? 1 : 0;
        return running;
    }

    ListActorCVK* activeKey = MakeKey<ListActorCVK>("active");
    ListTransformCVK* pointsKey = MakeKey<ListTransformCVK>("points");
    IListSceneObjectCVK* templatesKey = MakeKey<IListSceneObjectCVK>("templates");
    Vector2CVK* rangeKey = MakeKey<Vector2CVK>("range");
    floatCVK* waitKey = MakeKey<floatCVK>("wait");
    floatCVK* elapsedKey = MakeKey<floatCVK>("elapsed");
    intCVK* maxKey = MakeKey<intCVK>("max");
    Fighter camp{"Camp"};
    std::vector<std::unique_ptr<Fighter>> minions;
    std::vector<engine::SceneObject*> instances;
    std::shared_ptr<std::vector<ActorValue>> active = std::make_shared<std::vector<ActorValue>>();
    ListOf<engine::Ref<engine::Transform>> points = std::make_shared<std::vector<engine::Ref<engine::Transform>>>();
    ListOf<SceneObjectRef> templates = std::make_shared<std::vector<SceneObjectRef>>();
    std::shared_ptr<CustomVariable<float>> wait;
    std::shared_ptr<CustomVariable<int>> limit;
    JoinActiveList* join = nullptr;
    SpawnActorState* state = nullptr;
};

// The state does not fill the active list itself. The operation appends each minion, the list
// reaches 2 after the second point, and the third point is skipped. Without the operation the list
// would stay empty and the limit would not take hold.
TEST_F(SpawnActorTest, APassStopsAtTheLimitThatItsSpawnOperationFills) {
    state->trySpawnAtEnter_ = true;
    state->CheckoutEnter(camp.actor);
    EXPECT_EQ(Running(), 2) << "three points, a limit of 2";
    EXPECT_EQ(active->size(), 2u);
    EXPECT_FALSE(join->IsRunning()) << "each operation is entered and exited at once";
    EXPECT_EQ(minions[0]->object()->transform()->position(), engine::Vector3(0, 0, 5));
    EXPECT_EQ(minions[1]->object()->transform()->position(), engine::Vector3(2, 0, 5));
}

TEST_F(SpawnActorTest, PassesFollowTheWaitDrawnAtEnterAndOneRunsAtEnterOnlyWhenAsked) {
    // Raised above the number of points, so that only the timing decides what runs.
    limit->SetValue(10);
    state->CheckoutEnter(camp.actor);
    EXPECT_FLOAT_EQ(wait->Value(), 2.0f);
    EXPECT_EQ(Running(), 0);
    // Fifteen frames make 1.875 s, just short of the wait; the sixteenth reaches 2 s. Since 0.125
    // is exact in binary, the sum carries no rounding error that could shift the pass by a frame.
    Frames(15, 0.125f);
    EXPECT_EQ(Running(), 0);
    Frames(1, 0.125f); // 2 s
    EXPECT_EQ(Running(), 3);
    state->CheckoutExit();
}

TEST_F(SpawnActorTest, NoTemplatesIsAContentError) {
    engine::LogCapture log;
    // Empties the list that the board's variable shares, so the state finds a present but empty
    // list and not a missing variable.
    templates->clear();
    state->trySpawnAtEnter_ = true;
    state->CheckoutEnter(camp.actor);
    EXPECT_EQ(Running(), 0);
    EXPECT_TRUE(log.ContainsSubstring("SpawnActorState on Camp: no templates to spawn"));
}

TEST(ContinuousSpawn, TheProbabilityFollowsTheGroupFillAndSpawnedActorsJoinTheGroup) {
    Fighter camp{"Camp"};
    auto* evaluateKey = MakeKey<floatCVK>("evaluate");
    auto* spawnKey = MakeKey<floatCVK>("spawn");
    auto* limitKey = MakeKey<intCVK>("limit");
    auto* groupKey = MakeKey<ActorGroupCVK>("group");
    auto* probabilityKey = MakeKey<floatCVK>("probability");
    camp.Set(evaluateKey, 0.25f);
    camp.Set(spawnKey, 0.5f);
    camp.Set(limitKey, 4);
    auto* group = engine::SceneObject::Create("Group")->AddComponent<ActorGroup>();
    camp.Set(groupKey, engine::Ref<ActorGroup>(group));
    // The curve runs between 1 and 0, so -1 marks a probability that has not been written yet.
    auto probability = camp.Set(probabilityKey, -1.0f);
    std::vector<std::unique_ptr<Fighter>> members;
    for (int i = 0; i < 3; ++i) {
        members.push_back(std::make_unique<Fighter>("Member" + std::to_string(i)));
        group->AddActor(members.back()->actor);
    }
    auto* handler = camp.object()->AddComponent<ScriptedSpawner>();
    auto* state = camp.object()->AddComponent<ContinuousSpawnState>();
    state->spawnEvaluateWaitDurationCVK_ = evaluateKey;
    state->spawnWaitDurationCVK_ = spawnKey;
    state->hardActorLimitCVK_ = limitKey;
    state->actorGroupCVK_ = groupKey;
    state->spawnProbabilityCVK_ = probabilityKey;
    // Falls in a straight line from 1 for an empty group to 0 for a full one. With 3 of 4 members
    // the fill is 0.75 and the probability about 0.25.
    state->probabilityCurve_ = KeyedCurve({{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}});
    state->spawnHandlers_.emplace_back(handler);
    state->CheckoutEnter(camp.actor);
    // Two frames make 0.25 s, which completes the evaluation wait but not the spawn wait of 0.5 s.
    Frames(2, 0.125f);
    EXPECT_FLOAT_EQ(probability->Value(), state->probabilityCurve_.Evaluate(0.75f));

    Fighter newcomer{"Newcomer"};
    // Stopped beforehand, so that IsRunning below shows that the spawn state began it.
    newcomer.actor->StopIfNot();
    handler->next.emplace_back(newcomer.actor);
    // Brings the total to 0.5 s, the first spawn. The handler was filled just before, so this pass
    // is the one that gets the newcomer.
    Frames(2, 0.125f);
    EXPECT_EQ(handler->asked, camp.board);
    EXPECT_TRUE(newcomer.actor->IsRunning());
    EXPECT_EQ(group->Count(), 4u);
    // The next evaluation sees 4 of 4 members.
    Frames(2, 0.125f);
    EXPECT_FLOAT_EQ(probability->Value(), 0.0f) << "a full group";
    state->CheckoutExit();
}

TEST(StopStates, DistanceZeroStopsAtTheFirstMoveAndATimerFinishesOnce) {
    Fighter runner{"Runner"};
    auto* distance = runner.object()->AddComponent<StopActorAfterTravelledDistanceState>();
    distance->CheckoutEnter(runner.actor);
    Frames(2);
    EXPECT_TRUE(runner.actor->IsRunning()) << "standing still travels nothing";
    // The distance limit is left at its default. Reaching it takes an actual move, however small,
    // so 0.01 is enough where standing still was not.
    runner.object()->transform()->SetPosition({0, 0, 0.01f});
    Frames(1);
    EXPECT_FALSE(runner.actor->IsRunning());
    distance->CheckoutExit();

    Fighter waiter{"Waiter"};
    auto* timer = waiter.object()->AddComponent<StopActorOnTimerFinishState>();
    timer->timer_ = Timer(0.25f, false);
    // In this mode the timer's end finishes only the state, and the actor runs on, unlike the
    // runner above.
    timer->stopMode_ = StopMode::Finish;
    int finishes = 0;
    timer->onStateFinish.Subscribe([&](IActorState*) { ++finishes; });
    timer->CheckoutEnter(waiter.actor);
    Frames(6);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(timer->IsRunning()) << "finished, still entered";
    EXPECT_TRUE(waiter.actor->IsRunning());
}

TEST(StopStates, AHitStopsOnlyWithTheTagAndAWatchedStateOrParticleStopsTheActor) {
    Fighter runner{"Runner"};
    auto* detector = runner.object()->AddComponent<TriggerDetector>();
    auto* hit = runner.object()->AddComponent<StopActorAfterHitState>();
    hit->triggerDetector_ = detector;
    hit->triggerTag_ = "Wall";
    // Finishing instead of stopping keeps the runner going, which the watched state further down
    // relies on: its check needs an actor that is still running.
    hit->stopMode_ = StopMode::Finish;
    hit->CheckoutEnter(runner.actor);
    engine::SceneObject* bush = engine::SceneObject::Create("Bush");
    auto* bushCollider = bush->AddComponent<engine::SphereCollider>();
    // The detector is called directly, so no physics step is needed. The bush carries no matching
    // tag and must be ignored.
    detector->OnTriggerEnter(*bushCollider);
    EXPECT_FALSE(hit->IsFinished());
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    // The tag makes the difference, not the object's name.
    wall->SetTag("Wall");
    detector->OnTriggerEnter(*wall->AddComponent<engine::SphereCollider>());
    EXPECT_TRUE(hit->IsFinished());
    hit->CheckoutExit();

    auto* watched = runner.object()->AddComponent<WaitAndFinishState>();
    auto* onFinish = runner.object()->AddComponent<StopActorOnStateFinishState>();
    onFinish->state_ = watched;
    // Entered before the watched state finishes, so that it is already listening when the finish
    // is raised.
    onFinish->CheckoutEnter(runner.actor);
    watched->CheckoutEnter(runner.actor);
    watched->FinishIfNot();
    EXPECT_FALSE(runner.actor->IsRunning());
    onFinish->CheckoutExit();

    Fighter burner{"Burner"};
    auto* listener = burner.object()->AddComponent<ParticleListener>();
    auto* onParticle = burner.object()->AddComponent<OnParticleStopStopActorState>();
    onParticle->particleListener_ = listener;
    onParticle->CheckoutEnter(burner.actor);
    // Raised by hand in place of a particle system coming to its end.
    listener->OnParticleSystemStopped();
    EXPECT_FALSE(burner.actor->IsRunning());
}

// The two states share one list through the same key and each acts on one side only: the first at
// its enter, the second at its exit. The list can thus outlive the state that started it.
TEST(TriggerListStates, TheListStartsWithTheEnterStateAndStopsWithTheExitState) {
    Fighter sentry{"Sentry"};
    auto* listKey = MakeKey<TriggerDetectorListCVK>("list");
    auto* zone = sentry.object()->AddComponent<engine::SphereCollider>();
    zone->isTrigger = true;
    auto* list = sentry.object()->AddComponent<TriggerDetectorList>();
    list->SetTriggerDetector(sentry.object()->AddComponent<TriggerDetector>());
    sentry.Set(listKey, engine::Ref<TriggerDetectorList>(list));
    auto* start = sentry.object()->AddComponent<StartTriggerDetectorListOnEnterState>();
    start->detectorListCVK_ = listKey;
    auto* stop = sentry.object()->AddComponent<StopTriggerDetectorListOnExitState>();
    stop->detectorListCVK_ = listKey;
    start->CheckoutEnter(sentry.actor);
    // Entering also initialises the list, so nobody has to do that beforehand.
    EXPECT_TRUE(list->IsInitialized());
    EXPECT_TRUE(list->IsRunning());
    start->CheckoutExit();
    EXPECT_TRUE(list->IsRunning()) << "nothing at the start state's exit";
    stop->CheckoutEnter(sentry.actor);
    EXPECT_TRUE(list->IsRunning()) << "nothing at the stop state's enter";
    stop->CheckoutExit();
    EXPECT_FALSE(list->IsRunning());
}

TEST(ReturnToPool, ADyingActorIsNotReturnedButTheStateFinishes) {
    auto* memberKey = MakeKey<SceneObjectPoolMemberBehaviourCVK>("member");
    // Everything is made anew in each round, so the finish count starts at 0 and the second round
    // does not meet an object that was already returned.
    for (bool dying : {false, true}) {
        engine::SceneObject* object = engine::SceneObject::Create("Pooled");
        auto* actor = object->AddComponent<DoomedActor>();
        auto* board = object->AddComponent<VariableBlackboard>();
        board->InitializeStandard();
        actor->SetBlackboard(board);
        auto* member = object->AddComponent<GOPoolMember>();
        board->ReplaceOrCreateAdd(*memberKey, Holding(engine::Ref<GOPoolMember>(member)));
        auto* keeper = engine::SceneObject::Create("Keeper")->AddComponent<PointerModelSceneObjectPool>();
        engine::SceneObject* templ = PoolOf(keeper, "PooledTemplate", {object});
        // The object has to be out of the pool before the state is entered, or a return could not
        // be told from an object that never left.
        ASSERT_EQ(keeper->Retrieve(templ), object);
        actor->InitializeIfNot();
        actor->dying = dying;
        auto* state = engine::DataAsset::Create<ReturnToPoolState>();
        state->poolMemberCVK_ = memberKey;
        int finishes = 0;
        state->onStateFinish.Subscribe([&](IActorState*) { ++finishes; });
        state->CheckoutEnter(actor);
        EXPECT_EQ(finishes, 1) << dying;
        // Not dying means returned and inactive, dying means left active, so the active flag
        // equals dying in both rounds.
        EXPECT_EQ(object->activeSelf(), dying) << "returned unless dying";
    }
}

} // namespace
} // namespace kestrun::effects_test
