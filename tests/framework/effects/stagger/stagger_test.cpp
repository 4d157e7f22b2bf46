// Stagger: the enabler fed by the real damage effect (its tagged decrease,
// then its positional event), and the stagger ability on a real layer
// player with a two-parameter mixer and a finish window.

#include <gtest/gtest.h>

#include "../../animation/animation_test_support.h"
#include "../projectiles/combat_world.h"
#include "engine/animation/animation_transition.h"
#include "framework/effects/stagger/stagger_states.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/effects/value_effects/float_effects.h"
#include "test_setup.h"

namespace kestrun::effects_test {
namespace {

// Checks how a stagger builds up and how it plays out. In the first fixture an attacker strikes a
// victim with the instant damage effect; a strike lowers the health under a tag and then raises a
// positional event, and the enabler counts the first and decides on the second. Its results go
// into variables that the tests read back. The second fixture starts with such variables already
// filled and runs the ability on a layer player. Both states have their keys set before they are
// entered.
const test::Setup setup([] { engine::RegisterType<PooledActor>(); });

// Only the field argument is deduced; the participant and key types follow from it, so a key that
// does not convert to the field's own key type fails to compile.
template <class Field>
void Bind(Field& field, typename Field::MainType participant, decltype(field.Key.get()) key) {
    field.Key = key;
    field.SetByType(participant);
}

// Strength and magnitude are both 1, so the product of the three damage factors is the blade value
// itself and a hit of 6 costs exactly 6 health.
class StaggerTest : public testing::Test {
protected:
    StaggerTest() {
        attacker.Set(attributeKey, 1.0f);
        blade = attacker.Set(itemKey, 6.0f);
        attacker.Set(magnitudeKey, 1.0f);
        // High enough that no test brings it to zero: the largest sum of hits is 50.
        health = victim.Set(healthKey, 100.0f);
        registry = victim.object()->AddComponent<PositionalEventRegistry>();
        victim.Set(registryKey, engine::Ref<PositionalEventRegistry>(registry));
        trigger = victim.Set(triggerKey, false);
        busy = victim.Set(busyKey, false);
        direction = victim.Set(directionKey, engine::Vector3{});
        point = victim.Set(pointKey, engine::Vector3{});
        buildUp = victim.Set(buildUpKey, 0.0f);
        victim.Set(thresholdKey, 10.0f);
        damage = engine::DataAsset::Create<InstantItemAttributeAbilityFloatEffectState>();
        damage->effectType_ = Tag("Slash");
        damage->Type = FloatOperationType::Subtract;
        Bind(damage->modifiedFloat_, EffectMainType::Target, healthKey);
        Bind(damage->attributeValue_, EffectMainType::Source, attributeKey);
        Bind(damage->itemValue_, EffectMainType::Source, itemKey);
        Bind(damage->positionalEventRegistry_, EffectMainType::Target, registryKey);
        // No participant is chosen for this field. The value lies on the attacker, who is both the
        // source and the actor the effect is run with.
        damage->abilityMagnitude_.Key = magnitudeKey;
        enabler = victim.object()->AddComponent<StaggerEnablerState>();
        enabler->staggerTarget_.Key = healthKey;
        enabler->disableTrigger_.Key = triggerKey;
        enabler->isBusyDisabled_.Key = busyKey;
        enabler->positionalEventRegistry_.Key = registryKey;
        enabler->staggerDirection_.Key = directionKey;
        enabler->staggerPoint_.Key = pointKey;
        enabler->buildUp_.Key = buildUpKey;
        enabler->threshold_.Key = thresholdKey;
        // Comes last, when all keys and variables are in place; a test body starts with the
        // enabler already listening.
        enabler->CheckoutEnter(victim.actor);
    }
    // Runs one whole strike synchronously, so health, build-up and trigger can be checked as soon
    // as it returns, with no frame in between. The blade is set first because the effect takes its
    // amount from there.
    void Hit(float amount, engine::Vector3 from) {
        blade->SetValue(amount);
        damage->SetSource(attacker.actor);
        damage->SetTarget(victim.actor);
        damage->SetPoint(from);
        // The point keeps its length and the direction loses it: {3, 0, 0} gives the point (3, 0,
        // 0) and the direction (1, 0, 0), so a mix-up of the two would show.
        damage->SetEffectDirection(from.Normalized());
        damage->CheckoutInstant(attacker.actor);
    }

    floatCVK* healthKey = MakeKey<floatCVK>("health");
    floatCVK* attributeKey = MakeKey<floatCVK>("strength");
    floatCVK* itemKey = MakeKey<floatCVK>("blade");
    floatCVK* magnitudeKey = MakeKey<floatCVK>("magnitude");
    PositionalEventRegistryCVK* registryKey = MakeKey<PositionalEventRegistryCVK>("registry");
    boolCVK* triggerKey = MakeKey<boolCVK>("trigger");
    boolCVK* busyKey = MakeKey<boolCVK>("busy");
    Vector3CVK* directionKey = MakeKey<Vector3CVK>("direction");
    Vector3CVK* pointKey = MakeKey<Vector3CVK>("point");
    floatCVK* buildUpKey = MakeKey<floatCVK>("buildUp");
    floatCVK* thresholdKey = MakeKey<floatCVK>("threshold");
    Fighter attacker{"Attacker"};
    Fighter victim{"Victim"};
    std::shared_ptr<CustomVariable<float>> blade, health, buildUp;
    std::shared_ptr<CustomVariable<bool>> trigger, busy;
    std::shared_ptr<CustomVariable<engine::Vector3>> direction, point;
    PositionalEventRegistry* registry = nullptr;
    InstantItemAttributeAbilityFloatEffectState* damage = nullptr;
    StaggerEnablerState* enabler = nullptr;
};

TEST_F(StaggerTest, TheHitThatCarriesTheBuildUpOverTheThresholdStaggersWithItsOwnDirectionAndPoint) {
    Hit(6.0f, {0, 0, 2});
    EXPECT_FLOAT_EQ(buildUp->Value(), 6.0f);
    EXPECT_FALSE(trigger->Value());
    // 6 + 5 = 11 goes over 10. The first hit came from another side, so the direction and point
    // below can only be those of this one.
    Hit(5.0f, {3, 0, 0});
    EXPECT_TRUE(trigger->Value());
    EXPECT_TRUE(busy->Value());
    EXPECT_FLOAT_EQ(buildUp->Value(), 0.0f);
    EXPECT_EQ(direction->Value(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(point->Value(), engine::Vector3(3, 0, 0));
    // The tag remembered from the decrease is dropped once its event has been handled.
    EXPECT_FALSE(enabler->CurrentEventTag().has_value());

    // Busy: the next hits count for nothing.
    Hit(20.0f, {0, 0, 1});
    EXPECT_FLOAT_EQ(buildUp->Value(), 0.0f);
    // 20 alone exceeds the threshold, so a counted hit would have turned the direction to (0, 0,
    // 1). The build-up could not tell, since a stagger puts it back to 0 as well.
    EXPECT_EQ(direction->Value(), engine::Vector3(1, 0, 0));
}

TEST_F(StaggerTest, ABuildUpEqualToTheThresholdHealingAndAForeignTagDoNotStagger) {
    Hit(4.0f, {0, 0, 1});
    Hit(6.0f, {0, 0, 1});
    EXPECT_FLOAT_EQ(buildUp->Value(), 10.0f);
    EXPECT_FALSE(trigger->Value()) << "equal is not over";

    health->SetValueDelegated(health->Value() + 50.0f, false, true, "Heal");
    EXPECT_FLOAT_EQ(buildUp->Value(), 10.0f) << "an increase counts nothing";
    EXPECT_FALSE(enabler->CurrentEventTag().has_value());

    // Makes the tagged change by hand, without the event that the damage effect sends after it, so
    // the two halves can be seen apart. The build-up goes from 10 to 11, but the decision waits
    // for the event.
    health->SetValueDelegated(health->Value() - 1.0f, false, true, "Poison");
    EXPECT_EQ(enabler->CurrentEventTag(), std::optional<std::string>("Poison"));
    registry->NotifyPositionalEvent("Arrow", PositionalEventArgs{});
    EXPECT_FALSE(trigger->Value()) << "another tag's event decides nothing";
    EXPECT_EQ(enabler->CurrentEventTag(), std::optional<std::string>("Poison")) << "and leaves the tag";
    registry->NotifyPositionalEvent("Poison", PositionalEventArgs{});
    EXPECT_TRUE(trigger->Value()) << "11 > 10 on the matching event";
}

TEST_F(StaggerTest, AfterExitNoHitIsCounted) {
    enabler->CheckoutExit();
    // Five times the threshold, so a counted hit would raise the trigger.
    Hit(50.0f, {0, 0, 1});
    EXPECT_FLOAT_EQ(buildUp->Value(), 0.0f);
    EXPECT_FALSE(trigger->Value());
}

// Puts a hero with a layer player, a pooled play instance and the ability state together, and
// leaves entering the ability to the test.
class StaggerAbilityTest : public testing::Test {
protected:
    StaggerAbilityTest() {
        auto* kinoraKey = test_support::MakeKey<KinoraComponentCVK>("kinora");
        hero.board->SetValueOrCreateNewAndSet(*kinoraKey, engine::Boxed::Of(KinoraComponentRef(hero.player)));
        player = hero.object->AddComponent<KinoraLayerPlayerState>();
        player->KinoraField().Key = kinoraKey;
        player->CheckoutEnter(hero.actor);
        hero.board->ReplaceOrCreateAdd(*playerKey, Holding(engine::Ref<KinoraLayerPlayerState>(player)));
        auto mixer = std::make_shared<engine::MixerTransition2D>();
        // Left lies at (-1, 0) and back at (0, -1) in the plane of the two parameters.
        mixer->children = {{test_support::Clip("left", 1.0f), {-1, 0}}, {test_support::Clip("back", 1.0f), {0, -1}}};
        KinoraPlayDataSetup* setup = test_support::MakeSetup(mixer);
        test_support::AddWindow(setup, finish, 0.5f, 0.75f);
        // The test keeps the very instance that the hero's variable holds, so it can read the
        // playing time from it directly.
        play = setup->GetPooledInstance();
        hero.board->ReplaceOrCreateAdd(*playKey, Holding(KinoraPlayDataRef(play)));
        trigger = Holding(true);
        hero.board->ReplaceOrCreateAdd(*triggerKey, trigger);
        // Unit length, with different x and z, so the test can see that x becomes the first mixer
        // parameter and z the second.
        hero.board->ReplaceOrCreateAdd(*directionKey, Holding(engine::Vector3(0.6f, 0.0f, -0.8f)));
        state = hero.object->AddComponent<StaggerAbilityState>();
        state->kinoraPlayerState_.Key = playerKey;
        // The layer player is found through a relation: here the empty one, the hero itself.
        auto* relation = hero.object->AddComponent<RelationObject>();
        relation->SetMainObject(hero.actor);
        auto* definer = hero.object->AddComponent<RelationStackDefinition>();
        definer->SetRelationObject(relation);
        state->kinoraPlayerState_.SetFromRelation(true);
        state->kinoraPlayerState_.SetRelationStackDefiner(definer);
        state->playData_.Key = playKey;
        state->staggerDirection_.Key = directionKey;
        state->disableTrigger_.Key = triggerKey;
        state->finishKey_ = finish;
        // The actor has to be running beforehand, or the final check that the stagger stopped it
        // would prove nothing.
        hero.actor->InitializeIfNot();
        hero.actor->BeginIfNot();
    }

    // Members are initialised in the order of declaration, so the scene is active before the hero
    // is created in it.
    engine::Scene* scene = test_support::ActiveScene("stagger");
    test_support::Character hero{"Hero"};
    GenericKey* finish = test_support::WindowKey("StaggerEnd");
    KinoraLayerPlayerStateCVK* playerKey = test_support::MakeKey<KinoraLayerPlayerStateCVK>("player");
    KinoraPlayDataCVK* playKey = test_support::MakeKey<KinoraPlayDataCVK>("play");
    boolCVK* triggerKey = test_support::MakeKey<boolCVK>("trigger");
    Vector3CVK* directionKey = test_support::MakeKey<Vector3CVK>("direction");
    std::shared_ptr<KinoraPlayData> play;
    std::shared_ptr<CustomVariable<bool>> trigger;
    KinoraLayerPlayerState* player = nullptr;
    StaggerAbilityState* state = nullptr;
};

TEST_F(StaggerAbilityTest, TheMixerBlendsByTheDirectionTheTriggerRestartsItAndTheWindowEndsIt) {
    state->CheckoutEnter(hero.actor);
    // Fatal on purpose: the next lines dereference this pointer.
    ASSERT_NE(state->CartesianMixerState(), nullptr);
    EXPECT_FLOAT_EQ(state->CartesianMixerState()->parameterX(), 0.6f);
    EXPECT_FLOAT_EQ(state->CartesianMixerState()->parameterY(), -0.8f);
    test_support::Frames(3);
    EXPECT_GT(play->PrimeState()->normalizedTime(), 0.3f);
    // The variable already holds true from the fixture, so it is lowered first to give a real
    // change from false to true.
    trigger->SetValue(false);
    trigger->SetValue(true);
    EXPECT_FLOAT_EQ(play->PrimeState()->normalizedTime(), 0.0f) << "restarted";
    // The time counts from the restart: three frames stay short of the window's start at 0.5, and
    // two more reach it.
    test_support::Frames(3);
    EXPECT_FALSE(state->IsFinished());
    test_support::Frames(2);
    EXPECT_TRUE(state->IsFinished());
    EXPECT_FALSE(hero.actor->IsRunning()) << "the stagger's end stops its actor";
}

} // namespace
} // namespace kestrun::effects_test
