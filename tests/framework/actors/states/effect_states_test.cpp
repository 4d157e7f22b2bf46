// Effect states: participants set from mains, tag sets built once, and the
// registerable instant effect's callback.

#include <gtest/gtest.h>

#include "../actors_test_support.h"
#include "engine/core/objects/data_asset.h"
#include "framework/actors/states/effect_states.h"

namespace kestrun {
namespace {

using test_support::World;

GenericKey* Tag(const char* id) {
    auto* key = engine::DataAsset::Create<GenericKey>();
    key->SetID(id);
    return key;
}

TEST(EffectStates, AnActorSetsItsActorAndBlackboardAPlainMainKeepsThem) {
    World world;
    StrippedActor* attacker = world.MakeActor("Attacker");
    EmptyUnit* unit = world.MakeUnit("Unit");
    auto* asset = engine::DataAsset::Create<EffectState>();
    auto* component = engine::SceneObject::Create("Effect")->AddComponent<MonoEffectState>();
    // The asset and the component are run through the same interface, so both kinds of effect
    // state must keep the same rules.
    for (IEffectState* effect : {static_cast<IEffectState*>(asset), static_cast<IEffectState*>(component)}) {
        effect->SetSource(attacker);
        effect->SetTarget(attacker);
        EXPECT_EQ(effect->SourceActor(), attacker);
        EXPECT_EQ(effect->SourceBlackboard(), attacker->VariableBlackboard());
        // The unit is no actor, so only the source itself changes; the source actor and blackboard
        // keep the attacker's values.
        effect->SetSource(unit);
        EXPECT_EQ(effect->Source(), unit);
        EXPECT_EQ(effect->SourceActor(), attacker);
        EXPECT_EQ(effect->SourceBlackboard(), attacker->VariableBlackboard());
        EXPECT_EQ(effect->TargetActor(), attacker);
        EXPECT_EQ(effect->TargetBlackboard(), attacker->VariableBlackboard());
    }
}

TEST(EffectStates, TagsAreOneSetBuiltOnFirstRequest) {
    auto* effect = engine::DataAsset::Create<EffectState>();
    GenericKey* fire = Tag("fire");
    GenericKey* ice = Tag("ice");
    // Fire is listed twice, so three entries must give a set of two.
    effect->Participants().tags_ = {fire, ice, fire};
    const EffectTagSet& tags = effect->Tags();
    // Equal addresses show that the second request returns the stored set and does not build
    // another.
    EXPECT_EQ(&tags, &effect->Tags());
    EXPECT_EQ(tags.size(), 2u);
    EXPECT_TRUE(tags.Contains(ice));
    effect->Participants().tags_.clear();
    EXPECT_TRUE(effect->Tags().Contains(fire)) << "later changes to the list are not seen";
}

TEST(EffectStates, TheInstantEffectCallsItsCallbackWhenAnActorEnters) {
    World world;
    auto* effect = engine::DataAsset::Create<RegisterableInstantEffect>();
    int calls = 0;
    // The callback receives the effect that was entered, and the captured pointer checks that it
    // is this one.
    effect->onEffect = [&calls, effect](RegisterableInstantEffect* entered) {
        EXPECT_EQ(entered, effect);
        ++calls;
    };
    // A plain unit enters and leaves without the callback, so the count stays at 0 until an actor
    // enters.
    effect->CheckoutEnter(world.MakeUnit("Unit"));
    effect->CheckoutExit();
    EXPECT_EQ(calls, 0);
    effect->CheckoutEnter(world.MakeActor("Actor"));
    EXPECT_EQ(calls, 1);
    PositionalEffectData data;
    data.Point = {1.0f, 2.0f, 3.0f};
    effect->SetPositionalData(data);
    // Three different coordinates are used, so reading the wrong one would be noticed.
    EXPECT_FLOAT_EQ(effect->Point().y, 2.0f);
}

} // namespace
} // namespace kestrun
