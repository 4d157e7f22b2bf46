// The animated panel states: the overrider's player and clips, and the
// three states that pose a clip just before its end and finish at once.

#include <gtest/gtest.h>

#include "animation_test_support.h"
#include "engine/ui/canvas_group.h"
#include "framework/animation/panels/animated_panel_states.h"

namespace kestrun {
namespace {

using namespace test_support;

// Installs a player and two clips on a panel's blackboard through the overrider, then enters panel
// states that find them there by key. SetUp applies the overrider before each test, since the
// states have nothing to pose without those values. The states are expected to finish during
// CheckoutEnter, so their results are checked without running a frame.
class PanelStatesTest : public testing::Test {
protected:
    void SetUp() override {
        auto* vbo = panel.object->AddComponent<ActivationAnimatedUIPanelVBO>();
        vbo->Set(kinoraKey, panel.player);
        vbo->OpeningClip().Key = openingKey;
        vbo->OpeningClip().InitialValue = opening;
        vbo->ClosingClip().Key = closingKey;
        vbo->ClosingClip().InitialValue = closing;
        vbo->ApplyOverrides(*panel.board);
    }

    engine::Scene* scene = ActiveScene("panels");
    Character panel{"Panel"};
    KinoraComponentCVK* kinoraKey = MakeKey<KinoraComponentCVK>("kinora");
    AnimationClipCVK* openingKey = MakeKey<AnimationClipCVK>("opening");
    AnimationClipCVK* closingKey = MakeKey<AnimationClipCVK>("closing");
    engine::AnimationClip* opening = Clip("Open", 0.5f);
    engine::AnimationClip* closing = Clip("Close", 0.5f);
};

TEST_F(PanelStatesTest, TheOverriderInstallsThePlayerAndBothClips) {
    EXPECT_EQ(kinoraKey->Get(panel.board)->Value().get(), panel.player);
    EXPECT_EQ(openingKey->Get(panel.board)->Value().get(), opening);
    EXPECT_EQ(closingKey->Get(panel.board)->Value().get(), closing);
}

TEST_F(PanelStatesTest, InitialisingShowsTheClosedPoseAndLetsRaysThrough) {
    engine::SceneObject* body = engine::SceneObject::Create("Body");
    // Starts inactive so that the check after entering shows that the state switched it on.
    body->SetActive(false);
    auto* group = body->AddComponent<engine::CanvasGroup>();
    auto* bodyKey = MakeKey<SceneObjectCVK>("body");
    auto* groupKey = MakeKey<CanvasGroupCVK>("group");
    panel.board->SetValueOrCreateNewAndSet(*bodyKey, engine::Boxed::Of(engine::Ref<engine::SceneObject>(body)));
    panel.board->SetValueOrCreateNewAndSet(*groupKey, engine::Boxed::Of(engine::Ref<engine::CanvasGroup>(group)));
    auto* state = engine::SceneObject::Create("Init")->AddComponent<InitializeAnimatedPanelMockState>();
    state->SetKeys(bodyKey, kinoraKey, groupKey);
    state->ClosingClip().Key = closingKey;
    state->CheckoutEnter(panel.actor);
    EXPECT_TRUE(state->IsFinished());
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FALSE(group->blocksRaycasts);
    // The player finds its state by the clip. A null result would mean the clip was never played,
    // so the test stops there before reading the pose.
    engine::AnimationState* posed = panel.player->TryGetState(closing);
    ASSERT_NE(posed, nullptr);
    // 0.99 of a 0.5 s clip is 0.495 s: practically the final pose, but still short of the end.
    EXPECT_FLOAT_EQ(posed->normalizedTime(), 0.99f);
    EXPECT_FLOAT_EQ(posed->weight(), 1.0f); // no fade
}

TEST_F(PanelStatesTest, AnImmediateShowFinishesAtOnceAndItsTriggerFallsOnlyAtExit) {
    auto* triggerKey = MakeKey<boolCVK>("immediate");
    // The trigger starts out true, as it would be when an immediate show has been asked for.
    panel.board->SetValueOrCreateNewAndSet(*triggerKey, engine::Boxed::Of(true));
    auto* state = engine::SceneObject::Create("Show")->AddComponent<ImmediateBeginPanelMockState>();
    state->SetKeys(kinoraKey, triggerKey);
    // The state gets a key and not a clip, and the clip itself comes from the board.
    state->Clip().Key = openingKey;
    int ended = 0;
    state->CheckoutEnter(panel.actor);
    EXPECT_TRUE(state->IsFinished());
    engine::AnimationState* posed = panel.player->TryGetState(opening);
    ASSERT_NE(posed, nullptr);
    posed->onEnd.AddListener([&ended] { ++ended; });
    EXPECT_FLOAT_EQ(posed->normalizedTime(), 0.99f);
    EXPECT_EQ(ended, 0); // the pose shows; the end is not told
    // Finishing does not clear the trigger. It stays true while the state is entered, and
    // CheckoutExit sets it to false, so skipping the exit would leave the request standing.
    EXPECT_TRUE(triggerKey->Get(panel.board)->Value());
    state->CheckoutExit();
    EXPECT_FALSE(triggerKey->Get(panel.board)->Value());
}

} // namespace
} // namespace kestrun
