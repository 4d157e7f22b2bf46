// The animation overriders: set-or-create into a blackboard, and a play
// data of its own for every blackboard.

#include <gtest/gtest.h>

#include "animation_test_support.h"
#include "framework/animation/animation_overriders.h"

namespace kestrun {
namespace {

using namespace test_support;

// Applies overrider components to blackboards and checks both the values they leave there and the
// identity of the variables that hold them. The two characters supply separate boards, so a test
// can tell what is shared between them from what is made anew. Keys and initial values are filled
// in first, then ApplyOverrides writes them to the board it is given.
class AnimationOverridersTest : public testing::Test {
protected:
    engine::Scene* scene = ActiveScene("overriders");
    Character first{"First"};
    Character second{"Second"};
    engine::AnimationClip* swing = Clip("swing", 0.5f);
    engine::AnimationClip* stab = Clip("stab", 0.5f);
};

TEST_F(AnimationOverridersTest, TheClipListSetsOrCreatesAndTheLastEntryOfAKeyWins) {
    auto* key = MakeKey<ClipTransitionCVK>("melee");
    auto swinging = Transition(swing);
    auto stabbing = Transition(stab);
    auto* list = first.object->AddComponent<ClipTransitionVBOList>();
    // Entries are applied in list order, so the second one overwrites the first under the same
    // key.
    list->Variables() = {{key, swinging}, {key, stabbing}};
    list->ApplyOverrides(*first.board);
    auto variable = key->Get(first.board);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->Value(), stabbing);

    // Applied again, the same variable takes the value.
    list->Variables() = {{key, swinging}};
    list->ApplyOverrides(*first.board);
    // Code that already holds the variable would miss later values if a second application
    // replaced the variable itself.
    EXPECT_EQ(key->Get(first.board), variable);
    EXPECT_EQ(variable->Value(), swinging);
}

TEST_F(AnimationOverridersTest, EveryBlackboardGetsItsOwnUnpooledPlayData) {
    auto* key = MakeKey<KinoraPlayDataCVK>("attack");
    KinoraPlayDataSetup* setup = MakeSetup(Transition(swing));
    auto* list = first.object->AddComponent<KinoraPlayDataVBOList>();
    list->SetupList() = {{key, setup}};
    list->ApplyOverrides(*first.board);
    list->ApplyOverrides(*second.board);
    // This copy of the shared pointer keeps the first instance alive, so the comparison at the end
    // cannot be misled by a new instance at the same address.
    auto mine = key->Get(first.board)->Value();
    auto theirs = key->Get(second.board)->Value();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, theirs);
    // The instances are created directly from the setup, so no pool comes into being for it.
    EXPECT_EQ(KinoraPlayDataPools::PoolOf(setup), nullptr);
    // A second application replaces the instance in the same variable.
    auto variable = key->Get(first.board);
    list->ApplyOverrides(*first.board);
    EXPECT_EQ(key->Get(first.board), variable);
    EXPECT_NE(variable->Value(), mine);
}

TEST_F(AnimationOverridersTest, TheSingleFieldOverridersInstallTheirVariables) {
    auto* kinoraKey = MakeKey<KinoraComponentCVK>("kinora");
    auto* overrider = first.object->AddComponent<KinoraComponentVBO>();
    overrider->CreateField().Key = kinoraKey;
    overrider->CreateField().InitialValue = first.player;
    overrider->ApplyOverrides(*first.board);
    EXPECT_EQ(kinoraKey->Get(first.board)->Value().get(), first.player);

    auto* clipKey = MakeKey<ClipTransitionCVK>("clip");
    auto* clip = first.object->AddComponent<ClipTransitionVBO>();
    clip->CreateField().Key = clipKey;
    clip->CreateField().InitialValue = Transition(swing);
    clip->ApplyOverrides(*first.board);
    // The variable holds the transition, so the clip is compared one level further in.
    EXPECT_EQ(clipKey->Get(first.board)->Value()->clip.get(), swing);
}

} // namespace
} // namespace kestrun
