// The interstitial's placement on the game-mode greet and the cover over
// the game while an interstitial shows.

#include <gtest/gtest.h>

#include "engine/core/loop/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "game/services/ads/rules/interstitial_default_placements_state.h"
#include "game/services/ads/rules/interstitial_panel_handling_state.h"
#include "rule_world.h"

namespace game::test {
namespace {

struct Placements : AdWorld, testing::Test {
    kestrun::boolCVK* firstAd = MakeKey<kestrun::boolCVK>("IsFirstAdInSession");
    kestrun::EventSignalContainer<>* greet = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    kestrun::AdRequestSignalContainer* show = engine::DataAsset::Create<kestrun::AdRequestSignalContainer>();
    InterstitialDefaultPlacementsState* placements =
        engine::SceneObject::Create("Placements")->AddComponent<InterstitialDefaultPlacementsState>();
    std::vector<AdRequestArgs> requests;

    Placements() {
        board->SetValueOrCreateNewAndSet(*firstAd, engine::Boxed::Of(false));
        placements->IsFirstAdInSession().Key = firstAd;
        placements->SetGreetSignal(greet);
        placements->SetRequest(show);
        show->Register(kestrun::Action<AdRequestArgs>([this](AdRequestArgs args) { requests.push_back(args); }));
    }
};

TEST_F(Placements, EachGreetRequestsALevelStartInterstitialButTheFirstAfterTheFirstAdFlagOnlyClearsIt) {
    engine::LogCapture log;
    placements->CheckoutEnter(actor);
    Set(firstAd, true);
    greet->Raise();
    EXPECT_TRUE(requests.empty()) << "the first greet of the session shows none";
    EXPECT_FALSE(Value(firstAd));
    greet->Raise();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Placement, "level_start");
    EXPECT_FALSE(requests[0].OverrideAdUnit);
    EXPECT_EQ(requests[0].RequestTag, "");
    EXPECT_EQ(requests[0].ParameterDictionary, nullptr);
    EXPECT_TRUE(log.Contains("KESTRUN-MAX DEFAULT PLACEMENTS : Requesting Interstitial on Game Mode Greet"));

    placements->CheckoutExit();
    greet->Raise();
    EXPECT_EQ(requests.size(), 1u) << "exit stops listening";
}

TEST_F(Placements, AnOverridingAdUnitIsNamedAndTheEndRequestSkipsTheFirstAdTest) {
    engine::LogCapture log;
    unit->SetID("inter-unit");
    placements->SetAdUnitOverride(unit, true);
    Set(firstAd, true);
    placements->CheckoutEnter(actor);
    placements->OnGameModeEnd();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].OverrideAdUnit);
    EXPECT_EQ(requests[0].OverridingAdUnitID, "inter-unit");
    EXPECT_EQ(requests[0].Placement, "level_start");
    EXPECT_TRUE(log.Contains(
        "KESTRUN-MAX DEFAULT PLACEMENTS : Requesting Interstitial on Game Mode End - Overriding Ad Unit = inter-unit"));
}

TEST_F(Placements, ADelayedRequestIsRaisedAfterAFifthOfASecondOfScaledTime) {
    placements->CheckoutEnter(actor);
    AdRequestArgs args;
    args.Placement = "custom";
    placements->DelayedRequest(args);
    StepAdFrames(11);
    EXPECT_TRUE(requests.empty());
    StepAdFrames(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Placement, "custom");
}

struct Cover : AdWorld, testing::Test {
    engine::SceneObject* canvas = engine::SceneObject::Create("Cover");
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
    InterstitialPanelHandlingState* cover = nullptr;

    Cover() {
        canvas->AddComponent<engine::Canvas>();
        image = canvas->AddComponent<engine::Image>();
        group = canvas->AddComponent<engine::CanvasGroup>();
        cover = canvas->AddComponent<InterstitialPanelHandlingState>();
        cover->SetEvents(displayed, hidden);
    }
};

TEST_F(Cover, TheImageCoverShowsWithTheAdAndFadesOutOverHalfASecondEvenAtTimeScaleZero) {
    cover->SetCover(nullptr, image, false);
    cover->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f) << "transparent at enter";
    displayed->Raise({});
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    engine::Time::SetTimeScale(0.0f);
    hidden->Raise({});
    StepAdFrames(15);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f) << "half way after a quarter second";
    StepAdFrames(16);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    engine::Time::SetTimeScale(1.0f);

    hidden->Raise({});
    displayed->Raise({});
    EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "a show ends a fade still running";
    StepAdFrames(40);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    cover->CheckoutExit();
    hidden->Raise({});
    StepAdFrames(40);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "exit stops listening";
}

TEST_F(Cover, TheCanvasGroupCoverClearsAtOnce) {
    cover->SetCover(group, image, true);
    cover->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    displayed->Raise({});
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    hidden->Raise({});
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f) << "the image is left alone";
}

} // namespace
} // namespace game::test
