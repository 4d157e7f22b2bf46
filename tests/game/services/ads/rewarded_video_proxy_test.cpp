// The rewarded-video proxy: one request, one answer. End to end with a
// rewarded handler and the fake operator, and through the desktop
// mediation SDK; the refusals; and the front the rope side calls.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads_test_support.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/rope/aids/rewarded_video_proxy.h"
#include "game/services/ads/desktop/desktop_ad_mediation_sdk.h"
#include "game/services/ads/operators/ad_operators.h"
#include "game/services/ads/rewarded/proxy_edition_ads.h"
#include "game/services/ads/rewarded/rewarded_video_proxy.h"

namespace game::test {
namespace {

// Joins a proxy to a rewarded handler over shared signals, with a fake operator behind the
// handler. ShowRV raises the request signal, the handler passes it to the operator, and the result
// a test triggers comes back over the failed, hidden and reward signals to the proxy, which then
// calls the answer callback. AdWorld is the first base, so the actor, board and signals exist
// before the members and the constructor use them. Initialize is left to each test, because the
// ready variable, the initialized signal or another operator is set up before it.
struct Proxy : AdWorld, testing::Test {
    std::shared_ptr<FakeAdOperator> fake = std::make_shared<FakeAdOperator>();
    BaseVornRewardedVideoAdHandler* handler = MakeRewardedHandler(fake);
    kestrun::BlackboardKey* adsBoard = engine::DataAsset::Create<kestrun::BlackboardKey>();
    ads::RewardedVideoProxy* proxy = engine::SceneObject::Create("Proxy")->AddComponent<ads::RewardedVideoProxy>();
    std::vector<bool> answers;

    Proxy() {
        handler->SetLoadOptions(false, true, 1.0f);
        // The handler takes requests only while it is entered on an actor; without this step every
        // ShowRV would be answered false at once.
        handler->CheckoutEnter(actor);
        proxy->RequestRVSignal = request;
        proxy->RVFailedToDisplaySignal = failedToDisplay;
        proxy->RVHiddenSignal = hidden;
        proxy->RVReceivedRewardSignal = reward;
    }
    // With the ready variable of the ads board, as content configures it.
    void UseReadyVariable() {
        // Key and board are registered before the test calls Initialize, so the proxy finds the
        // variable there and needs no initialized signal.
        adsBoard->SetName("Ads");
        kestrun::GlobalBlackboardKeeper::Add(adsBoard, board);
        proxy->AdvertisementBlackboardKey = adsBoard;
        proxy->RewardedReadyCVK = isReady;
    }
    // Each call appends, so a second answer to the same request shows up as an extra element. The
    // callback holds this and must not be called after the fixture is gone.
    std::function<void(bool)> Record() {
        return [this](bool rewarded) { answers.push_back(rewarded); };
    }
};

TEST_F(Proxy, OneRequestThroughTheHandlerAndTheFakeOperatorGetsExactlyOneAnswer) {
    proxy->Initialize();
    proxy->ShowRV(Record(), "RV_Request_Extra_Rope_Endgame");
    EXPECT_TRUE(proxy->RvBeingShown());
    EXPECT_EQ(fake->Calls(), Lines({"RequestShow RV_Request_Extra_Rope_Endgame"}));
    EXPECT_EQ(fake->LastShow().OverrideAdUnit, false);
    EXPECT_EQ(fake->LastShow().RequestTag, "");
    fake->Display();
    // The reward is only remembered at this point; the hide that follows turns it into the answer
    // true.
    fake->Reward();
    EXPECT_TRUE(answers.empty()) << "no answer before the video is hidden";
    fake->Hide();
    EXPECT_EQ(answers, std::vector<bool>({true}));
    EXPECT_FALSE(proxy->RvBeingShown());
    // The request closed with the hide, so these three results find nothing to answer and the
    // count stays at 1.
    fake->Reward();
    fake->Hide();
    fake->FailToDisplay();
    EXPECT_EQ(answers.size(), 1u) << "later results of the same video are not heard";
}

TEST_F(Proxy, EachEndingGivesItsAnswer) {
    struct Case {
        std::vector<AdResult> results;
        bool answer;
    };
    using R = AdResult;
    // The last result closes the request, and only a hide with an earlier reward gives true. In
    // the second row the reward came first, yet the failure still makes the answer false.
    const Case cases[] = {
        {{R::Displayed, R::Hidden}, false},                     // hidden without reward
        {{R::ReceivedReward, R::FailedToDisplay}, false},       // failed after a reward
        {{R::FailedToDisplay}, false},                          // never shown
        {{R::Displayed, R::ReceivedReward, R::Hidden}, true},   // watched to the reward
    };
    proxy->Initialize();
    // One proxy serves all the rows, so each ending must also close its request; otherwise the
    // next row would begin with a refusal.
    for (const Case& c : cases) {
        answers.clear();
        proxy->ShowRV(Record(), "Case");
        for (R result : c.results) fake->Answer(result);
        EXPECT_EQ(answers, std::vector<bool>({c.answer}));
    }
}

TEST_F(Proxy, ARequestWhileOneIsOpenOrFromInsideTheAnswerIsRefusedAtOnce) {
    proxy->Initialize();
    proxy->ShowRV(Record(), "First");
    proxy->ShowRV(Record(), "Second");
    EXPECT_EQ(answers, std::vector<bool>({false})) << "the second is refused at once";
    // The refused request never reaches the operator, so only the first is in its list.
    EXPECT_EQ(fake->Calls().size(), 1u);
    answers.clear();
    fake->Reward();
    fake->Hide();
    EXPECT_EQ(answers, std::vector<bool>({true})) << "the first still gets its one answer";

    // The outer callback asks again while it is being run. Both lambdas capture by reference,
    // which holds because the fake delivers its results inside this test body.
    std::vector<bool> inner;
    proxy->ShowRV(
        [&](bool rewarded) {
            answers.push_back(rewarded);
            proxy->ShowRV([&](bool again) { inner.push_back(again); }, "Inner");
        },
        "Outer");
    fake->Display();
    fake->Hide();
    // The proxy closes the request only after the callback has returned, so code that wants
    // another video must ask later, not from inside the answer.
    EXPECT_EQ(inner, std::vector<bool>({false})) << "still open while its answer runs";
    EXPECT_FALSE(proxy->RvBeingShown());
    EXPECT_EQ(fake->Calls().back(), "RequestShow Outer");
}

TEST_F(Proxy, WithoutAReadyVariableARequestStillGoesButNoVideoIsAvailable) {
    proxy->Initialize();
    // A missing variable counts as not available here, but ShowRV refuses only on a variable that
    // reads false, so the request below still goes out.
    EXPECT_FALSE(proxy->IsRvAvailable());
    proxy->ShowRV(Record(), "Unconfigured");
    EXPECT_EQ(fake->Calls(), Lines({"RequestShow Unconfigured"}));
}

TEST_F(Proxy, TheReadyVariableIsFetchedWhenTheAdBlackboardIsReadyAndASecondProxyIsRemoved) {
    auto* initialized = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    proxy->InitializedSignal = initialized;
    proxy->AdvertisementBlackboardKey = adsBoard;
    proxy->RewardedReadyCVK = isReady;
    proxy->Initialize();
    // The board is not registered yet, so Initialize finds no variable and the proxy waits for the
    // signal. Registering must come before the raise, since the raise is when it looks again.
    EXPECT_EQ(proxy->RewardedReadyVariable(), nullptr);
    kestrun::GlobalBlackboardKeeper::Add(adsBoard, board);
    initialized->Raise();
    EXPECT_EQ(proxy->RewardedReadyVariable(), isReady->Get(board));

    auto* second = engine::SceneObject::Create("Second")->AddComponent<ads::RewardedVideoProxy>();
    second->Initialize();
    StepAdFrames(1);
    EXPECT_EQ(::game::RewardedVideoProxy::Current(), proxy) << "the front still reaches the first";
}

TEST_F(Proxy, TheReadyVariableFollowsTheOperatorAndAFalseOneRefuses) {
    UseReadyVariable();
    proxy->Initialize();
    EXPECT_TRUE(proxy->IsRvAvailable());
    fake->Ready = false;
    // No frame is stepped between the change and the question, so a value refreshed once per frame
    // would still read true.
    EXPECT_FALSE(proxy->IsRvAvailable()) << "asked afresh, not a frame late";
    proxy->ShowRV(Record(), "NotReady");
    EXPECT_EQ(answers, std::vector<bool>({false}));
    EXPECT_TRUE(fake->Calls().empty()) << "nothing raised";
}

TEST_F(Proxy, WhenNoHandlerTakesRequestsTheAnswerIsFalseAtOnce) {
    // Undoes the entry made by the fixture's constructor, so the request signal is raised with no
    // handler to take it.
    handler->CheckoutExit();
    proxy->Initialize();
    engine::LogCapture log;
    proxy->ShowRV(Record(), "Nobody");
    EXPECT_EQ(answers, std::vector<bool>({false}));
    EXPECT_FALSE(proxy->RvBeingShown());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(Proxy, AnOpenRequestIsAnsweredFalseWhenTheProxyGoesWithItsScene) {
    proxy->Initialize();
    proxy->ShowRV(Record(), "Open");
    // The request is still open, and tearing the proxy down has to answer it within this call, or
    // the caller would wait forever.
    engine::Object::DestroyImmediate(proxy->sceneObject());
    EXPECT_EQ(answers, std::vector<bool>({false}));
    EXPECT_EQ(::game::RewardedVideoProxy::Current(), nullptr) << "the front no longer reaches it";
}

TEST_F(Proxy, TheRopeSidesFrontAndTheEditionFrontReachTheProxyThroughTheDesktopSdk) {
    auto desktop = std::make_shared<DesktopAdMediationSdk>(DesktopAdAnswer::Reward);
    SdkServices::InstallMediation(desktop);
    handler->SetAdOperator(std::make_shared<DirectMaxRewardedOperator>());
    // The handler was entered with the fake operator, so it leaves and enters again to run with
    // the new one.
    handler->CheckoutExit();
    handler->CheckoutEnter(actor);
    UseReadyVariable();
    proxy->Initialize();
    ::game::RewardedVideoProxy::ShowRV(Record(), "RV_Request_Rope_Halo_Ingame");
    EXPECT_EQ(answers, std::vector<bool>({true})) << "answered inside the call";
    EXPECT_EQ(results, Lines({"Attempt RV_Request_Rope_Halo_Ingame", "Displayed RV_Request_Rope_Halo_Ingame",
                              "ReceivedReward RV_Request_Rope_Halo_Ingame", "Hidden RV_Request_Rope_Halo_Ingame"}));

    ProxyEditionAds front;
    int rewards = 0;
    EXPECT_TRUE(front.IsAdReady("level_fail_mfzs"));
    front.OpenAd("level_fail_mfzs", [&rewards] { ++rewards; });
    // Only a rewarded video calls the front's callback. The failed one ends silently, which is why
    // two calls to OpenAd leave the counter at 1.
    desktop->SetAnswer(DesktopAdAnswer::FailToDisplay);
    front.OpenAd("level_fail_mfzs", [&rewards] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    desktop->SetAnswer(DesktopAdAnswer::NotReady);
    EXPECT_FALSE(front.IsAdReady("upgrade_dj_mfzs"));
    bool closed = false;
    front.OpenPlaqueAd("game_win", [&closed] { closed = true; }, true);
    EXPECT_TRUE(closed) << "no interstitial is shown: closed at once";
}

} // namespace
} // namespace game::test
