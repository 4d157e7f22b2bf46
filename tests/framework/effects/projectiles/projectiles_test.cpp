// Projectiles: a real flight from a gun into a tagged actor, the tag rules,
// the flight limits, one application per actor, the shared owned colliders,
// the ammo, the steering force and the stop on a dying projectile.

#include <gtest/gtest.h>

#include "combat_world.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "framework/actors/states/general_float_operation_effect.h"
#include "framework/effects/projectiles/projectile_states.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// Writes "<object> enter" and "<object> exit".
class FlightProbe : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<FlightProbe>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnAnyEnter() override { Journal().push_back(sceneObject()->name() + " enter"); }
    void OnAnyExit() override { Journal().push_back(sceneObject()->name() + " exit"); }
};

const test::Setup setup([] {
    engine::RegisterType<PooledActor>();
    engine::RegisterType<DoomedActor>();
    engine::RegisterType<FlightProbe>();
});

// Sets up a gun whose barrel is in its owned-collider set, a registered global float operator and
// one burn effect that each bolt made here carries. Tests make a bolt, fire it from the gun's
// pool, and then either let physics bring the hits or call the bolt's enter handlers directly.
class ProjectileTest : public testing::Test {
protected:
    ProjectileTest() {
        gunCollider = gun.Part("GunBarrel", {0, 0, -0.5f});
        gun.Set(keys.owned, Colliders({gunCollider}));
        burn = engine::DataAsset::Create<GeneralFloatOperationEffect>();
        // The persistent mode leaves an operation registered in the operator, which is what Burnt
        // looks up instead of comparing health values.
        burn->Mode = FloatOperationMode::Persistent;
        burn->Type = FloatOperationType::Subtract;
        burn->ModifiedCVK = healthKey;
    }
    // A bolt handed to the gun's pool (which initialises it: authoring
    // comes first), fired by hand from the gun.
    template <class Author = void (*)(Bolt&)>
    Bolt& Made(Author author = [](Bolt&) {}) {
        // Bolts are held by pointer, so the returned reference stays valid when a later call makes
        // the vector grow.
        bolts.push_back(std::make_unique<Bolt>("Bolt", keys, gun.actor->objects));
        Bolt& bolt = *bolts.back();
        bolt.actor->floatEffects_.push_back(burn);
        author(bolt);
        // The pool holds exactly this one object. The number in the template name keeps the
        // templates of several bolts apart.
        bolt.pooledAs = PoolOf(gun.actor->objects, "BoltTemplate" + std::to_string(bolts.size()), {bolt.object});
        return bolt;
    }
    // As a gun does: out of the pool, launcher set, begun.
    void Fire(Bolt& bolt) {
        // A second Fire of the same bolt works only after a stop has brought it back to the pool.
        // A failed assertion leaves only this helper, and the test carries on after the call.
        ASSERT_EQ(gun.actor->objects->Retrieve(bolt.pooledAs), bolt.object);
        bolt.actor->InitializeIfNot();
        // The bolt is built with an empty launcher. The gun has to be in place before the begin,
        // because the flight takes the owned colliders from its launcher.
        bolt.board->ReplaceOrCreateAdd(*keys.launcher, Holding(ActorValue(gun.actor)));
        bolt.actor->BeginIfNot();
    }
    bool Burnt(Fighter& fighter) const {
        (void)fighter;
        return globals.component->HasFloatOperation(gun.object(), burn);
    }

    engine::LogCapture log;
    ProjectileKeys keys;
    // Must stay below keys, which it is built from. Members are destroyed in reverse order, so its
    // destructor unregisters the board while the keys struct still exists, and the next test
    // starts without that registration.
    GlobalOperator globals{keys};
    floatCVK* healthKey = MakeKey<floatCVK>("health");
    Fighter gun{"Gun"};
    engine::Collider* gunCollider = nullptr;
    GeneralFloatOperationEffect* burn = nullptr;
    std::vector<std::unique_ptr<Bolt>> bolts;
};

// The whole chain runs here with nothing called by hand on the bolt: the shooter state takes it
// from the pool, physics carries it, its trigger reports the orc, the hit limit of 1 stops it, and
// the stop hands it back.
TEST_F(ProjectileTest, AShotBoltFliesIntoATaggedActorAppliesItsEffectOnceAndGoesBackToItsPool) {
    Fighter orc{"Orc"};
    orc.Set(healthKey, 10.0f);
    Tagged(orc, {"Enemy"});
    orc.Part("OrcBody", {0, 0, 3});
    Bolt& bolt = Made();
    // Set after the bolt was initialised by its pool, which is early enough because the tags are
    // consulted when something is hit.
    bolt.actor->requiredTags_ = {"Enemy"};
    bolt.actor->baseMoveSpeed_ = 10.0f;
    engine::SceneObject* templ = bolt.pooledAs;

    auto* pointKey = MakeKey<TransformCVK>("point");
    auto* ammoKey = MakeKey<floatCVK>("ammo");
    auto* waitKey = MakeKey<floatCVK>("wait");
    auto* templateKey = MakeKey<SceneObjectCVK>("bolt");
    gun.Set(pointKey, engine::Ref<engine::Transform>(gun.object()->transform()));
    // With 2 ammo per shot, 3 pays for one shot and leaves 1, which is too little for the second.
    auto ammo = gun.Set(ammoKey, 3.0f);
    gun.Set(waitKey, 0.5f);
    gun.Set(templateKey, engine::Ref<engine::SceneObject>(templ));
    gun.Set(keys.pool, engine::InterfaceRef<ISceneObjectPoolKeeper>(gun.actor->objects));
    auto* shooter = gun.object()->AddComponent<AutoShootProjectileState>();
    shooter->launchPointCVK_ = pointKey;
    shooter->launcherActorCVK_ = keys.launcher;
    shooter->poolModelCVK_ = keys.pool;
    shooter->ammoCVK_ = ammoKey;
    shooter->ammoUsageRatePerShot_ = 2.0f;
    shooter->launchedTemplateCVK_ = templateKey;
    shooter->perShotWaitDurationCVK_ = waitKey;
    shooter->projectileOfRK_ = engine::DataAsset::Create<RelationKey>();
    shooter->CheckoutEnter(gun.actor);

    Frames(4, 0.125f); // the wait ends in the fourth frame: one shot
    ASSERT_TRUE(bolt.actor->IsRunning());
    EXPECT_TRUE(bolt.object->activeSelf());
    EXPECT_FLOAT_EQ(ammo->Value(), 1.0f);
    // The values are shared pointers, so equality means one and the same set object, not two sets
    // with equal contents.
    EXPECT_EQ(bolt.actor->OwnedColliders()->Value(), keys.owned->Get(gun.board)->Value())
        << "the bolt shares the gun's owned set";
    // The bolt's own sphere joins the shared set for the flight, so the set grows on the gun's
    // side as well.
    EXPECT_TRUE(bolt.actor->OwnedColliders()->Value()->Contains(engine::Ref<engine::Collider>(bolt.sphere)));
    EXPECT_EQ(bolt.actor->CurrentAnyHitCount(), 0) << "the gun's own barrel is no hit";

    // The bound of 30 steps turns a bolt that misses into a failed check below instead of an
    // endless loop.
    for (int i = 0; i < 30 && bolt.actor->IsRunning(); ++i) engine::Application::Step(engine::Time::fixedDeltaTime());
    EXPECT_FALSE(bolt.actor->IsRunning()) << "one actor hit is its limit";
    EXPECT_EQ(bolt.actor->CurrentActorHitCount(), 1);
    EXPECT_TRUE(Burnt(orc));
    EXPECT_FALSE(bolt.object->activeSelf()) << "back in its pool";
    // The stop takes out the bolt's sphere and nothing else. Left in, a bolt lying in the pool
    // would still count among the gun's colliders; clearing the whole set would make the barrel a
    // hit for the next shot.
    EXPECT_FALSE(keys.owned->Get(gun.board)->Value()->Contains(
        engine::Ref<engine::Collider>(bolt.sphere)));
    EXPECT_TRUE(keys.owned->Get(gun.board)->Value()->Contains(
        engine::Ref<engine::Collider>(gunCollider)));

    // The second shot finds 1 of 2 ammo: nothing leaves the pool, the wait starts again.
    Frames(4, 0.125f);
    EXPECT_TRUE(log.Contains("Insufficient Ammo"));
    EXPECT_FALSE(bolt.actor->IsRunning());
    EXPECT_FLOAT_EQ(ammo->Value(), 1.0f);
    shooter->CheckoutExit();
}

TEST_F(ProjectileTest, TheTagRuleDecidesWhichActorsAreHit) {
    // The rows with an empty required list follow from plain logic. All of nothing is contained,
    // so MustContainAll passes and MustNotContainAll fails; none of nothing is contained, so
    // MustNotContainAny passes and AnyContain fails.
    struct Row {
        ListTagValidationMode mode;
        std::vector<std::string> required;
        std::vector<std::string> carried;
        bool hit;
    } rows[] = {
        {ListTagValidationMode::MustNotContainAll, {"A", "B"}, {"A"}, true},
        {ListTagValidationMode::MustNotContainAll, {"A", "B"}, {"A", "B"}, false},
        {ListTagValidationMode::MustContainAll, {}, {"X"}, true},
        {ListTagValidationMode::MustNotContainAny, {}, {"X"}, true},
        {ListTagValidationMode::AnyContain, {}, {"X"}, false},
        {ListTagValidationMode::MustNotContainAll, {}, {"X"}, false},
        {ListTagValidationMode::AnyContain, {"A", "B"}, {"B"}, true},
    };
    Bolt& bolt = Made();
    // High enough that no row's hit ends the flight while the table is being worked through.
    bolt.actor->maxActorHitTraveled_ = 100;
    Fire(bolt);
    // The counter is not reset between rows, so the expectation adds up as well: 1, 1, 2, 3, 3, 3,
    // 4.
    int expected = 0;
    for (const Row& row : rows) {
        bolt.actor->tagValidationMode_ = row.mode;
        bolt.actor->requiredTags_ = row.required;
        // Each row needs an actor of its own, because an actor counts only once per flight and a
        // reused target would hide later hits.
        Fighter target{"Target"};
        Tagged(target, row.carried);
        bolt.actor->OnUniqueEnter(target.object());
        if (row.hit) ++expected;
        EXPECT_EQ(bolt.actor->CurrentActorHitCount(), expected)
            << static_cast<int>(row.mode) << " " << row.carried.size();
    }
    Fighter untagged{"Untagged"};
    bolt.actor->OnUniqueEnter(untagged.object());
    EXPECT_EQ(bolt.actor->CurrentActorHitCount(), expected) << "no tag container, no hit";
}

TEST_F(ProjectileTest, AnActorIsAffectedOncePerFlightAndAgainAfterItsDestroyNotice) {
    Bolt& bolt = Made();
    bolt.actor->maxActorHitTraveled_ = 100;
    bolt.actor->requiredTags_ = {"Enemy"};
    Fighter orc{"Orc"};
    Tagged(orc, {"Enemy"});
    Fire(bolt);
    bolt.actor->OnUniqueEnter(orc.object());
    bolt.actor->OnUniqueEnter(orc.object());
    EXPECT_EQ(bolt.actor->CurrentActorHitCount(), 1);
    // The notice is raised by hand and the orc goes on existing. What matters is that the bolt
    // forgets the actor, so the next entry counts as a first one.
    orc.actor->onActorDestroyed.Invoke(orc.actor);
    bolt.actor->OnUniqueEnter(orc.object());
    EXPECT_EQ(bolt.actor->CurrentActorHitCount(), 2);
    // The notice has to drop the subscription of the first hit. Otherwise the second hit would add
    // another one, and the count would be 2.
    EXPECT_EQ(orc.actor->onActorDestroyed.Count(), 1u) << "one destroy subscription for the one entry";
}

// A limit of zero counts as reached at once and does not mean unlimited. The limits are looked at
// in the frame and not at the begin, so the bolt is still running right after Fire.
TEST_F(ProjectileTest, LimitsLeftAtZeroStopInTheFirstFrameAndAStoppedFlightIsNotStoppedTwice) {
    Bolt& bolt = Made();
    bolt.actor->maxTimeTraveled_ = 0.0f;
    bolt.actor->maxDistanceTraveled_ = 0.0f;
    bolt.actor->maxActorHitTraveled_ = 0;
    bolt.actor->maxAnyHitTraveled_ = 0;
    auto* stopTemplate = engine::SceneObject::CreateTemplate("Puff");
    stopTemplate->AddComponent<GOPoolMember>();
    // The pool hands out this prepared object for the template, so the test can watch a known
    // instance instead of searching the scene for a new one.
    engine::SceneObject* puff = engine::SceneObject::Create("PuffInstance");
    puff->AddComponent<GOPoolMember>();
    gun.actor->objects->TryAddPool(nullptr, stopTemplate, {puff}, 0);
    bolt.actor->onStopTemplate_ = stopTemplate;
    Fire(bolt);
    ASSERT_TRUE(bolt.actor->IsRunning());
    Frames(1);
    EXPECT_FALSE(bolt.actor->IsRunning());
    EXPECT_TRUE(puff->activeSelf()) << "the stop template is spawned where it stopped";
    // The flight has already stopped itself, so this call must pass without a logged error.
    bolt.actor->Stop();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts().front();
}

TEST_F(ProjectileTest, ANewFlightClearsTheCountersAndTheHitActors) {
    Bolt& bolt = Made();
    bolt.actor->maxActorHitTraveled_ = 100;
    bolt.actor->requiredTags_ = {"Enemy"};
    Fighter orc{"Orc"};
    Tagged(orc, {"Enemy"});
    Fire(bolt);
    bolt.actor->OnUniqueEnter(orc.object());
    // The arm counts as any hit but not as an actor hit, and the barrel belongs to the launcher's
    // owned set, so two enters give a count of 1.
    bolt.actor->OnTriggerDetectorEnter(orc.Part("Arm"));
    bolt.actor->OnTriggerDetectorEnter(gunCollider);
    EXPECT_EQ(bolt.actor->CurrentAnyHitCount(), 1) << "an owned collider is no hit";
    // Besides ending the flight, the stop returns the bolt to its pool, which the second Fire
    // needs.
    bolt.actor->Stop();
    Fire(bolt);
    EXPECT_EQ(bolt.actor->CurrentActorHitCount(), 0);
    EXPECT_EQ(bolt.actor->CurrentAnyHitCount(), 0);
    // Checks the record of hit actors apart from the counters: if the orc were still remembered,
    // this enter would be ignored and the count would stay 0.
    bolt.actor->OnUniqueEnter(orc.object());
    EXPECT_EQ(bolt.actor->CurrentActorHitCount(), 1);
}

TEST_F(ProjectileTest, WithoutARegisteredOperatorBoardTheFlightLogsAndAppliesNothing) {
    // Has to come before Fire, since the flight looks for the board when it begins.
    GlobalBlackboardKeeper::Remove(keys.operatorBoard);
    Bolt& bolt = Made();
    bolt.actor->maxActorHitTraveled_ = 100;
    bolt.actor->requiredTags_ = {"Enemy"};
    Fighter orc{"Orc"};
    Tagged(orc, {"Enemy"});
    Fire(bolt);
    EXPECT_TRUE(log.ContainsSubstring(": no global blackboard is registered under " + keys.operatorBoard->ToString() +
                                      " (_operatorBlackboardKey); hits apply no float effects"))
        << "the message names the key to mend";
    bolt.actor->OnUniqueEnter(orc.object());
    // The hit is still counted, so the flight limits keep working without the operator; only the
    // effects are left out.
    EXPECT_EQ(bolt.actor->CurrentActorHitCount(), 1);
    EXPECT_FALSE(Burnt(orc));
}

TEST_F(ProjectileTest, SubStatesRunWithTheFlightTheModifierScalesTheSpeedAndIsResetAtStop) {
    engine::SceneObject* states = engine::SceneObject::Create("Trail");
    states->AddComponent<FlightProbe>();
    auto* modifierKey = MakeKey<floatCVK>("modifier");
    auto modifier = Holding(2.0f);
    // The modifier must be on the board inside this callback. Initialisation, which the pool
    // triggers right after it, remembers the value 2 for the reset at stop.
    Bolt& bolt = Made([&](Bolt& b) {
        b.actor->stateLocation_ = states->transform();
        b.board->ReplaceOrCreateAdd(*modifierKey, modifier);
        b.actor->speedModifierCVK_ = modifierKey;
        b.actor->resetModifierOnStop_ = true;
        b.actor->applyVelocityOnlyAtLaunch_ = true;
    });
    Take();
    Fire(bolt);
    EXPECT_EQ(Take(), (Lines{"Trail enter"}));
    // The bolt's base speed is left at its default of 5, and the modifier doubles it.
    EXPECT_EQ(bolt.body->velocity(), engine::Vector3(0, 0, 10)) << "5 x 2 along its forward";
    // Both the modifier and the body are changed, so a velocity written again each step would show
    // as 5 x 3 = 15 instead of the 1 set on the body.
    modifier->SetValue(3.0f);
    bolt.body->SetVelocity({0, 0, 1});
    engine::Application::Step(engine::Time::fixedDeltaTime());
    EXPECT_NEAR(bolt.body->velocity().z, 1.0f, 1e-4f) << "velocity only at launch";
    bolt.actor->Stop();
    EXPECT_EQ(Take(), (Lines{"Trail exit"}));
    // The modifier stood at 3 just before the stop, so 2 can only come from the reset.
    EXPECT_FLOAT_EQ(modifier->Value(), 2.0f) << "the value it had at initialisation";
}

TEST_F(ProjectileTest, EachActorHitSpawnsTheHitTemplateOneUnitBackAlongItsForward) {
    Bolt& bolt = Made();
    bolt.actor->maxActorHitTraveled_ = 100;
    bolt.actor->requiredTags_ = {"Enemy"};
    engine::SceneObject* sparkTemplate = engine::SceneObject::CreateTemplate("Spark");
    sparkTemplate->AddComponent<GOPoolMember>();
    engine::SceneObject* spark = engine::SceneObject::Create("SparkInstance");
    spark->AddComponent<GOPoolMember>();
    gun.actor->objects->TryAddPool(nullptr, sparkTemplate, {spark}, 0);
    bolt.actor->perActorHitTemplate_ = sparkTemplate;
    // Placed before Fire, because taking the bolt from the pool does not move it. With its forward
    // along +z, one unit back from z = 4 gives the 3 expected below.
    bolt.object->transform()->SetPosition({0, 0, 4});
    Fighter orc{"Orc"};
    Tagged(orc, {"Enemy"});
    Fire(bolt);
    bolt.actor->OnUniqueEnter(orc.object());
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(spark->transform()->parent(), nullptr);
    EXPECT_NEAR(engine::Vector3::Distance(spark->transform()->position(), {0, 0, 3}), 0.0f, 1e-5f);
}

TEST_F(ProjectileTest, TheStopStateLaunchesAnExplosionWithTheProjectileBoardAndReturnsTheProjectileAtExit) {
    Bolt& bolt = Made();
    auto* fromKey = MakeKey<IVariableBlackboardCVK>("from");
    auto* templateKey = MakeKey<SceneObjectCVK>("blast");
    Fighter blast{"Blast"};
    // The blast has to be idle when its pool gets it, so that IsRunning later proves the launch.
    blast.actor->StopIfNot();
    // The blast's board needs this variable beforehand, as the stopping state writes the
    // projectile's board into it.
    blast.Set(fromKey, BlackboardReference{});
    engine::SceneObject* blastTemplate = PoolOf(gun.actor->objects, "BlastTemplate", {blast.object()});
    bolt.board->ReplaceOrCreateAdd(*templateKey, Holding(engine::Ref<engine::SceneObject>(blastTemplate)));
    auto* stopping = bolt.object->AddComponent<ProjectileStopping>();
    stopping->poolModelCVK_ = keys.pool;
    stopping->explosionTemplateCVK_ = templateKey;
    stopping->explosionActorBlackboardCVK_ = fromKey;
    stopping->poolMember_ = bolt.object->GetComponent<GOPoolMember>();
    Fire(bolt);
    // Moved after the launch, so the explosion's position shows that the place is read when the
    // stopping state is entered.
    bolt.object->transform()->SetPosition({0, 0, 6});
    // Launching and finishing both happen within this call. The projectile stays active until the
    // exit, so its board remains in use by a live object while the explosion starts.
    stopping->CheckoutEnter(bolt.actor);
    EXPECT_TRUE(stopping->IsFinished());
    EXPECT_TRUE(blast.actor->IsRunning());
    EXPECT_EQ(fromKey->Get(blast.board)->Value().get(), bolt.board);
    EXPECT_EQ(blast.object()->transform()->position(), engine::Vector3(0, 0, 6));
    EXPECT_TRUE(bolt.object->activeSelf());
    stopping->CheckoutExit();
    EXPECT_FALSE(bolt.object->activeSelf()) << "returned at exit";
}

// The body starts at rest, 4 m/s short of the desired velocity, but the force does not scale with
// that gap: its size is the mass times the control power, so the acceleration is 5 m/s^2 whatever
// the mass.
TEST(ProjectileMovement, TheSteeringForceHasConstantSizeTowardTheDesiredVelocity) {
    Fighter bolt{"Steered"};
    auto* body = bolt.object()->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->mass = 2.0f;
    auto* bodyKey = MakeKey<RigidbodyCVK>("body");
    auto* speedKey = MakeKey<floatCVK>("speed");
    bolt.Set(bodyKey, engine::Ref<engine::Rigidbody>(body));
    bolt.Set(speedKey, 4.0f);
    auto* state = bolt.object()->AddComponent<ProjectileMovementState>();
    state->rigidbodyCVK_ = bodyKey;
    state->moveSpeedCVK_ = speedKey;
    state->movementControlPower_ = 5.0f;
    state->CheckoutEnter(bolt.actor);
    EXPECT_EQ(state->DesiredVelocity(), engine::Vector3(0, 0, 4)) << "forward times the speed";
    engine::Application::Step(engine::Time::fixedDeltaTime());
    // 2 x 5 = 10 N on 2 kg for one step: 5 m/s^2 toward +z.
    EXPECT_NEAR(body->velocity().z, 5.0f * engine::Time::fixedDeltaTime(), 1e-4f);
    state->CheckoutExit();
    const engine::Vector3 after = body->velocity();
    engine::Application::Step(engine::Time::fixedDeltaTime());
    // Exact equality is fair here, because gravity is off and an untouched body keeps its
    // velocity.
    EXPECT_EQ(body->velocity(), after) << "no force after exit";
}

TEST(ProjectileStoppingState, ADyingProjectileLaunchesNothingAndDoesNotFinish) {
    engine::SceneObject* object = engine::SceneObject::Create("Dying");
    auto* actor = object->AddComponent<DoomedActor>();
    auto* board = object->AddComponent<VariableBlackboard>();
    board->InitializeStandard();
    actor->SetBlackboard(board);
    actor->InitializeIfNot();
    actor->dying = true;
    engine::LogCapture log;
    // No key is set on this state, so anything it did past the check for a dying actor would meet
    // an empty field.
    auto* stopping = object->AddComponent<ProjectileStopping>();
    stopping->CheckoutEnter(actor);
    EXPECT_FALSE(stopping->IsFinished());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "not even the missing pool is looked at";
}

} // namespace
} // namespace kestrun::effects_test
