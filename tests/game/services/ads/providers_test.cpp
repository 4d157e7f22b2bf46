// The ad event provider's static events and the ad status provider's
// answers before the application is injected.

#include <gtest/gtest.h>

#include <vector>

#include "ads_test_support.h"
#include "game/services/ads/providers/ad_event_provider.h"
#include "game/services/ads/providers/ad_status_provider.h"

namespace game::test {
namespace {

struct EventProvider : testing::Test {
    kestrun::AdEventSignalContainer* interstitialHidden = ResultSignal("InterstitialHidden");
    kestrun::AdEventSignalContainer* interstitialDisplayed = ResultSignal("InterstitialDisplayed");
    kestrun::AdEventSignalContainer* rewardedHidden = ResultSignal("RewardedHidden");
    kestrun::AdEventSignalContainer* rewardedDisplayed = ResultSignal("RewardedDisplayed");
    AdEventProvider* provider = engine::SceneObject::Create("Provider")->AddComponent<AdEventProvider>();
    std::vector<AdEventArgs> heard;

    EventProvider() {
        provider->SetSignals(interstitialHidden, interstitialDisplayed, rewardedHidden, rewardedDisplayed);
    }
    kestrun::Action<AdEventArgs> Listener() {
        return kestrun::Action<AdEventArgs>([this](AdEventArgs args) { heard.push_back(args); });
    }
};

TEST_F(EventProvider, AResultReachesOnlyTheMatchingStaticEventAndOnlyWithASubscriber) {
    AdEventArgs args{"unit", "RV_Request_Extra_Rope_Endgame", "tag", 3, "Simulated"};
    rewardedHidden->Raise(args); // nobody listens: nothing happens
    const kestrun::Action<AdEventArgs> listener = Listener();
    AdEventProvider::onRewardedHidden() += listener;
    rewardedDisplayed->Raise(args);
    interstitialHidden->Raise(args);
    rewardedHidden->Raise(args);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].AdUnitID, "unit");
    EXPECT_EQ(heard[0].Placement, "RV_Request_Extra_Rope_Endgame");
    EXPECT_EQ(heard[0].RequestTag, "tag");
    EXPECT_EQ(heard[0].ErrorCode, 3);
    EXPECT_EQ(heard[0].Network, "Simulated");
    AdEventProvider::onRewardedHidden() -= listener;
}

TEST_F(EventProvider, ADestroyedProviderRelaysNothing) {
    AdEventProvider::onInterstitialDisplayed() += Listener();
    engine::Object::DestroyImmediate(provider->sceneObject());
    interstitialDisplayed->Raise({});
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(AdEventProvider::onInterstitialDisplayed().HasSubscribers()) << "subscribers stay";
}

TEST(AdStatusProviderTest, BeforeTheApplicationIsInjectedEveryQuestionIsAnsweredFalseWithAnError) {
    engine::LogCapture log;
    EXPECT_FALSE(AdStatusProvider::IsInterstitialPlaying());
    EXPECT_FALSE(AdStatusProvider::IsInterstitialPlaying());
    EXPECT_FALSE(AdStatusProvider::IsRewardedReady());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines({"Invalid info may be sent!", "Invalid info may be sent!", "Invalid info may be sent!"}));
}

} // namespace
} // namespace game::test
