// The effects themselves: damage with its tagged change and positional
// event, plain and lingering float changes, pool transfer, trigger
// modification, and pushes on the physics layer's bodies.

#include <gtest/gtest.h>

#include "effect_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/effects/value_effects/float_effects.h"
#include "framework/effects/model/effect_apply_handler.h"
#include "framework/effects/value_effects/force_effects.h"
#include "framework/effects/value_effects/signal_effects.h"
#include "framework/effects/value_effects/transfer_states.h"
#include "framework/foundation/services/tag_container.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// Runs value, signal and force effects against small hand-built actors and reads the results back
// from their variables. Instant effects are given their participants and act within the call;
// lingering and transferring ones are entered and then move on with the frames. In most cases a
// key names a variable and a participant says whose variable is meant, so one key can stand for a
// different value on each actor. Tests of listening states also exit them and repeat the stimulus,
// to show that nothing is heard any more.
const test::Setup setup([] {
    engine::RegisterType<PooledActor>();
    engine::RegisterType<ProbeEffect>();
});

// The last two parameter types are derived from the field, so one helper serves float, bool,
// registry, transform and body fields, and a key of an unrelated type does not compile.
template <class Field>
void Bind(Field& field, typename Field::MainType participant, decltype(field.Key.get()) key) {
    field.Key = key;
    field.SetByType(participant);
}

using Who = EffectMainType;

// Records both announcements of a hit in one list, so that a test can check their order as well as
// their content.
class DamageTest : public testing::Test {
protected:
    DamageTest() {
        attacker.Set(attributeKey, 2.0f);
        attacker.Set(itemKey, 3.0f);
        attacker.Set(magnitudeKey, 1.5f);
        health = victim.Set(healthKey, 20.0f);
        registry = victim.object()->AddComponent<PositionalEventRegistry>();
        victim.Set(registryKey, engine::Ref<PositionalEventRegistry>(registry));
        damage = engine::DataAsset::Create<InstantItemAttributeAbilityFloatEffectState>();
        damage->effectType_ = Tag("Slash");
        damage->Type = FloatOperationType::Subtract;
        Bind(damage->modifiedFloat_, Who::Target, healthKey);
        Bind(damage->attributeValue_, Who::Source, attributeKey);
        Bind(damage->itemValue_, Who::Source, itemKey);
        Bind(damage->positionalEventRegistry_, Who::Target, registryKey);
        // Bound here, but the variable itself is created only in the test about the dead. The
        // other test therefore also shows that a victim without it can be hurt.
        Bind(damage->isDead_, Who::Target, deadKey);
        damage->abilityMagnitude_.Key = magnitudeKey;
        // Both listeners write to the same list; separate lists would lose the order between the
        // change and the event.
        health->onTaggedVariableChange().Subscribe(
            [this](IVariable<float>*, std::string tag, float, float) { heard.push_back("change " + tag); });
        registry->onRegisterFloatEvent.Subscribe(
            [this](PositionalEventRegistry*, std::string tag, PositionalEventArgs args) {
                heard.push_back("event " + tag + " from " + NameOf(args.Source));
            });
    }
    // The participants are set anew for each strike, and the effect has done its work when the
    // call returns.
    void Hit() {
        damage->SetSource(attacker.actor);
        damage->SetTarget(victim.actor);
        damage->CheckoutInstant(attacker.actor);
    }

    floatCVK* healthKey = MakeKey<floatCVK>("health");
    floatCVK* attributeKey = MakeKey<floatCVK>("strength");
    floatCVK* itemKey = MakeKey<floatCVK>("blade");
    floatCVK* magnitudeKey = MakeKey<floatCVK>("magnitude");
    boolCVK* deadKey = MakeKey<boolCVK>("dead");
    PositionalEventRegistryCVK* registryKey = MakeKey<PositionalEventRegistryCVK>("registry");
    Fighter attacker{"Attacker"};
    Fighter victim{"Victim"};
    std::shared_ptr<CustomVariable<float>> health;
    PositionalEventRegistry* registry = nullptr;
    InstantItemAttributeAbilityFloatEffectState* damage = nullptr;
    Lines heard;
};

TEST_F(DamageTest, TwoTimesThreeTimesOneAndAHalfSubtractsNineAndTheChangeComesBeforeTheEvent) {
    Hit();
    EXPECT_FLOAT_EQ(health->Value(), 11.0f);
    // The tag is the effect's instance id followed by its type, so it has to be built at run time.
    const std::string tag = std::to_string(damage->GetInstanceID()) + "Slash";
    EXPECT_EQ(heard, (Lines{"change " + tag, "event " + tag + " from Attacker"}));
    // One strike leaves exactly one entry in the registry, besides calling the listener.
    EXPECT_EQ(registry->attackEvents().size(), 1u);
}

TEST_F(DamageTest, ARefusedChangeAnnouncesNothingAndTheDeadTakeNoDamage) {
    // Vetoes each change of the health. The strike is still carried out, so the empty registry
    // shows that the event depends on the change having gone through.
    health->RegisterChangeDelegator([](VariableDelegateResult<float>& result) { result.ShouldChange = false; });
    Hit();
    EXPECT_FLOAT_EQ(health->Value(), 20.0f);
    EXPECT_TRUE(registry->attackEvents().empty());

    // Without this the veto would still hold the health at 20 and hide whether the dead flag does
    // anything.
    health->ClearAllDelegators();
    victim.Set(deadKey, true);
    heard.clear();
    Hit();
    EXPECT_FLOAT_EQ(health->Value(), 20.0f);
    EXPECT_TRUE(heard.empty());
}

// The full change is the modifier times the magnitude, 4 x 2 = 8, which gives 18 for the plain
// addition. Multiply is a valid enum value that this effect leaves without any result.
TEST(InstantFloatEffect, PerSecondScalesByTheFrameAndOnlyAddAndSubtractChange) {
    floatCVK* valueKey = MakeKey<floatCVK>("value");
    floatCVK* modifierKey = MakeKey<floatCVK>("modifier");
    Fighter self{"Self"};
    auto value = self.Set(valueKey, 10.0f);
    self.Set(modifierKey, 4.0f);
    auto* effect = engine::DataAsset::Create<InstantFloatEffectState>();
    Bind(effect->modifiedFloat_, Who::Executor, valueKey);
    Bind(effect->modifierFloat_, Who::Executor, modifierKey);
    effect->magnitude_ = 2.0f;
    struct Row {
        FloatOperationType type;
        bool perSecond;
        float expected;
    } rows[] = {{FloatOperationType::Add, false, 18.0f},
                {FloatOperationType::Subtract, true, 9.0f}, // 8 x 0.125
                {FloatOperationType::Multiply, false, 10.0f}};
    // Fixes the frame time before the loop, because the instant call itself advances no time and
    // the per-second row is scaled by the current frame.
    Frames(1, 0.125f);
    for (const Row& row : rows) {
        // Each row starts from 10 again, so the expected values do not build on one another.
        value->SetValue(10.0f);
        effect->Type = row.type;
        effect->isPerSecond_ = row.perSecond;
        effect->CheckoutInstant(self.actor);
        EXPECT_FLOAT_EQ(value->Value(), row.expected) << static_cast<int>(row.type);
    }
}

// A boost of 10 on a speed of 5, limited to one second. The tests never enter the effect
// themselves: adding an instance to the tracked list is enough.
class LingeringAdditionTest : public testing::Test {
protected:
    LingeringAdditionTest() {
        speed = runner.Set(speedKey, 5.0f);
        runner.Set(boostKey, 10.0f);
        ending = runner.Set(endKey, false);
        list = runner.Set(listKey, std::make_shared<EffectStateList>());
        // Has to be in place before anything is parked, since it is what enters an added instance
        // and removes a finished one.
        Tracking(runner, listKey);
        boost = engine::DataAsset::Create<LingeringFloatAdditionEffect>();
        Bind(boost->modified_, Who::Executor, speedKey);
        Bind(boost->modifier_, Who::Executor, boostKey);
        Bind(boost->endingTriggerBool_, Who::Executor, endKey);
        boost->maxDuration_ = 1.0f;
    }
    // A pooled instance handed to the tracking state, as an applier parks it.
    void Park() {
        // Each call asks the runner's pools for an instance of the configured asset, and that
        // instance goes into the list, not the asset itself.
        auto* instance = dynamic_cast<IEffectState*>(
            boost->GetPluggableInstance(runner.actor->SOPool(), runner.actor->GOPool()));
        // A fatal assertion returns from this helper only, which is why the helper is void; the
        // null is then never added.
        ASSERT_NE(instance, nullptr);
        list->Value()->Add(instance);
    }

    floatCVK* speedKey = MakeKey<floatCVK>("speed");
    floatCVK* boostKey = MakeKey<floatCVK>("boost");
    boolCVK* endKey = MakeKey<boolCVK>("end");
    SignalingListIEffectStateCVK* listKey = MakeKey<SignalingListIEffectStateCVK>("effects");
    Fighter runner{"Runner"};
    std::shared_ptr<CustomVariable<float>> speed;
    std::shared_ptr<CustomVariable<bool>> ending;
    std::shared_ptr<CustomVariable<EffectStateListRef>> list;
    LingeringFloatAdditionEffect* boost = nullptr;
};

TEST_F(LingeringAdditionTest, AddsAtEnterAndTakesItAwayWhenItsTimeIsUp) {
    Park();
    // No frame has run yet, so the addition happens while the instance is being added to the list.
    EXPECT_FLOAT_EQ(speed->Value(), 15.0f);
    Frames(8); // exactly its duration: not yet over
    EXPECT_FLOAT_EQ(speed->Value(), 15.0f);
    // Eight frames of 0.125 make exactly 1.0, which does not count as over; the ninth makes 1.125
    // and ends it.
    Frames(1);
    EXPECT_FLOAT_EQ(speed->Value(), 5.0f);
    EXPECT_EQ(list->Value()->Count(), 0);
}

TEST_F(LingeringAdditionTest, AChangeOfTheEndingBoolEitherWayFinishesItEarly) {
    // The variable starts as false, so the first round changes it to true and the second back to
    // false. Both rounds are real changes, and the second also shows that the effect can be parked
    // again after it has finished.
    for (bool next : {true, false}) {
        Park();
        EXPECT_FLOAT_EQ(speed->Value(), 15.0f);
        ending->SetValue(next);
        EXPECT_FLOAT_EQ(speed->Value(), 5.0f) << next;
        EXPECT_EQ(list->Value()->Count(), 0);
    }
    // Nothing is parked now. An earlier instance that still listened would take its 10 away a
    // second time and leave -5.
    ending->SetValue(true);
    EXPECT_FLOAT_EQ(speed->Value(), 5.0f) << "a finished instance no longer listens";
}

// The healer and the patient hold their pools under the same key, so a single key on the state
// serves both sides. Only giving is configured here; the draining test switches the tags over.
class TransferTest : public testing::Test {
protected:
    TransferTest() {
        own = healer.Set(poolKey, 5.0f);
        healer.Set(rateKey, 24.0f); // 3 per frame of 0.125
        healer.Set(minimumKey, 4.0f);
        other = patient.Set(poolKey, 0.0f);
        // The tag decides what is done to the patient, and without a container there is no
        // transfer at all.
        patient.object()->AddComponent<TagContainer>()->tagList().push_back("Wounded");
        healer.Set(targetKey, engine::Ref<engine::Transform>(patient.object()->transform()));
        transfer = healer.object()->AddComponent<TransferFloatVariable>();
        transfer->transferRateCVK_ = rateKey;
        transfer->transferPoolCVK_ = poolKey;
        transfer->sourceMinimumPoolCVK_ = minimumKey;
        transfer->restoreTag_ = "Wounded";
        transfer->currentTargetCVK_ = targetKey;
    }

    floatCVK* poolKey = MakeKey<floatCVK>("mana");
    floatCVK* rateKey = MakeKey<floatCVK>("rate");
    floatCVK* minimumKey = MakeKey<floatCVK>("minimum");
    TransformCVK* targetKey = MakeKey<TransformCVK>("target");
    Fighter healer{"Healer"};
    Fighter patient{"Patient"};
    std::shared_ptr<CustomVariable<float>> own, other;
    TransferFloatVariable* transfer = nullptr;
};

// The step is cut to what lies above the minimum: 5 - 4 = 1 instead of 3. No maximum is configured
// in this test.
TEST_F(TransferTest, GivingStopsAtTheMinimumAndABelowMinimumPoolGivesNothing) {
    transfer->CheckoutEnter(healer.actor);
    // The target is taken on while entering, before any frame. The assertion is fatal because the
    // amounts below mean nothing without it.
    ASSERT_EQ(transfer->Current(), patient.actor);
    Frames(1);
    EXPECT_FLOAT_EQ(own->Value(), 4.0f);
    EXPECT_FLOAT_EQ(other->Value(), 1.0f) << "5, minimum 4, a step of 3 moves 1";
    // One below the minimum, so the amount available would be 3 - 4 = -1. Moved as it is, it would
    // draw from the patient, so it has to count as nothing.
    own->SetValue(3.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(own->Value(), 3.0f) << "below its minimum the pool takes nothing back";
    EXPECT_FLOAT_EQ(other->Value(), 1.0f);
    transfer->CheckoutExit();
    EXPECT_EQ(transfer->Current(), nullptr);
}

// The rate of 24 gives 3 per frame, doubled to 6, but the healer has room for only 9 - 5 = 4. The
// patient loses just those 4, from 10 to 6, so nothing vanishes in the transfer.
TEST_F(TransferTest, DrainingStopsAtTheMaximumAndTheCriticalTagDoublesTheRate) {
    auto* maximumKey = MakeKey<floatCVK>("maximum");
    healer.Set(maximumKey, 9.0f);
    other->SetValue(10.0f);
    // The patient carries a single tag, which would otherwise match giving and draining at once.
    transfer->restoreTag_.clear();
    transfer->leachingTag_ = "Wounded";
    transfer->criticalTag_ = "Wounded";
    transfer->sourceMaximumPoolCVK_ = maximumKey;
    transfer->CheckoutEnter(healer.actor);
    Frames(1);
    EXPECT_FLOAT_EQ(own->Value(), 9.0f) << "a doubled step of 6 from 5 stops at the maximum 9";
    EXPECT_FLOAT_EQ(other->Value(), 6.0f);
    // The healer is full now, so a further frame must leave both pools alone.
    Frames(1);
    EXPECT_FLOAT_EQ(own->Value(), 9.0f);
    EXPECT_FLOAT_EQ(other->Value(), 6.0f);
}

TEST_F(TransferTest, ATargetWithoutATagContainerIsNotTakenOn) {
    Fighter bare{"Bare"};
    healer.Set(targetKey, engine::Ref<engine::Transform>(bare.object()->transform()));
    // Opened before entering, because the message is written during that call.
    engine::LogCapture log;
    transfer->CheckoutEnter(healer.actor);
    EXPECT_EQ(transfer->Current(), nullptr);
    EXPECT_TRUE(log.Contains("No container"));
}

// Foot and hand belong to the same walker and carry the same tag, so only the actor can tell that
// the second entry is a repeat. Counting colliders would give 2 x 3 x 3 = 18 instead of 6.
TEST(TriggerFloatModify, EachActorOncePerEnterAndNothingAfterExit) {
    floatCVK* speedKey = MakeKey<floatCVK>("speed");
    Fighter pad{"Pad"};
    Fighter walker{"Walker"};
    auto speed = walker.Set(speedKey, 2.0f);
    engine::SphereCollider* foot = walker.Part("Foot");
    engine::SphereCollider* hand = walker.Part("Hand");
    foot->sceneObject()->SetTag("Feet");
    hand->sceneObject()->SetTag("Feet");
    auto* zone = engine::SceneObject::Create("Zone")->AddComponent<engine::BoxCollider>();
    zone->isTrigger = true;
    auto* detector = zone->sceneObject()->AddComponent<TriggerDetector>();
    auto* state = pad.object()->AddComponent<TriggerFloatModifyState>();
    state->modifiedValueCVK_ = speedKey;
    // No key for a modifier is given, so this number is the factor.
    state->defaultModifierValue_ = 3.0f;
    state->operation_ = Operation::Multiply;
    state->triggerTag_ = "Feet";
    state->triggerDetector_ = detector;

    state->CheckoutEnter(pad.actor);
    // The detector is called directly, which keeps the test free of physics steps and of where the
    // colliders stand.
    detector->OnTriggerEnter(*foot);
    detector->OnTriggerEnter(*hand);
    EXPECT_FLOAT_EQ(speed->Value(), 6.0f);
    // Exiting does not undo the change: the speed stays at 6, and the next enter multiplies from
    // there to 18.
    state->CheckoutExit();
    detector->OnTriggerEnter(*foot);
    EXPECT_FLOAT_EQ(speed->Value(), 6.0f) << "an exited state no longer listens";
    state->CheckoutEnter(pad.actor);
    detector->OnTriggerEnter(*foot);
    EXPECT_FLOAT_EQ(speed->Value(), 18.0f) << "a new enter affects the actor again";
}

// The signal asset is the only link between the two sides: the strike's effect raises it and the
// shield's handler waits for it. The shield runs its own bundle, but with the attacker and victim
// of the strike as participants.
TEST(InteractionEffects, AnInteractionSignalHandsTheParticipantsToAnotherMainsBundle) {
    // The journal is shared between tests, so lines left by an earlier one have to go first.
    Journal().clear();
    Fighter attacker{"Attacker"};
    Fighter victim{"Victim"};
    Fighter shield{"Shield"};
    auto* signal = engine::DataAsset::Create<MainToMainEventSignalContainer>();
    auto* handler = shield.object()->AddComponent<InteractionEventHandlerState>();
    handler->handledInteractionEvent_ = signal;
    handler->Handler().InstantEffects().push_back(Field(Probe("reflected")));
    auto* forward = engine::DataAsset::Create<InteractionEventSignalInstantEffect>();
    forward->eventSignals_.push_back(signal);
    EffectApplyHandler strike;
    strike.InstantEffects().push_back(Field(forward));

    handler->CheckoutEnter(shield.actor);
    strike.Apply({attacker.actor, victim.actor, attacker.actor, {}});
    // Taking the lines also empties the journal, which the check after the exit relies on.
    EXPECT_EQ(Take(), (Lines{"reflected enter Attacker->Victim", "reflected exit"}));
    handler->CheckoutExit();
    strike.Apply({attacker.actor, victim.actor, attacker.actor, {}});
    EXPECT_TRUE(Take().empty()) << "an exited handler no longer listens";
}

// The bound is inclusive: 14 leaves the enemy alone and 15 marks it. No frame runs between setting
// the health and the check, so the state reacts to the change itself.
TEST(EnemyOvercharge, AHealthAtTheOverchargeValueMarksTheEnemyToDie) {
    floatCVK* healthKey = MakeKey<floatCVK>("health");
    floatCVK* overchargeKey = MakeKey<floatCVK>("overcharge");
    boolCVK* dieKey = MakeKey<boolCVK>("shouldDie");
    Fighter enemy{"Enemy"};
    auto health = enemy.Set(healthKey, 10.0f);
    enemy.Set(overchargeKey, 15.0f);
    auto die = enemy.Set(dieKey, false);
    auto* state = enemy.object()->AddComponent<EnemyOverchargeRequirementState>();
    state->healthDefinerCVK_ = healthKey;
    state->overchargeValueCVK_ = overchargeKey;
    state->shouldDieCVK_ = dieKey;
    state->CheckoutEnter(enemy.actor);
    health->SetValue(14.0f);
    EXPECT_FALSE(die->Value());
    health->SetValue(15.0f);
    EXPECT_TRUE(die->Value());
    state->CheckoutExit();
    // Lowered by hand, since the flag is still true from before; only then can the check show that
    // 20 has no effect.
    die->SetValue(false);
    health->SetValue(20.0f);
    EXPECT_FALSE(die->Value()) << "an exited state no longer watches";
}

// The body belongs to a separate crate and is reached through a variable on the target, so the
// target actor itself does not have to move. The crate stands at x = 1 and the bomb at the origin
// unless a test moves it.
class ForceTest : public testing::Test {
protected:
    ForceTest() {
        crate = engine::SceneObject::Create("Crate");
        crate->transform()->SetPosition({1, 0, 0});
        crate->AddComponent<engine::BoxCollider>();
        body = crate->AddComponent<engine::Rigidbody>();
        // Without gravity the effect is the only thing that can give the body a speed, so vertical
        // parts can be checked too.
        body->useGravity = false;
        target.Set(bodyKey, engine::Ref<engine::Rigidbody>(body));
        target.Set(forceKey, 5.0f);
        target.Set(radiusKey, 10.0f);
        bomb = engine::SceneObject::Create("Bomb")->transform();
        source.Set(pointKey, engine::Ref<engine::Transform>(bomb));
    }
    // A template, because it only needs the effect to have these four fields and the two setters.
    // The explosion point is left to the tests, as the positional effect takes its centre from
    // elsewhere.
    template <class Effect>
    void Configure(Effect* effect) {
        Bind(effect->rigidbody_, Who::Target, bodyKey);
        Bind(effect->force_, Who::Target, forceKey);
        Bind(effect->radius_, Who::Target, radiusKey);
        Bind(effect->isInvulnerable_, Who::Target, shieldKey);
        effect->SetSource(source.actor);
        effect->SetTarget(target.actor);
    }
    // Advances by exactly one fixed step, since the push has to pass through the simulation before
    // it shows as a velocity.
    engine::Vector3 VelocityAfterAStep() {
        Frames(1, engine::Time::fixedDeltaTime());
        return body->velocity();
    }

    RigidbodyCVK* bodyKey = MakeKey<RigidbodyCVK>("body");
    floatCVK* forceKey = MakeKey<floatCVK>("force");
    floatCVK* radiusKey = MakeKey<floatCVK>("radius");
    boolCVK* shieldKey = MakeKey<boolCVK>("shield");
    TransformCVK* pointKey = MakeKey<TransformCVK>("point");
    Fighter source{"Source"};
    Fighter target{"Target"};
    engine::SceneObject* crate = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Transform* bomb = nullptr;
};

// From the origin to x = 1 the push runs along +x alone. The shield variable does not exist here,
// and a missing one does not protect.
TEST_F(ForceTest, AnExplosionPushesTheBodyAwayFromItsCentre) {
    auto* blast = engine::DataAsset::Create<ExplosionForceEffectState>();
    Configure(blast);
    Bind(blast->explosionPoint_, Who::Source, pointKey);
    blast->CheckoutInstant(source.actor);
    const engine::Vector3 velocity = VelocityAfterAStep();
    EXPECT_GT(velocity.x, 0.1f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
}

TEST_F(ForceTest, APositionalExplosionCentresOnTheContactPointAndTheInvulnerableStayStill) {
    auto* blast = engine::DataAsset::Create<PositionalExplosionForceEffectState>();
    Configure(blast);
    // On the far side of the crate from the bomb, so a push towards -x can only come from this
    // point; the bomb would push towards +x.
    blast->SetPoint({2, 0, 0});
    // The shielded blast comes first, while the body is still at rest, so any push at all would
    // show. The same effect is then used again with the shield lowered.
    target.Set(shieldKey, true);
    blast->CheckoutInstant(source.actor);
    EXPECT_EQ(VelocityAfterAStep(), engine::Vector3{});
    target.Set(shieldKey, false);
    blast->CheckoutInstant(source.actor);
    EXPECT_LT(VelocityAfterAStep().x, -0.1f);
}

TEST_F(ForceTest, ADirectionalPushScalesOnlyTheVerticalPart) {
    // From (0, -1, 0) to the crate at (1, 0, 0) the direction has equal x and y parts, a ratio of
    // 1. Scaling only y by 10 makes the ratio 10, whatever the force and the mass are.
    bomb->SetPosition({0, -1, 0});
    auto* push = engine::DataAsset::Create<DirectionalActorBasedForceEffectState>();
    Configure(push);
    Bind(push->explosionPoint_, Who::Source, pointKey);
    Bind(push->upwardsModifier_, Who::Target, radiusKey); // 10: the upward part grows tenfold
    push->CheckoutInstant(source.actor);
    const engine::Vector3 velocity = VelocityAfterAStep();
    EXPECT_NEAR(velocity.y / velocity.x, 10.0f, 1e-3f);
}

} // namespace
} // namespace kestrun::effects_test
