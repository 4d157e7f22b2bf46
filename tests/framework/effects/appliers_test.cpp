// The appliers: which contacts they accept, whom they pick and in which
// order they run their lists.

#include <gtest/gtest.h>

#include "effect_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "framework/detection/main_states/collision_main_detection_state.h"
#include "framework/effects/appliers/effect_appliers.h"
#include "framework/effects/appliers/float_operation_appliers.h"
#include "framework/fields/operators/float_variable_operator_component.h"
#include "framework/effects/hit_detection/sweep_hit_states.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// A main in the middle of its destruction.
class DyingActor : public StrippedActor {
public:
    // Reports dying from the start while the object stays alive, so a test can offer it to an
    // applier without destroying anything.
    bool IsBeingDestroyed() const override { return true; }
    static void Describe(engine::TypeBuilder<DyingActor>& t) { t.Base<StrippedActor>(); }
};

const test::Setup setup([] {
    engine::RegisterType<PooledActor>();
    engine::RegisterType<ProbeEffect>();
    engine::RegisterType<DyingActor>();
});

class AppliersTest : public testing::Test {
protected:
    // The journal lives outside the fixture, so lines left by an earlier test would turn up in the
    // first Take() of the next one.
    AppliersTest() { Journal().clear(); }
    // The mode decides whose list the running effect is parked on, the target's or the source's,
    // and listKey finds that list on the chosen main. A test that uses this therefore sets up
    // tracking for the mains concerned.
    LingeringEffectSetup Lingering(EffectState* effect, LingerMode mode) {
        LingeringEffectSetup setup;
        setup.EffectState = Field(effect);
        setup.LingerMode = mode;
        setup.lingeringListIEffects_ = listKey;
        return setup;
    }
    // Owner and collider are passed separately, so a hit can name one main as its owner while its
    // collider is a part of another. The hit point is the same for every hit.
    DetectionEventArg HitOn(IMainBehaviour* owner, engine::Collider* collider) {
        DetectionEventArg arg;
        arg.ColliderOwner = owner;
        arg.Collider = collider;
        arg.HitFrameInfo.HitPoint = {1, 0, 0};
        return arg;
    }

    SignalingListIEffectStateCVK* listKey = MakeKey<SignalingListIEffectStateCVK>("effects");
    Fighter hero{"Hero"};
    Fighter orc{"Orc"};
};

TEST_F(AppliersTest, AMainWithTwoCollidersInATriggerIsAffectedOnceUntilBothLeave) {
    auto* zone = engine::SceneObject::Create("Zone")->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    auto* detector = zone->sceneObject()->AddComponent<TriggerDetector>();
    detector->SetUseArgEvent(true);
    Frames(1, 0.02f); // the detector takes its collider at its start
    auto* applier = hero.object()->AddComponent<OnTriggerDetectorEnterApplyEffect>();
    applier->triggerDetector_ = detector;
    ProbeEffect* burn = Probe("burn");
    applier->instantEffects_.push_back(Field(burn));
    // The zone stands at the origin and the leg at x 2, so the point halfway is (1, 0, 0) and the
    // unit direction toward the leg is (1, 0, 0) as well.
    engine::SphereCollider* leg = orc.Part("Leg", {2, 0, 0});
    engine::SphereCollider* arm = orc.Part("Arm");

    applier->CheckoutEnter(hero.actor);
    detector->OnTriggerEnter(*leg);
    // The arm belongs to a main that is already inside, so its entry is noted but applies nothing.
    detector->OnTriggerEnter(*arm);
    EXPECT_EQ(Take(), (Lines{"burn enter Hero->Orc", "burn exit"}));
    // Between the detector and the entering collider, pointing at the collider.
    EXPECT_EQ(burn->Point(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(burn->EffectDirection(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(burn->SourceCollider(), zone);
    // The arm came in later without an application, so the effect still holds the leg that caused
    // the only one.
    EXPECT_EQ(burn->OtherCollider(), leg);
    // The orc's colliders inside go from two to one and back to two. The number never reaches
    // zero, so the leg's return is not a new entry of the main.
    detector->OnTriggerExit(*leg);
    detector->OnTriggerEnter(*leg);
    EXPECT_TRUE(Take().empty()) << "one collider stayed inside";
    // Now both leave, the main is forgotten, and the arm alone is enough to apply the effect
    // again.
    detector->OnTriggerExit(*leg);
    detector->OnTriggerExit(*arm);
    detector->OnTriggerEnter(*arm);
    EXPECT_EQ(Take(), (Lines{"burn enter Hero->Orc", "burn exit"}));

    // Still inside when the state exits, gone while it is exited: the next
    // entry counts as a first one.
    applier->CheckoutExit();
    // The arm sent no exit. If it were still remembered, the leg's entry below would be the orc's
    // second collider and would apply nothing.
    EXPECT_EQ(applier->EnteredCount(), 0u);
    applier->CheckoutEnter(hero.actor);
    detector->OnTriggerEnter(*leg);
    EXPECT_EQ(Take(), (Lines{"burn enter Hero->Orc", "burn exit"}));
}

TEST_F(AppliersTest, ASweepHitOnADyingOwnerIsIgnoredByTheListApplierButNotByThePointApplier) {
    auto* sweep = hero.object()->AddComponent<ActivationContinuousHitDetectionState>();
    auto* dying = engine::SceneObject::Create("Dying")->AddComponent<DyingActor>();
    dying->InitializeIfNot();
    // Both parts hang on the orc. Whom a hit counts for is decided by the owner written into the
    // event, so this one can stand in a hit on the dying main.
    engine::SphereCollider* dyingPart = orc.Part("Ghost");
    engine::SphereCollider* orcPart = orc.Part("Chest");

    // This local hides the fixture's member of the same name: it is the key of a list of hit
    // states, not of lingering effects.
    auto* listKey = MakeKey<ListHitDetectionStateCVK>("sweeps");
    hero.Set(listKey, std::make_shared<std::vector<engine::Ref<HitDetectionState>>>(
                          std::vector<engine::Ref<HitDetectionState>>{sweep}));
    // The list applier reaches the sweep through the key on the hero's board, the point applier
    // through a direct reference, so one onHit drives both.
    auto* list = hero.object()->AddComponent<ApplyEffectsOnDetectorListHitState>();
    list->StateList().Key = listKey;
    list->Handler().InstantEffects().push_back(Field(Probe("listed")));

    auto* point = hero.object()->AddComponent<ApplyEffectStateOnPointHit>();
    point->state_ = sweep;
    // A stack definition with a relation object and no relations on its stack resolves to that
    // object's own main, which makes the hero the source of the point applier's effects.
    auto* self = hero.object()->AddComponent<RelationStackDefinition>();
    self->SetRelationObject(hero.object()->GetComponent<RelationObject>());
    point->sourceStack_ = self;
    point->instantEffects_.push_back(Probe("pointed"));

    // The list applier enters first, and its lines are expected first whenever both accept a hit.
    list->CheckoutEnter(hero.actor);
    point->CheckoutEnter(hero.actor);
    // The hit is raised by hand on the sweep's event, with no cast behind it, so what the journal
    // shows depends on the appliers' own checks.
    sweep->onHit.Invoke(HitOn(dying, dyingPart));
    EXPECT_EQ(Take(), (Lines{"pointed enter Hero->Dying", "pointed exit"}));
    sweep->onHit.Invoke(HitOn(orc.actor, orcPart));
    EXPECT_EQ(Take(), (Lines{"listed enter Hero->Orc", "listed exit", "pointed enter Hero->Orc", "pointed exit"}));
    orcPart->SetEnabled(false);
    sweep->onHit.Invoke(HitOn(orc.actor, orcPart));
    EXPECT_EQ(Take(), (Lines{"pointed enter Hero->Orc", "pointed exit"})) << "a disabled collider is ignored by the list applier";

    list->CheckoutExit();
    point->CheckoutExit();
    // The point applier took this very hit a moment ago, so an empty journal shows that the exit
    // made it let go of the event.
    sweep->onHit.Invoke(HitOn(orc.actor, orcPart));
    EXPECT_TRUE(Take().empty());
}

TEST_F(AppliersTest, TheCollisionApplierRunsItsListsThenTheStacksAndTheSelfApplierParksOnItsMain) {
    // Both mains need a list: the target-mode effects are parked on the orc, the source-mode
    // effect of the self applier on the hero.
    Tracking(orc, listKey);
    Tracking(hero, listKey);
    auto* stackKey = MakeKey<EffectStackCVK>("stack");
    // The stack carries the same two kinds of list as the applier, but is found through a key on
    // the hero's board, so it can be exchanged without touching the component.
    auto* stack = engine::DataAsset::Create<EffectStack>();
    stack->InstantEffects.push_back(Field(Probe("stackInstant")));
    stack->LingeringEffectSetups.push_back(Lingering(Probe("stackLingering"), LingerMode::Target));
    hero.Set(stackKey, engine::Ref<EffectStack>(stack));

    auto* contacts = hero.object()->AddComponent<CollisionMainDetectionState>();
    auto* applier = hero.object()->AddComponent<ApplyEffectsOnMainCollisionDetectorHitState>();
    applier->mainCollisionState_ = contacts;
    applier->EffectStackField().Key = stackKey;
    applier->instantEffects_.push_back(Field(Probe("instant")));
    applier->lingeringEffects_.push_back(Lingering(Probe("lingering"), LingerMode::Target));
    auto* self = hero.object()->AddComponent<ApplySelfEffectsOnTriggerEnterState>();
    self->mainCollisionState_ = contacts;
    self->lingeringEffects_.push_back(Lingering(Probe("selfLingering"), LingerMode::Source));

    applier->CheckoutEnter(hero.actor);
    self->CheckoutEnter(hero.actor);
    engine::Collision collision;
    collision.collider = orc.Part("Shield");
    // The length is 2 on purpose: a direction that was not normalised would show up as (0, 0, 2).
    collision.relativeVelocity = {0, 0, 2};
    CollisionEventArgs args;
    // The event holds a pointer to this local, so the collision must outlive the Invoke, and the
    // contact added below is still seen through it.
    args.Collision = &collision;
    args.CollidedMain = orc.actor;
    collision.contacts.push_back(engine::ContactPoint{{0, 1, 0}, {0, 0, -1}, 0.0f, {}, {}});
    contacts->onUniqueEnter.Invoke(args);
    // Instant effects run on the asset itself, which is why the probe can be read back from the
    // list. Lingering ones run on a copy, hence the (Clone) in their names.
    auto* instant = dynamic_cast<ProbeEffect*>(applier->instantEffects_[0].AssetEffectState.get());
    EXPECT_EQ(instant->Point(), engine::Vector3(0, 1, 0)) << "the first contact";
    EXPECT_EQ(instant->EffectDirection(), engine::Vector3(0, 0, 1)) << "the relative velocity, normalised";
    // The order is the applier's own instant and lingering lists, then the stack's two in the same
    // order, then the self applier, which entered second. The lingering effects have no exit line
    // because they are still running.
    EXPECT_EQ(Take(), (Lines{"instant enter Hero->Orc", "instant exit", "lingering(Clone) enter Hero->Orc",
                             "stackInstant enter Hero->Orc", "stackInstant exit", "stackLingering(Clone) enter Hero->Orc",
                             "selfLingering(Clone) enter Hero->Orc"}));
    auto* heroList = listKey->Get(hero.board)->Value().get();
    // Three lingering effects are running, but the two in target mode belong to the orc's list.
    ASSERT_EQ(heroList->Count(), 1) << "the self applier's source-mode effect is parked on its own main";
}

TEST_F(AppliersTest, CollisionAndTriggerAppliersIgnoreADyingMainOrADisabledCollider) {
    auto* dying = engine::SceneObject::Create("Dying")->AddComponent<DyingActor>();
    dying->InitializeIfNot();
    engine::SphereCollider* ghost = orc.Part("Ghost");
    engine::SphereCollider* chest = orc.Part("Chest");
    auto* contacts = hero.object()->AddComponent<CollisionMainDetectionState>();
    auto* collisionApplier = hero.object()->AddComponent<ApplyEffectsOnMainCollisionDetectorHitState>();
    collisionApplier->mainCollisionState_ = contacts;
    collisionApplier->instantEffects_.push_back(Field(Probe("collided")));
    auto* selfApplier = hero.object()->AddComponent<ApplySelfEffectsOnTriggerEnterState>();
    selfApplier->mainCollisionState_ = contacts;
    selfApplier->instantEffects_.push_back(Field(Probe("self")));
    // Both collision appliers listen to the same contacts state, so one Invoke per row tests the
    // two together.
    collisionApplier->CheckoutEnter(hero.actor);
    selfApplier->CheckoutEnter(hero.actor);

    auto* zone = engine::SceneObject::Create("Zone")->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    auto* detector = zone->sceneObject()->AddComponent<TriggerDetector>();
    detector->SetUseArgEvent(true);
    auto* triggerApplier = hero.object()->AddComponent<OnTriggerDetectorEnterApplyEffect>();
    triggerApplier->triggerDetector_ = detector;
    triggerApplier->instantEffects_.push_back(Field(Probe("triggered")));
    triggerApplier->CheckoutEnter(hero.actor);

    // Each of the first two rows breaks one condition and keeps the other: a dying main with an
    // enabled collider, then a living main with a disabled one. The last row meets both and shows
    // that the appliers do work in this set-up.
    struct Row {
        IMainBehaviour* main;
        engine::Collider* collider;
        bool enabled;
        bool applied;
    } rows[] = {{dying, ghost, true, false}, {orc.actor, chest, false, false}, {orc.actor, chest, true, true}};
    for (const Row& row : rows) {
        // The last two rows share the chest, so the flag has to be set again for each row.
        row.collider->SetEnabled(row.enabled);
        engine::Collision collision;
        collision.collider = row.collider;
        CollisionEventArgs args;
        args.Collision = &collision;
        args.CollidedMain = row.main;
        contacts->onUniqueEnter.Invoke(args);
        TriggerEventArgs trigger;
        trigger.OtherCollider = row.collider;
        trigger.HasCollidedMain = true;
        trigger.CollidedMain = row.main;
        // The applier's handler is called directly, past the detector, so the result shows the
        // applier's own check of main and collider.
        triggerApplier->OnUniqueEnter(trigger);
        // The exit ends the row's entry. Rows two and three both name the orc, and an entry left
        // over from the second could make the third look like a further collider of a main already
        // inside.
        triggerApplier->OnUniqueExit(trigger);
        const Lines expected = row.applied ? Lines{"collided enter Hero->Orc", "collided exit", "self enter Hero->Orc",
                                                   "self exit", "triggered enter Hero->Orc", "triggered exit"}
                                           : Lines{};
        EXPECT_EQ(Take(), expected) << NameOf(row.main) << " " << row.enabled;
    }
}

TEST_F(AppliersTest, FloatOperationsFollowTheBoolApplyingStoppingAndApplyingAgain) {
    auto* healthKey = MakeKey<floatCVK>("health");
    auto* operatorKey = MakeKey<FloatVariableOperatorComponentCVK>("operator");
    auto* burningKey = MakeKey<boolCVK>("burning");
    hero.Set(healthKey, 10.0f);
    auto* floatOperator = hero.object()->AddComponent<FloatVariableOperatorComponent>();
    // The operator is started by hand because no frame runs in this test.
    floatOperator->StartIfNot();
    hero.Set(operatorKey, engine::Ref<FloatVariableOperatorComponent>(floatOperator));
    // The variable is kept so that the test can flip the value the state listens to.
    auto burning = hero.Set(burningKey, true);
    auto* burn = engine::DataAsset::Create<GeneralFloatOperationEffect>();
    // A persistent operation stays on the operator until it is taken off, so its presence shows
    // whether the state currently applies it.
    burn->Mode = FloatOperationMode::Persistent;
    burn->Type = FloatOperationType::Subtract;
    burn->ModifiedCVK = healthKey;
    auto* state = hero.object()->AddComponent<ApplyFloatEffectsOnBoolValueState>();
    state->effects_.push_back(burn);
    state->floatOperatorCVK_ = operatorKey;
    state->boolValueCVK_ = burningKey;
    // An operation is looked up by its source object together with its effect, so both must be the
    // ones the state used.
    auto applied = [&] { return floatOperator->HasFloatOperation(hero.object(), burn); };

    // Entering has to look at the current value as well as listen for changes: the bool was set to
    // true earlier and sends no change now.
    state->CheckoutEnter(hero.actor);
    EXPECT_TRUE(applied()) << "the bool already held the required value";
    burning->SetValue(false);
    EXPECT_FALSE(applied());
    burning->SetValue(true);
    EXPECT_TRUE(applied());
    // The bool is still true here, so it is the exit itself that takes the operation off.
    state->CheckoutExit();
    EXPECT_FALSE(applied());
    // Going through false makes the following true a real change, the same one that applied the
    // operation while the state was entered.
    burning->SetValue(false);
    burning->SetValue(true);
    EXPECT_FALSE(applied()) << "an exited state no longer listens";
}

} // namespace
} // namespace kestrun::effects_test
