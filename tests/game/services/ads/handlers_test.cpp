// The ad handlers: what enter hands the operator and subscribes, what exit
// undoes, the show request's gate and payloads, the ready variable, the
// banner's show at enter, the load retry, and the results the operator
// reports.

#include <gtest/gtest.h>

#include <memory>

#include "ads_test_support.h"
#include "engine/core/containers/ordered_map.h"
#include "game/services/ads/handlers/banner_ad_handlers.h"
#include "game/services/ads/handlers/video_ad_handlers.h"

namespace game::test {
namespace {

// The fake is held here as well as by the handler, so a test can play the operator's part while
// the handler is running. It is declared first because the handler's initializer passes it on.
struct RewardedHandler : AdWorld, testing::Test {
    std::shared_ptr<FakeAdOperator> fake = std::make_shared<FakeAdOperator>();
    BaseVornRewardedVideoAdHandler* handler = MakeRewardedHandler(fake);

    // Static, so the interstitial and banner tests can build a request without this fixture.
    static AdRequestArgs Request(const std::string& placement) {
        AdRequestArgs args;
        args.Placement = placement;
        return args;
    }
};

TEST_F(RewardedHandler, EnterHandsTheOperatorItsUnitAndVariablesAndExitUndoesEverySubscription) {
    // The arguments are: load at enter, refresh the ready variable each frame, and seconds before
    // a retry. They are set before enter, which is when the first one takes effect.
    handler->SetLoadOptions(true, false, 1.0f);
    handler->CheckoutEnter(actor);
    EXPECT_EQ(fake->AdUnit(), "android-rewarded-unit");
    EXPECT_EQ(fake->CurrentLevelIndex()->Value(), 4);
    // Compares the variable itself, not its value: the operator must be given the one on the
    // board.
    EXPECT_EQ(fake->IsReady(), isReady->Get(board));
    EXPECT_TRUE(fake->HasResultCallback());
    EXPECT_EQ(fake->Calls(), Lines({"ExecuteLoad"})) << "loaded at enter";

    handler->CheckoutExit();
    EXPECT_FALSE(fake->HasResultCallback());
    request->Raise(Request("AfterExit"));
    // The operator says no while the variable says true. Were the handler still listening, the
    // request below would overwrite the variable and answer false.
    fake->Ready = false;
    Set(isReady, true);
    EXPECT_TRUE(isReady->Get(board)->Request()) << "a request no longer refreshes the variable";
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(fake->Calls(), Lines({"ExecuteLoad"}));
}

TEST_F(RewardedHandler, AShowRequestIsAnnouncedWithTheRequestsUnitAndGoesToTheOperatorWithACopyOfItsParameters) {
    handler->CheckoutEnter(actor);
    AdRequestArgs args = Request("RV_Request_Extra_Rope_Endgame");
    // The request names a unit without asking to override. The announcement still carries that
    // name.
    args.OverrideAdUnit = false;
    args.OverridingAdUnitID = "named-but-not-overriding";
    args.RequestTag = "tag";
    args.ParameterDictionary = std::make_shared<engine::OrderedMap<std::string, std::string>>();
    // Inserted as "b" then "a", so the check below also proves that the order of insertion
    // survives; a sorted copy would put "a" first.
    args.ParameterDictionary->Insert("b", "2");
    args.ParameterDictionary->Insert("a", "1");
    request->Raise(args);
    ASSERT_EQ(results, Lines({"Attempt RV_Request_Extra_Rope_Endgame"}));
    EXPECT_EQ(payloads[0].AdUnitID, "named-but-not-overriding");
    EXPECT_EQ(payloads[0].RequestTag, "tag");
    EXPECT_EQ(payloads[0].ErrorCode, 0);
    EXPECT_EQ(payloads[0].Network, "");
    EXPECT_EQ(fake->Calls(), Lines({"RequestShow RV_Request_Extra_Rope_Endgame"}));
    EXPECT_TRUE(fake->LastShowHadData());
    EXPECT_EQ(fake->LastShowData(), (std::vector<std::pair<std::string, std::string>>{{"b", "2"}, {"a", "1"}}));
    EXPECT_EQ(handler->LatestRequestedAdPlacement(), "RV_Request_Extra_Rope_Endgame");
    EXPECT_EQ(handler->LatestRequestedAdTag(), "tag");

    // The earlier parameters must not linger into this request.
    request->Raise(Request("NoParameters"));
    EXPECT_FALSE(fake->LastShowHadData()) << "no dictionary, no additional data";
}

TEST_F(RewardedHandler, TheOperatorsAnswersAreRaisedOnTheResultSignalsAndFollowTheBeingDisplayedVariable) {
    handler->CheckoutEnter(actor);
    request->Raise(Request("Halo"));
    // The handler answers each step of the operator at once: showing sets the being-displayed
    // variable and hiding clears it, with the reward raised in between.
    fake->Display();
    EXPECT_TRUE(Value(isBeingDisplayed));
    fake->Reward();
    fake->Hide();
    EXPECT_FALSE(Value(isBeingDisplayed));
    // This answer arrives after the ad is hidden and still carries the last requested placement.
    fake->Answer(AdResult::Loaded);
    EXPECT_EQ(results, Lines({"Attempt Halo", "Displayed Halo", "ReceivedReward Halo", "Hidden Halo", "Loaded Halo"}));
}

TEST_F(RewardedHandler, RequestingTheReadyVariableFirstRefreshesItFromTheOperator) {
    handler->CheckoutEnter(actor);
    fake->Ready = true;
    // The operator is ready, yet a plain read still gives the old false; the request on the next
    // line is what fetches the new answer.
    EXPECT_FALSE(Value(isReady));
    EXPECT_TRUE(isReady->Get(board)->Request());
    fake->Ready = false;
    EXPECT_FALSE(isReady->Get(board)->Request());
}

TEST_F(RewardedHandler, ContinuousChecksRefreshTheReadyVariableEveryFrame) {
    handler->SetLoadOptions(false, true, 1.0f);
    handler->CheckoutEnter(actor);
    StepAdFrames(1);
    // Nobody requests the variable here, so the change can only come from the check made during
    // the frame.
    EXPECT_TRUE(Value(isReady));
    fake->Ready = false;
    StepAdFrames(1);
    EXPECT_FALSE(Value(isReady));
}

TEST_F(RewardedHandler, APendingRetryLoadsOnceWhenItsTimerRunsOutAndClearsItself) {
    handler->SetLoadOptions(false, false, 2.0f);
    handler->CheckoutEnter(actor);
    handler->SetShouldRetryLoading(true);
    engine::LogCapture log;
    // About 1.83 s, safely short of the 2 s timer. The next 20 frames reach about 2.17 s, so small
    // rounding errors cannot move the load to the wrong side.
    StepAdFrames(110);
    EXPECT_TRUE(fake->Calls().empty()) << "not before 2 s";
    StepAdFrames(20);
    EXPECT_EQ(fake->Calls(), Lines({"ExecuteLoad"}));
    EXPECT_FALSE(handler->ShouldRetryLoading());
    EXPECT_EQ(log.Texts(), Lines({"KESTRUN-MAX : Retrying to Load Rewarded"}));
    // Another 3 s, longer than a full retry period, in which a timer that kept repeating would
    // load again.
    StepAdFrames(180);
    EXPECT_EQ(fake->Calls().size(), 1u);
}

TEST_F(RewardedHandler, WithoutAnOperatorARequestIsAnsweredFailedToDisplayOnce) {
    // Takes the operator away before enter, so the handler has to answer the request itself: the
    // attempt is announced first, then the failure with code -1.
    handler->SetAdOperator(nullptr);
    handler->CheckoutEnter(actor);
    engine::LogCapture log;
    request->Raise(Request("RV_Request_Rope_Halo_Ingame"));
    EXPECT_EQ(results, Lines({"Attempt RV_Request_Rope_Halo_Ingame", "FailedToDisplay RV_Request_Rope_Halo_Ingame"}));
    EXPECT_EQ(payloads[1].ErrorCode, -1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(isReady->Get(board)->Request()) << "never ready";
}

// Adds the variable that the interstitial rule writes its verdict to. It starts false, so a test
// that wants a show must set it.
struct InterstitialHandler : AdWorld, testing::Test {
    kestrun::boolCVK* shouldShow = MakeKey<kestrun::boolCVK>("ShouldShowInterstitial");
    std::shared_ptr<FakeAdOperator> fake = std::make_shared<FakeAdOperator>();

    InterstitialHandler() { board->SetValueOrCreateNewAndSet(*shouldShow, engine::Boxed::Of(false)); }
    // The handler is returned already entered, so a request can be raised right away; the rule's
    // key is set before that.
    template <class H>
    H* Make() {
        H* handler = MakeVideoHandler<H>(fake);
        handler->ShouldShowInterstitial().Key = shouldShow;
        handler->CheckoutEnter(actor);
        return handler;
    }
};

TEST_F(InterstitialHandler, ARequestWhileTheRuleSaysNoIsDeniedWithoutAnAttempt) {
    Make<BaseVornInterstitialVideoAdHandler>();
    engine::LogCapture log;
    request->Raise(RewardedHandler::Request("level_start"));
    EXPECT_EQ(log.Texts(), Lines({"KESTRUN-MAX : Request denied because should show false"}));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(fake->Calls().empty());
    // The same request passes once the variable is true, without entering the handler again.
    Set(shouldShow, true);
    request->Raise(RewardedHandler::Request("level_start"));
    EXPECT_EQ(results, Lines({"Attempt level_start"}));
    EXPECT_EQ(fake->Calls(), Lines({"RequestShow level_start"}));
}

TEST_F(InterstitialHandler, TheKitInterstitialIsNeverReadyReportsEveryLoadAndAnswersAShowAsFailed) {
    auto* kit = Make<VornKitInterstitialVideoAdHandler>();
    engine::LogCapture log;
    // Called twice because the error must come with each load, not just the first.
    kit->TestLoadAd();
    kit->TestLoadAd();
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines({"Not implemented!", "Not implemented!"}));
    EXPECT_FALSE(isReady->Get(board)->Request());
    // Otherwise the request would be denied before an attempt was announced, and no failure would
    // follow.
    Set(shouldShow, true);
    kit->TestShowAd();
    EXPECT_EQ(results, Lines({"Attempt TestShowAd", "FailedToDisplay TestShowAd"}));
    EXPECT_EQ(payloads[0].AdUnitID, "android-rewarded-unit") << "the test button names the Android unit";
    // The fake was handed to this handler too, but the show is answered without reaching it.
    EXPECT_TRUE(fake->Calls().empty());
}

// Wired by hand rather than through MakeVideoHandler: a banner has a hide request, and these tests
// give it no display signals, ad unit or operator.
struct BannerHandler : AdWorld, testing::Test {
    BaseVornBannerAdHandler* banner =
        engine::SceneObject::Create("Banner")->AddComponent<BaseVornBannerAdHandler>();
    kestrun::AdRequestSignalContainer* hide = engine::DataAsset::Create<kestrun::AdRequestSignalContainer>();

    BannerHandler() {
        banner->SetShowRequest(request);
        banner->SetHideRequest(hide);
        banner->SetResultSignals(attempt, loaded, loadFailed, clicked);
        banner->IsReady().Key = isReady;
        // Switched on for both tests, so the ready value alone decides whether the banner shows at
        // enter.
        banner->SetShowBannerAtEnter(true);
    }
};

TEST_F(BannerHandler, ShownAtEnterOnceWhenItsReadyValueIsTrue) {
    // Set before enter, because the banner looks at the value at that moment.
    Set(isReady, true);
    engine::LogCapture log;
    banner->CheckoutEnter(actor);
    EXPECT_EQ(results, Lines({"Attempt VornBannerAdHandlerOnEnter"}));
    EXPECT_EQ(payloads[0].RequestTag, "OnEnter");
    EXPECT_TRUE(log.Contains("KESTRUN-MAX : OnEnter opening banner after load."));
    hide->Raise(RewardedHandler::Request("ControlBanner")); // heard, and does nothing
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(BannerHandler, NotShownAtEnterWithAFalseReadyValueAndItsReadyRequestAnswersTrue) {
    banner->CheckoutEnter(actor);
    EXPECT_TRUE(results.empty());
    // The stored value was false at enter, so nothing was shown, although a request would have
    // answered true: the show at enter goes by the plain value.
    EXPECT_TRUE(isReady->Get(board)->Request()) << "a banner is always ready";
}

} // namespace
} // namespace game::test
