// The operators' ready answers, the banner's create-once step, the
// cross-promotion operator, and the desktop mediation SDK behind the direct
// operators.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads_test_support.h"
#include "game/services/ads/desktop/desktop_ad_mediation_sdk.h"
#include "game/services/ads/desktop/mediation_edition_ad_player.h"
#include "game/services/ads/operators/ad_operators.h"
#include "game/services/ads/operators/cross_promo_view.h"

namespace game::test {
namespace {

struct Recorded {
    std::vector<std::pair<AdResult, kestrun::AdEventArgs>> results;
    AdResultCallback Callback() {
        return AdResultCallback([this](AdResult r, kestrun::AdEventArgs a) { results.emplace_back(r, a); });
    }
    std::vector<AdResult> Kinds() const {
        std::vector<AdResult> kinds;
        for (const auto& [kind, args] : results) kinds.push_back(kind);
        return kinds;
    }
};

AdRequestArgs Request(const std::string& placement) {
    AdRequestArgs args;
    args.Placement = placement;
    return args;
}

TEST(AdOperators, TheSuiteFamilyIsNeverReadyTheDirectFamilyAsksTheMediationSdk) {
    EXPECT_FALSE(VornSuiteBannerOperator().GetIsReadyFromSDK());
    EXPECT_FALSE(VornSuiteInterstitialOperator().GetIsReadyFromSDK());
    EXPECT_FALSE(VornSuiteRewardedOperator().GetIsReadyFromSDK());
    EXPECT_TRUE(DirectMaxBannerOperator().GetIsReadyFromSDK());
    EXPECT_FALSE(DirectMaxRewardedOperator().GetIsReadyFromSDK()) << "no mediation SDK installed";
    auto desktop = std::make_shared<DesktopAdMediationSdk>();
    SdkServices::InstallMediation(desktop);
    EXPECT_TRUE(DirectMaxRewardedOperator().GetIsReadyFromSDK());
    EXPECT_TRUE(DirectMaxInterstitialOperator().GetIsReadyFromSDK());
    desktop->SetAnswer(DesktopAdAnswer::NotReady);
    EXPECT_FALSE(DirectMaxRewardedOperator().GetIsReadyFromSDK());
}

TEST(AdOperators, ABannerIsCreatedOnceAndItsCreationRequestsTheReadyVariable) {
    auto* key = MakeKey<kestrun::boolCVK>("IsBannerReady");
    auto ready = key->CreateVariable();
    int requests = 0;
    ready->onRequest() += kestrun::Action<kestrun::IVariable<bool>*>([&requests](kestrun::IVariable<bool>*) { ++requests; });
    DirectMaxBannerOperator banner;
    banner.SetIsReady(ready);
    engine::LogCapture log;
    banner.ExecuteLoad();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    banner.ExecuteLoad();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              Lines({"KESTRUN-MAX : Trying to create banner that was already created!"}));
}

struct FakeView : ICrossPromoView {
    Lines calls;
    void CreateIfNotExists() override { calls.push_back("create"); }
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
};

TEST(AdOperators, TheCrossPromotionIsReadyOnceLoadedAndShowsAndHidesTheView) {
    FakeView view;
    CrossPromoView::Set(&view);
    DirectMaxCrossPromoOperator cross;
    EXPECT_FALSE(cross.GetIsReadyFromSDK());
    cross.ExecuteLoad();
    EXPECT_TRUE(cross.GetIsReadyFromSDK());
    cross.RequestShow(Request("KWCrossPromoBehaviour"), nullptr);
    cross.RequestHide(Request("KWCrossPromoBehaviour"), nullptr);
    EXPECT_EQ(view.calls, Lines({"create", "show", "hide"}));
}

TEST(AdOperators, AVideoThroughAnOperatorWithoutAnSdkFailsToDisplayAtOnce) {
    Recorded recorded;
    for (std::shared_ptr<IKestrunVornAdOperator> video :
         {std::shared_ptr<IKestrunVornAdOperator>(std::make_shared<VornSuiteRewardedOperator>()),
          std::shared_ptr<IKestrunVornAdOperator>(std::make_shared<DirectMaxRewardedOperator>())}) {
        video->SetResultCallback(recorded.Callback());
        video->RequestShow(Request("RV"), nullptr);
    }
    EXPECT_EQ(recorded.Kinds(), (std::vector<AdResult>{AdResult::FailedToDisplay, AdResult::FailedToDisplay}));
    EXPECT_EQ(recorded.results[0].second.Placement, "RV");
}

// Each desktop answer, for a rewarded video and an interstitial shown
// through the direct operators.
TEST(DesktopMediation, EachAnswerGivesItsResultsAtOnce) {
    struct Case {
        DesktopAdAnswer answer;
        std::vector<AdResult> rewarded;
        std::vector<AdResult> interstitial;
        bool ready;
    };
    using R = AdResult;
    const Case cases[] = {
        {DesktopAdAnswer::Reward, {R::Displayed, R::ReceivedReward, R::Hidden}, {R::Displayed, R::Hidden}, true},
        {DesktopAdAnswer::FailToDisplay, {R::FailedToDisplay}, {R::FailedToDisplay}, true},
        {DesktopAdAnswer::NotReady, {R::FailedToDisplay}, {R::FailedToDisplay}, false},
    };
    for (const Case& c : cases) {
        SdkServices::InstallMediation(std::make_shared<DesktopAdMediationSdk>(c.answer));
        Recorded rewarded, interstitial;
        DirectMaxRewardedOperator rv;
        rv.SetAdUnit("rv-unit");
        rv.SetResultCallback(rewarded.Callback());
        DirectMaxInterstitialOperator inter;
        inter.SetResultCallback(interstitial.Callback());
        EXPECT_EQ(rv.GetIsReadyFromSDK(), c.ready);
        rv.RequestShow(Request("RV_Request_Extra_Rope_Endgame"), nullptr);
        inter.RequestShow(Request("level_start"), nullptr);
        EXPECT_EQ(rewarded.Kinds(), c.rewarded) << static_cast<int>(c.answer);
        EXPECT_EQ(interstitial.Kinds(), c.interstitial) << static_cast<int>(c.answer);
        EXPECT_EQ(rewarded.results.back().second.AdUnitID, "rv-unit");
        EXPECT_EQ(rewarded.results.back().second.Network, "Simulated");
        rv.ExecuteLoad();
        EXPECT_EQ(rewarded.results.back().first, c.ready ? R::Loaded : R::LoadFailed);
    }
}

TEST(DesktopMediation, AnOverridingRequestNamesItsOwnUnit) {
    SdkServices::InstallMediation(std::make_shared<DesktopAdMediationSdk>());
    Recorded recorded;
    DirectMaxRewardedOperator rv;
    rv.SetAdUnit("operator-unit");
    rv.SetResultCallback(recorded.Callback());
    AdRequestArgs args = Request("Store");
    args.OverrideAdUnit = true;
    args.OverridingAdUnitID = "store-unit";
    rv.RequestShow(args, nullptr);
    EXPECT_EQ(recorded.results.front().second.AdUnitID, "store-unit");
}

TEST(DesktopMediation, AnswersAreRead) {
    DesktopAdAnswer answer = DesktopAdAnswer::Reward;
    EXPECT_TRUE(ParseDesktopAdAnswer("not-ready", answer));
    EXPECT_EQ(answer, DesktopAdAnswer::NotReady);
    EXPECT_TRUE(ParseDesktopAdAnswer("fail", answer));
    EXPECT_EQ(answer, DesktopAdAnswer::FailToDisplay);
    EXPECT_FALSE(ParseDesktopAdAnswer("Reward", answer));
    EXPECT_EQ(answer, DesktopAdAnswer::FailToDisplay) << "left as it was";
}

// The desktop edition SDK's ads played through the mediation SDK: each
// answer becomes one edition result.
TEST(DesktopMediation, TheEditionsAdsArePlayedThroughItWithOneResultEach) {
    struct Case {
        DesktopAdAnswer answer;
        EditionAdResult rewarded;
        EditionAdResult interstitial;
        bool ready;
    };
    using E = EditionAdResult;
    const Case cases[] = {
        {DesktopAdAnswer::Reward, E::Success, E::Success, true},
        {DesktopAdAnswer::FailToDisplay, E::NotReady, E::NotReady, true},
        {DesktopAdAnswer::NotReady, E::NotReady, E::NotReady, false},
    };
    for (const Case& c : cases) {
        SdkServices::InstallMediation(std::make_shared<DesktopAdMediationSdk>(c.answer));
        MediationEditionAdPlayer player;
        std::vector<E> rewarded, interstitial;
        EXPECT_EQ(player.IsReady(EditionAdKind::Rewarded, "skin_mfzs"), c.ready);
        player.Play(EditionAdKind::Rewarded, "skin_mfzs", [&](E result) { rewarded.push_back(result); });
        player.Play(EditionAdKind::Interstitial, "game_win", [&](E result) { interstitial.push_back(result); });
        EXPECT_EQ(rewarded, std::vector<E>{c.rewarded}) << static_cast<int>(c.answer);
        EXPECT_EQ(interstitial, std::vector<E>{c.interstitial}) << static_cast<int>(c.answer);
    }
}

} // namespace
} // namespace game::test
