// The layer player: full and replay paths, the relay of named events, slow
// motion, enter and exit; the slow-motion effect; the whole-player layer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/animation/kinora_layer_player_state.h"

namespace kestrun {
namespace {

using namespace test_support;

class LayerPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        auto* kinoraKey = MakeKey<KinoraComponentCVK>("kinora");
        hero.board->SetValueOrCreateNewAndSet(*kinoraKey, engine::Boxed::Of(KinoraComponentRef(hero.player)));
        player = engine::SceneObject::Create("Layer")->AddComponent<KinoraLayerPlayerState>();
        player->KinoraField().Key = kinoraKey;
        player->SetLayerIndex(1);
        auto transition = Transition(attack);
        transition->events = {{"FootstepR", 0.25f}};
        setup = MakeSetup(transition);
        AddWindow(setup, hit, 0.5f, 0.75f);
        player->CheckoutEnter(hero.actor);
        heard = std::make_shared<std::vector<std::string>>();
        // The lambda holds its own shared pointer to the list, so the list lives as long as the
        // subscription, even if the fixture goes first.
        player->onKinoraEvent.Subscribe(
            Action<std::string>([list = heard](std::string name) { list->push_back(name); }));
    }

    // Members are initialised in declaration order, so ActiveScene has run before the character
    // and its objects are built.
    engine::Scene* scene = ActiveScene("layer");
    Character hero{"Hero"};
    engine::AnimationClip* attack = Clip("attack", 1.0f);
    GenericKey* hit = WindowKey("Hit");
    KinoraPlayDataSetup* setup = nullptr;
    KinoraLayerPlayerState* player = nullptr;
    std::shared_ptr<std::vector<std::string>> heard;
};

TEST_F(LayerPlayerTest, AFullPlayResetsTheWindowsBindsTheRelayOnceAndAppliesTheSlowMotion) {
    auto play = setup->GetPooledInstance();
    // A speed of 2 with a multiplier of 0.5 tells the product apart from either factor, and the
    // resulting speed of 1 keeps the frame arithmetic below simple.
    play->Speed = 2.0f;
    player->ApplySlowMo(2.0f, 0.5f);
    player->Play(play, false, nullptr, false, false);
    ASSERT_NE(player->CurrentPrimeState(), nullptr);
    EXPECT_EQ(player->CurrentPrimeState()->layerIndex(), 1);
    EXPECT_FLOAT_EQ(player->CurrentPrimeState()->speed, 1.0f); // 2 x 0.5
    EXPECT_TRUE(player->HasState());
    ASSERT_EQ(player->AnimationEventWindows().size(), 1u);
    Frames(6); // 0.625 of 1 s at speed 1: the hit window is open
    EXPECT_TRUE(player->AnimationEventWindows()[0]->IsAtEvent());

    // Again by the full path: the window is reset and the relay not doubled.
    player->Play(play, true, nullptr, false, false);
    EXPECT_FALSE(player->AnimationEventWindows()[0]->IsAtEvent());
    heard->clear();
    // Rewinding lets the clip cross the footstep at 0.25 once more. A relay bound twice would put
    // the name into the cleared list twice.
    player->CurrentPrimeState()->SetNormalizedTime(0.0f);
    Frames(3);
    EXPECT_EQ(*heard, (std::vector<std::string>{"FootstepR"}));
}

// Replaying needs both the second argument true and a list of layers. The test above passes true
// with a null list and still gets the full path, with its window reset.
TEST_F(LayerPlayerTest, TheReplayPathOnlyPlaysAgain) {
    auto play = setup->GetPooledInstance();
    player->Play(play, false, nullptr, false, false);
    Frames(6);
    // Set between the two plays, this multiplier would bring the speed down to 0.25 if the replay
    // applied it.
    player->ApplySlowMo(1.0f, 0.25f);
    const std::vector<int> layers{2};
    player->Play(play, true, &layers, false, false);
    // No reset, the plain Speed, the relay still bound once.
    EXPECT_TRUE(player->AnimationEventWindows()[0]->IsAtEvent());
    EXPECT_FLOAT_EQ(player->CurrentPrimeState()->speed, 1.0f);
    EXPECT_EQ(play->onKinoraEvent.Count(), 1u);
}

TEST_F(LayerPlayerTest, AnotherPlayDataSilencesTheFirst) {
    auto first = setup->GetPooledInstance();
    auto second = setup->GetPooledInstance();
    player->Play(first, false, nullptr, false, false);
    // Switching play data has to unbind the relay from the first one, or events of both would
    // reach the listeners of the layer player.
    player->Play(second, false, nullptr, false, false);
    EXPECT_EQ(first->onKinoraEvent.Count(), 0u);
    EXPECT_EQ(second->onKinoraEvent.Count(), 1u);
    EXPECT_EQ(player->CurrentPlayData(), second);
}

TEST_F(LayerPlayerTest, AfterExitNamedEventsFallSilentWhileWindowsAreStillTracked) {
    auto play = setup->GetPooledInstance();
    player->ApplySlowMo(3.0f, 0.5f);
    player->Play(play, false, nullptr, false, false);
    player->CheckoutExit();
    // Exit resets the multiplier and also gives the playing state its plain speed back: it ran at
    // 0.5 and now runs at 1. CancelSlowMo, by contrast, leaves a running state's speed as it is.
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(player->CurrentPrimeState()->speed, 1.0f);
    Frames(6);
    EXPECT_TRUE(heard->empty());
    EXPECT_TRUE(play->IsRegisteredToUpdate());
    EXPECT_TRUE(player->AnimationEventWindows()[0]->IsAtEvent());
}

struct SlowMoCase {
    float multiplier;
    float stored;
};

class SlowMoClampTest : public LayerPlayerTest, public testing::WithParamInterface<SlowMoCase> {};

// ApplySlowMo stores the multiplier clamped to 0 .. 1 and does not touch the state already
// playing. The speed follows at the next full Play.
TEST_P(SlowMoClampTest, TheMultiplierIsClampedAndReachesOnlyTheNextPlay) {
    auto play = setup->GetPooledInstance();
    player->Play(play, false, nullptr, false, false);
    player->ApplySlowMo(2.0f, GetParam().multiplier);
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), GetParam().stored);
    EXPECT_FLOAT_EQ(player->CurrentPrimeState()->speed, 1.0f);
    player->Play(play, false, nullptr, false, false);
    EXPECT_FLOAT_EQ(player->CurrentPrimeState()->speed, GetParam().stored);
    player->CancelSlowMo();
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), 1.0f);
    // Cancelling moves the timer to its end, so the elapsed time equals the full duration of 2 s.
    EXPECT_FLOAT_EQ(player->SlowMoTimer().ElapsedTime(), 2.0f);
    EXPECT_FLOAT_EQ(player->CurrentPrimeState()->speed, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, SlowMoClampTest,
                         testing::Values(SlowMoCase{1.5f, 1.0f}, SlowMoCase{-1.0f, 0.0f}, SlowMoCase{0.3f, 0.3f}));

TEST_F(LayerPlayerTest, EnterSetsEachLayerSetupsMaskAndWeight) {
    auto* mask = engine::DataAsset::Create<engine::AvatarMask>();
    // SetUp has already entered the player with no layer setups. It has to leave and enter again
    // for the new list to be applied.
    player->CheckoutExit();
    player->LayerSetups() = {{2, mask}};
    player->CheckoutEnter(hero.actor);
    EXPECT_EQ(hero.player->Layer(2)->mask.get(), mask);
    EXPECT_FLOAT_EQ(hero.player->Layer(2)->weight, 1.0f);
    player->SetLayerWeight(2, 0.25f);
    EXPECT_FLOAT_EQ(hero.player->Layer(2)->weight, 0.25f);
}

TEST_F(LayerPlayerTest, ANullPlayDataIsAnErrorAndChangesNothing) {
    engine::LogCapture log;
    player->Play(nullptr, false, nullptr, false, false);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).front(), "Layer: no play data to play");
    EXPECT_FALSE(player->HasState());
    EXPECT_EQ(player->CurrentPrimeState(), nullptr);
}

TEST_F(LayerPlayerTest, TheSlowMotionEffectAsksTheLayerPlayerOfItsTarget) {
    auto* playerKey = MakeKey<KinoraLayerPlayerStateCVK>("layerPlayer");
    auto* durationKey = MakeKey<floatCVK>("slowMoDuration");
    auto* multiplierKey = MakeKey<floatCVK>("slowMoMultiplier");
    hero.board->SetValueOrCreateNewAndSet(*playerKey, engine::Boxed::Of(engine::Ref<KinoraLayerPlayerState>(player)));
    hero.board->SetValueOrCreateNewAndSet(*durationKey, engine::Boxed::Of(4.0f));
    hero.board->SetValueOrCreateNewAndSet(*multiplierKey, engine::Boxed::Of(0.4f));
    auto* effect = engine::DataAsset::Create<KinoraLayerSlowMoEffectState>();
    effect->LayerPlayer().Key = playerKey;
    effect->SlowMoDuration().Key = durationKey;
    effect->SlowMoMultiplier().Key = multiplierKey;
    effect->SetSource(hero.actor);
    effect->SetTarget(hero.actor);
    // Entering reads the three keys from the board, so their values are put there first. The
    // duration lands in the player's timer and 0.4 in its multiplier.
    effect->CheckoutEnter(hero.actor);
    EXPECT_FLOAT_EQ(player->CurrentSlowMoMultiplier(), 0.4f);
    EXPECT_FLOAT_EQ(player->SlowMoTimer().Duration(), 4.0f);
}

TEST(KinoraLayerTest, SlowsTheWholePlayerAtOnceAndRestoresItAfterItsScaledTime) {
    ActiveScene("slow");
    Character hero("Hero");
    auto* layer = hero.object->AddComponent<KinoraLayer>();
    Frames(1); // its start takes the player
    layer->ApplySlowMo(0.5f, 0.2f);
    EXPECT_FLOAT_EQ(hero.player->speed, 0.2f);
    // Three frames come to 0.375 s, still short of the 0.5 s asked for, so the player must stay
    // slow. Unlike the layer player, this one changes the speed at once, without a new play.
    Frames(3);
    EXPECT_FLOAT_EQ(hero.player->speed, 0.2f);
    Frames(1); // 0.5 s of scaled time
    EXPECT_FLOAT_EQ(hero.player->speed, 1.0f);
}

} // namespace
} // namespace kestrun
