// The ad analytics senders: each of the eleven results reaches the
// design-event service and the publisher's SDK as its exact events and
// argument orders, the two log-only senders wait for internet reachability,
// and the end-of-level design event.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analytics_test_support.h"
#include "framework/foundation/events/payload_signals.h"
#include "game/services/analytics/ads/ad_event_senders.h"
#include "game/services/analytics/ads/ga_event_proxy.h"

namespace game::test {
namespace {

// Feeds ad result signals to the analytics senders and compares what the two SDK doubles and the
// log receive. Sender wires one sender type to a signal for each kind and enters it on the actor;
// Raise then sends a fixed set of arguments through one signal, and the sender turns them into SDK
// calls and log lines. The AnalyticsWorld base installs the doubles and creates the main board
// first, so the level index can be put there as a member initializer. Several senders may listen
// to the same signals, and each reacts on its own.
struct AdSenders : AnalyticsWorld, testing::Test {
    kestrun::intCVK* levelIndex = Put<kestrun::intCVK>(main, "CurrentLevelIndex", 4);
    kestrun::MonoActor* actor = engine::SceneObject::Create("Ads")->AddComponent<kestrun::MonoActor>();
    // Indexed by the numeric value of AdEventKind. Sender and Raise both rely on this, so a kind
    // always travels over the same signal.
    std::array<kestrun::AdEventSignalContainer*, kAdEventKindCount> signals{};

    AdSenders() {
        for (auto& signal : signals) signal = engine::DataAsset::Create<kestrun::AdEventSignalContainer>();
    }

    template <class S>
    S* Sender() {
        auto* sender = engine::SceneObject::Create("Sender")->AddComponent<S>();
        // Every listener gets its asset before CheckoutEnter, because entering is when a sender
        // subscribes and logs an error for each asset it lacks.
        for (int kind = 0; kind < kAdEventKindCount; ++kind)
            sender->Listener(static_cast<AdEventKind>(kind)).SetEvent(signals[kind]);
        // The field is global, so it finds the index through the main board's key and not through
        // the actor the sender is entered on.
        Global(sender->LevelIndexField(), levelIndex, main);
        sender->CheckoutEnter(actor);
        return sender;
    }

    // Network and error code are fixed to the values the expected rows are written for. Only the
    // placement can vary, and its default is the one in the rows.
    void Raise(AdEventKind kind, const std::string& placement = "level_start") const {
        AdEventArgs args;
        args.Placement = placement;
        args.Network = "Simulated";
        args.ErrorCode = 5;
        signals[static_cast<size_t>(kind)]->Raise(args);
    }
};

// One result with everything both services should show for it. The ga lines are in call order, the
// ad event before the design event; the two Hidden rows have only the design event. The log text
// says what was sent in the design service's words even where the publisher call has another name,
// such as Show against InterstitialShow.
struct AdRow {
    AdEventKind kind;
    Lines ga;
    std::string gaLog;
    // The argument order is part of the expectation: a failed interstitial ends with 5 and then
    // Undefined, a failed rewarded video with Undefined and then 5.
    std::string vorn;
    std::string vornLog; // empty: no line
};

// Placement level_start, network Simulated, error code 5, level index 4.
const AdRow kRows[] = {
    {AdEventKind::InterstitialAttempt,
     {"NewAdEvent(Request, Interstitial, Vorn-Max, level_start)", "NewDesignEvent(AdEvent_Inter:Attempt:level_start:5)"},
     "GA - Sending Ad Event - Request - Interstitial - Vorn-Max - level_start",
     "InterstitialStart(level_start, Simulated, 5)", ""},
    {AdEventKind::InterstitialClicked,
     {"NewAdEvent(Clicked, Interstitial, Vorn-Max, level_start)", "NewDesignEvent(AdEvent_Inter:Clicked:level_start:5)"},
     "GA - Sending Ad Event - Clicked - Interstitial - Vorn-Max - level_start",
     "InterstitialClick(level_start, Simulated, 5)", "Vorn - Sending Ad Event - Clicked - Interstitial - Vorn-Max - level_start"},
    {AdEventKind::InterstitialDisplayed,
     {"NewAdEvent(Show, Interstitial, Vorn-Max, level_start)", "NewDesignEvent(AdEvent_Inter:Displayed:level_start:5)"},
     "GA - Sending Ad Event - Show - Interstitial - Vorn-Max - level_start",
     "InterstitialShow(level_start, Simulated, 5)", "Vorn - Sending Ad Event - Show - Interstitial - Vorn-Max - level_start"},
    {AdEventKind::InterstitialHidden,
     {"NewDesignEvent(AdEvent_Inter:Dismissed:level_start:5)"},
     "GA - Sending Ad Event - Dismissed - Interstitial - Vorn-Max - level_start",
     "InterstitialEnd(level_start, Simulated, 5)", "Vorn - Sending Ad Event - Dismissed - Interstitial - Vorn-Max - level_start"},
    {AdEventKind::InterstitialFailedToDisplay,
     {"NewAdEvent(FailedShow, Interstitial, Vorn-Max, level_start)",
      "NewDesignEvent(AdEvent_Inter:FailedToDisplay:level_start:5)"},
     "GA - Sending Ad Event - FailedShow - Interstitial - Vorn-Max - level_start",
     "InterstitialShowFailure(level_start, Simulated, 5, Undefined)",
     "Vorn - Sending Ad Event - FailedShow - Interstitial - Vorn-Max - level_start"},
    {AdEventKind::RewardedAttempt,
     {"NewAdEvent(Request, RewardedVideo, Vorn-Max, level_start)", "NewDesignEvent(AdEvent_RV:Attempt:level_start:5)"},
     "GA - Sending Ad Event - Request - RewardedVideo - Vorn-Max - level_start",
     "RewardedVideoStart(level_start, Simulated, 5)", "Vorn - Sending Ad Event - Request - RewardedVideo - Vorn-Max - level_start"},
    {AdEventKind::RewardedClicked,
     {"NewAdEvent(Clicked, RewardedVideo, Vorn-Max, level_start)", "NewDesignEvent(AdEvent_RV:Clicked:level_start:5)"},
     "GA - Sending Ad Event - Clicked - RewardedVideo - Vorn-Max - level_start",
     "RewardedVideoClick(level_start, Simulated, 5)", "Vorn - Sending Ad Event - Clicked - RewardedVideo - Vorn-Max - level_start"},
    {AdEventKind::RewardedDisplayed,
     {"NewAdEvent(Show, RewardedVideo, Vorn-Max, level_start)", "NewDesignEvent(AdEvent_RV:Displayed:level_start:5)"},
     "GA - Sending Ad Event - Show - RewardedVideo - Vorn-Max - level_start",
     "RewardedVideoShow(level_start, Simulated, 5)", "Vorn - Sending Ad Event - Show - RewardedVideo - Vorn-Max - level_start"},
    {AdEventKind::RewardedHidden,
     {"NewDesignEvent(AdEvent_RV:Dismissed:level_start:5)"},
     "GA - Sending Ad Event - Dismissed - RewardedVideo - Vorn-Max - level_start",
     "RewardedVideoEnd(level_start, Simulated, 5)", "Vorn - Sending Ad Event - Dismissed - RewardedVideo - Vorn-Max - level_start"},
    {AdEventKind::RewardedFailedToDisplay,
     {"NewAdEvent(FailedShow, RewardedVideo, Vorn-Max, level_start)",
      "NewDesignEvent(AdEvent_RV:FailedToDisplay:level_start:5)"},
     "GA - Sending Ad Event - FailedShow - RewardedVideo - Vorn-Max - level_start",
     "RewardedVideoShowFailure(level_start, Simulated, Undefined, 5)",
     "Vorn - Sending Ad Event - FailedShow - RewardedVideo - Vorn-Max - level_start"},
    {AdEventKind::RewardedReceivedReward,
     {"NewAdEvent(RewardReceived, RewardedVideo, Vorn-Max, level_start)",
      "NewDesignEvent(AdEvent_RV:ReceivedReward:level_start:5)"},
     "GA - Sending Ad Event - RewardReceived - RewardedVideo - Vorn-Max - level_start",
     "RewardedVideoRewardCollected(level_start, none, 5)",
     "Vorn - Sending Ad Event - RewardReceived - RewardedVideo - Vorn-Max - level_start"},
};

TEST_F(AdSenders, EveryResultReachesTheDesignEventServiceWithItsAdEventAndDesignEvent) {
    Sender<GAAdEventSenderState>();
    for (const AdRow& row : kRows) {
        ga->ClearCalls();
        // Made anew in each round, so the comparison covers the lines of this row alone.
        engine::LogCapture log;
        Raise(row.kind);
        EXPECT_EQ(ga->Calls(), row.ga) << row.gaLog;
        EXPECT_EQ(log.Texts(), Lines({row.gaLog}));
    }
    // Only the design-event sender was created, so the publisher's double must have stayed
    // untouched through all rows.
    EXPECT_TRUE(vorn->Calls().empty());
}

TEST_F(AdSenders, EveryResultReachesThePublisherSdkInItsArgumentOrderWithTheUndefinedErrorType) {
    Sender<VornAnalyticsAdEventSenderState>();
    for (const AdRow& row : kRows) {
        vorn->ClearCalls();
        engine::LogCapture log;
        Raise(row.kind);
        EXPECT_EQ(vorn->Calls(), Lines({row.vorn}));
        // An empty text demands that nothing at all is logged. This is the case for
        // InterstitialAttempt, which still makes its SDK call.
        EXPECT_EQ(log.Texts(), row.vornLog.empty() ? Lines{} : Lines({row.vornLog})) << row.vorn;
    }
    EXPECT_TRUE(ga->Calls().empty());
}

TEST_F(AdSenders, TheLevelSentIsTheIndexPlusOneAndExitStopsTheReports) {
    // Index 0 must go out as level 1. That also sets the level apart from the error code, which
    // Raise sends as 5 just as index 4 gives level 5.
    Set(main, levelIndex, 0);
    auto* sender = Sender<GAAdEventSenderState>();
    Raise(AdEventKind::RewardedDisplayed, "RV_Halo");
    // The ad event is sent first, so the design event carrying the level is the last call.
    EXPECT_EQ(ga->Calls().back(), "NewDesignEvent(AdEvent_RV:Displayed:RV_Halo:1)");
    sender->CheckoutExit();
    ga->ClearCalls();
    // Goes through every kind, so a single listener left subscribed after the exit would show up
    // as a call.
    for (int kind = 0; kind < kAdEventKindCount; ++kind) Raise(static_cast<AdEventKind>(kind));
    EXPECT_TRUE(ga->Calls().empty());
}

TEST_F(AdSenders, TheFirebaseAndAttributionSendersOnlyLogAndOnlyWithReachability) {
    // Entered first, so its line comes before the Adjust line for the same signal. For the
    // rewarded click only this sender logs.
    Sender<FireBaseAdEventSenderState>();
    Sender<AdjustAdEventSenderState>();
    {
        engine::LogCapture log;
        Raise(AdEventKind::InterstitialDisplayed);
        Raise(AdEventKind::RewardedClicked);
        EXPECT_EQ(log.Texts(), Lines({"FireBase - Sending Ad Event - Show - Interstitial - Vorn-Max - level_start",
                                      "Adjust - Sending Ad Event - Show - Interstitial - Vorn-Max - level_start",
                                      "FireBase - Sending Ad Event - Clicked - RewardedVideo - Vorn-Max - level_start"}));
    }
    // The senders are already entered when the network goes away, so reachability has to be asked
    // at each event and not once at entry.
    Offline();
    engine::LogCapture offline;
    for (int kind = 0; kind < kAdEventKindCount; ++kind) Raise(static_cast<AdEventKind>(kind));
    EXPECT_TRUE(offline.Texts().empty());
    EXPECT_TRUE(ga->Calls().empty());
    EXPECT_TRUE(vorn->Calls().empty());
}

TEST_F(AdSenders, AMissingSignalAssetIsLoggedAndTheOthersStillReport) {
    // Built by hand because Sender would wire every signal, and this test needs all but one left
    // empty.
    auto* sender = engine::SceneObject::Create("Sender")->AddComponent<GAAdEventSenderState>();
    // Raise uses the kind's numeric value as index, so element 2 must be the signal of
    // InterstitialDisplayed for the event below to arrive.
    sender->Listener(AdEventKind::InterstitialDisplayed).SetEvent(signals[2]);
    Global(sender->LevelIndexField(), levelIndex, main);
    // Opened before the entry, since that is when the missing assets are reported: eleven kinds
    // less the one that is set gives ten errors.
    engine::LogCapture log;
    sender->CheckoutEnter(actor);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 10u) << "one line per missing asset";
    Raise(AdEventKind::InterstitialDisplayed);
    EXPECT_EQ(ga->Calls().back(), "NewDesignEvent(AdEvent_Inter:Displayed:level_start:5)");
}

TEST_F(AdSenders, WithoutAnalyticsConsentWhereRulesApplyNothingLeavesAndOneLineSaysWhy) {
    auto consent = std::make_shared<FakeConsentSdk>();
    // With this status the consent rules apply to the user, and as long as analytics consent is
    // not granted both services are held back.
    consent->SetUserStatus(ConsentUserStatus::Applies);
    SdkServices::InstallConsent(consent);
    Sender<GAAdEventSenderState>();
    Sender<VornAnalyticsAdEventSenderState>();
    engine::LogCapture log;
    Raise(AdEventKind::InterstitialDisplayed);
    Raise(AdEventKind::RewardedDisplayed);
    EXPECT_TRUE(ga->Calls().empty());
    EXPECT_TRUE(vorn->Calls().empty());
    // Two events reach two senders, yet the reason is logged once. The line must not be repeated
    // for each blocked send.
    EXPECT_EQ(LinesStarting(log, "Analytics events are not sent"),
              Lines({"Analytics events are not sent: analytics consent not granted"}));
    // Consent is looked up again for each event, so the next one goes out without the senders
    // being entered anew.
    consent->SetAnalyticsConsentGranted(true);
    Raise(AdEventKind::InterstitialDisplayed);
    EXPECT_EQ(ga->Calls().back(), "NewDesignEvent(AdEvent_Inter:Displayed:level_start:5)");
}

TEST(GAEventProxyTest, TheEndOfLevelEventIsBuiltAndSentOnlyWithReachability) {
    AnalyticsWorld world;
    // The return value is the very text that was sent. The level is used as passed, so 12 gives
    // level_12 with no one added.
    EXPECT_EQ(GAEventProxy::SendToGAOnGameFinish(12, "Main", "Win", "3"), "GameFinish:level_12:Main:outcome_Win:3");
    EXPECT_EQ(world.ga->Calls(), Lines({"NewDesignEvent(GameFinish:level_12:Main:outcome_Win:3)"}));
    world.Offline();
    // An empty string tells the caller that nothing was sent, and the call count below stays at 1.
    EXPECT_EQ(GAEventProxy::SendToGAOnGameFinish(12, "Main", "Win", "3"), "");
    EXPECT_EQ(world.ga->Calls().size(), 1u);
}

} // namespace
} // namespace game::test
