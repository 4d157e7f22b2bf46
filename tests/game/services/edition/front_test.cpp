// The edition front against the edition SDK's double: the rewarded debounce
// on the wall clock, the results and their tips, interstitials outstanding
// and switched off, the banner by channel, the native and push views, tips,
// the back key with its exit panel, and a front that meets a missing SDK ad
// manager or outlives nothing of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input_source.h"
#include "engine/ui/text_label.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/services/edition/application_exit.h"
#include "game/services/edition/global_date.h"
#include "game/services/edition/red_envelope_windows.h"
#include "edition_world.h"

namespace game::test {
namespace {

using Calls = std::vector<std::string>;

// The front is loaded by a member initialiser, which runs after the EditionWorld base has
// installed the SDK double, the clock and the resource root. A test then asks the front for an ad.
// The double records each call and holds a show until Deliver hands it a result, oldest show
// first, so requests can overlap under the test's control. Wall-clock rules are tested by changing
// now, while frame-based work such as tips, the native view and the back key advances through
// Frames.
struct EditionFront : EditionWorld, testing::Test {
    NativeAdManger* front = LoadFront();
    int rewards = 0;

    void Reward() {
        front->OpenAd("skin_mfzs", [this] { ++rewards; });
    }
    // The tips on the screen: active clones of the template.
    static std::vector<engine::SceneObject*> Tips() {
        std::vector<engine::SceneObject*> tips;
        engine::Transform* parent = Object("Tips")->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::SceneObject* child = parent->GetChild(i)->sceneObject();
            // The template is inactive and falls out here, as do tips already marked for
            // destruction that may still hang under the parent.
            if (child->activeSelf() && !child->IsDestroyRequested()) tips.push_back(child);
        }
        return tips;
    }
    static std::string TipText(engine::SceneObject* tip) {
        // The label sits on the tip's first child, not on the tip itself.
        return tip->transform()->GetChild(0)->sceneObject()->GetComponent<engine::TextLabel>()->text;
    }
    // The key is held for one frame and released for another, so a following call counts as a new
    // press. The frames also let end-of-frame work finish.
    static void PressBack() {
        engine::InputSource::PressKey(engine::KeyCode::Escape);
        Frames(1);
        engine::InputSource::ReleaseKey(engine::KeyCode::Escape);
        Frames(1);
    }
};

TEST_F(EditionFront, ARewardedRequestWithinOneSecondOfWallClockIsDroppedWhole) {
    ASSERT_NE(front, nullptr);
    sdk->SetReady("skin_mfzs", true);
    struct Case {
        double at; // seconds after the first request
        bool handled;
    };
    // The first request of the day is handled; the window counts from the last handled one.
    const double first = now;
    // The requests at 0, 1.0 and 2.0 are handled, so exactly one second is enough. The one at
    // 0.999 does not restart the window, or 1.0 would be dropped; 1.5 is dropped because it is 0.5
    // after the handled 1.0.
    for (const Case c : {Case{0.0, true}, Case{0.5, false}, Case{0.999, false}, Case{1.0, true}, Case{1.5, false},
                         Case{2.0, true}}) {
        // Each time is computed from the first request, so the steps do not add up rounding
        // errors.
        now = first + c.at;
        sdk->ClearRecords();
        Reward();
        EXPECT_EQ(sdk->CountCalls("ShowAd skin_mfzs"), c.handled ? 1 : 0) << c.at;
        EXPECT_EQ(sdk->Calls().empty(), !c.handled) << "a dropped request asks nothing, not even readiness";
        // Deliver returns false once nothing is held. Emptying the queue here keeps a show from
        // leaking into the next case.
        while (sdk->Deliver(EditionAdResult::Success)) {
        }
    }
    EXPECT_EQ(rewards, 3);
    EXPECT_TRUE(Tips().empty());

    // A clock set back does not lock the videos out until it catches up.
    now -= 3600.0;
    sdk->ClearRecords();
    Reward();
    EXPECT_EQ(sdk->CountCalls("ShowAd skin_mfzs"), 1);
}

TEST_F(EditionFront, EachResultOfARewardedVideoDoesItsOwnThing) {
    struct Case {
        bool ready;
        EditionAdResult result;
        int rewards;
        const char* tip;
    };
    // In the last row no show is started, so its result is never used and the tip comes from the
    // readiness question. A NotReady answer to a show that did start gives neither a reward nor a
    // tip.
    const Case cases[] = {{true, EditionAdResult::Success, 1, ""},
                          {true, EditionAdResult::Failed, 0, "视频广告未观看完整！"},
                          {true, EditionAdResult::NotReady, 0, ""},
                          {false, EditionAdResult::Success, 0, "视频广告未加载完成，请稍后再试！"}};
    for (const Case& c : cases) {
        // Puts each case well outside the one-second debounce.
        now += 10.0;
        rewards = 0;
        sdk->SetReady("skin_mfzs", c.ready);
        const size_t tipsBefore = Tips().size();
        Reward();
        EXPECT_EQ(sdk->HeldShows(), c.ready ? 1 : 0);
        // Delivers nothing in the case that was not ready, because no show is held.
        sdk->Deliver(c.result);
        EXPECT_EQ(rewards, c.rewards) << static_cast<int>(c.result);
        const std::vector<engine::SceneObject*> tips = Tips();
        ASSERT_EQ(tips.size() - tipsBefore, std::string(c.tip).empty() ? 0u : 1u) << c.tip;
        // New tips are added behind the older ones, so the last is the one this case produced.
        if (*c.tip != '\0') EXPECT_EQ(TipText(tips.back()), c.tip);
        Frames(120); // the tips rise and go
    }
}

TEST_F(EditionFront, AReadyAnswerSendsTheAdReadyStatisticAndLogsTheExposure) {
    sdk->SetReady("gift_mfzs", true);
    engine::LogCapture log;
    EXPECT_TRUE(front->IsAdReady("gift_mfzs"));
    EXPECT_FALSE(front->IsAdReady("mission_mfzs"));
    // Two positions were asked about, but only the ready one may leave a statistic. The log, in
    // contrast, gets a line for both.
    EXPECT_EQ(sdk->EventsNamed("ad_video_ready"),
              (std::vector<EditionStatistic>{{"CustomEvent", "ad_video_ready", "", {{"ad_pos", "gift_mfzs"}}}}));
    EXPECT_TRUE(log.Contains("<color=#21FF16><b>广告曝光:: </b></color>gift_mfzsTrue"));
    EXPECT_TRUE(log.Contains("<color=#21FF16><b>广告曝光:: </b></color>mission_mfzsFalse"));
}

TEST_F(EditionFront, InterstitialsABAndCBeforeAsCallbackSkipBAndOpenC) {
    Calls closed;
    // The name is captured by value because the callback can run long after request has returned;
    // the list outlives all the shows and is captured by reference.
    auto request = [&](const char* name) { front->OpenPlaqueAd("game_win", [&closed, name] { closed.push_back(name); }, true); };
    request("A");
    EXPECT_TRUE(front->IsPlaqueAdOutstanding());
    request("B");
    EXPECT_EQ(closed, Calls({"B"})) << "B is skipped and its action runs at once";
    EXPECT_FALSE(front->IsPlaqueAdOutstanding()) << "and it cleared the flag";
    request("C");
    EXPECT_EQ(sdk->CountCalls("ShowAd game_win"), 2) << "A and C are shown";
    ASSERT_EQ(sdk->HeldShows(), 2);
    // The oldest show is answered first, so this result belongs to A while C is still held.
    sdk->Deliver(EditionAdResult::Success); // A closes
    EXPECT_EQ(closed, Calls({"B", "A"}));
    EXPECT_FALSE(front->IsPlaqueAdOutstanding()) << "A's callback clears the flag although C shows";
    sdk->Deliver(EditionAdResult::Failed); // any result closes it
    EXPECT_EQ(closed, Calls({"B", "A", "C"}));
    // The level question was put for B as well, so it comes before the check that skips an
    // interstitial while another is outstanding.
    EXPECT_EQ(sdk->CountCalls("IsPositionOpenForLevel game_win 7"), 3) << "the level comes from the level field";
}

TEST_F(EditionFront, AnInterstitialSwitchedOffForTheLevelIsSkippedOnlyUnderStageControl) {
    // Level 7 is the number authored in the front's scene; switching off another level would have
    // no effect here.
    sdk->SetOpenForLevel("game_fail", 7, false);
    int closed = 0;
    engine::LogCapture log;
    front->OpenPlaqueAd("game_fail", [&closed] { ++closed; }, true);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sdk->CountCalls("ShowAd game_fail"), 0);
    EXPECT_TRUE(log.Contains("当前插屏，不显示"));
    EXPECT_TRUE(log.Contains("<color=#21FF16><b>打开插屏:: </b></color>game_fail  7"));
    front->OpenPlaqueAd("game_fail", [&closed] { ++closed; }, false);
    EXPECT_EQ(sdk->CountCalls("ShowAd game_fail"), 1) << "without stage control the switch is not asked to decide";
    // An interstitial's action runs on any result, so even NotReady raises the count from 1 to 2.
    sdk->Deliver(EditionAdResult::NotReady);
    EXPECT_EQ(closed, 2);
}

TEST_F(EditionFront, OnHuaweiTheBannerOpensOnceAndTheNativeViewLeavesItAlone) {
    struct Case {
        const char* channel;
        int bannerShows;
        int bannerCloses;
    };
    // On oppo both OpenBanner calls show the banner, the native view closes it once, and closing
    // that view shows it a third time. On huawei only the first call shows it, and the native view
    // neither closes nor reopens it.
    for (const Case c : {Case{"huawei", 1, 0}, Case{"oppo", 3, 1}}) {
        GlobalDate::channel = c.channel;
        // These are static fields and keep their value from the previous case, so the banner flag
        // has to be cleared by hand.
        GlobalDate::isOpenBanner = false;
        sdk->ClearRecords();
        sdk->SetReady("load_msg", true);
        front->OpenBanner();
        front->OpenBanner();
        front->OpenNativeAd();
        // The native view opens at the end of the frame; without this step it would not be open
        // when it is closed.
        Frames(1);
        front->CloseNativeAd();
        EXPECT_EQ(sdk->CountCalls("ShowAd banner"), c.bannerShows) << c.channel;
        EXPECT_EQ(sdk->CountCalls("CloseAd banner"), c.bannerCloses) << c.channel;
        EXPECT_TRUE(GlobalDate::isOpenBanner);
    }
}

TEST_F(EditionFront, TheNativeViewOpensAtTheEndOfTheFrameInItsAuthoredArea) {
    sdk->SetReady("load_msg", true);
    front->OpenNativeAd(0.3f);
    EXPECT_EQ(sdk->CountCalls("IsReady load_msg"), 0) << "nothing before the end of the frame";
    Frames(1);
    EXPECT_EQ(sdk->CountCalls("ShowNativeOrPushWhenLoaded load_msg 54 28 972 544"), 1);
    EXPECT_TRUE(front->IsOpenYs());
    // Hidden and shown again while it is open; cleared once.
    front->OpenNoYsView();
    front->CloseNoYsView();
    EXPECT_EQ(sdk->CountCalls("CloseAd load_msg"), 1);
    // Coming back from hiding uses ShowNative, not the ShowNativeOrPushWhenLoaded call of the
    // first opening, with the same area.
    EXPECT_EQ(sdk->CountCalls("ShowNative load_msg 54 28 972 544"), 1);
    EXPECT_TRUE(front->IsOpenYs()) << "hiding keeps the view's flag";
    engine::LogCapture log;
    front->ClearNativeAd();
    front->ClearNativeAd();
    EXPECT_FALSE(front->IsOpenYs());
    // One close came from hiding and one from the first clear. The second clear finds the flag
    // down and does nothing, so each log line also appears once.
    EXPECT_EQ(sdk->CountCalls("CloseAd load_msg"), 2);
    EXPECT_EQ(log.Texts(), Calls({"清理原生", "OpenBanner"}));

    sdk->SetReady("load_msg", false);
    front->OpenNativeAd();
    Frames(1);
    EXPECT_FALSE(front->IsOpenYs()) << "an ad that is not ready opens nothing";
}

TEST_F(EditionFront, ThePushViewIsHeldByCountInTheMainMenu) {
    // Holds are only counted in the main menu, so the state must be set before the first close.
    GlobalDate::gameState = GlobalDate::GameState::MENU;
    front->ClosePushView();
    front->ClosePushView();
    EXPECT_EQ(front->PushViewHolds(), 2);
    EXPECT_EQ(sdk->CountCalls("CloseAd mini_video"), 1) << "closed by the first hold only";
    front->OpenPushView();
    EXPECT_EQ(sdk->CountCalls("ShowNativeOrPushWhenLoaded mini_video 800 1350 200 300"), 0) << "one hold is left";
    front->OpenPushView();
    EXPECT_EQ(front->PushViewHolds(), 0);
    EXPECT_EQ(sdk->CountCalls("ShowNativeOrPushWhenLoaded mini_video 800 1350 200 300"), 1);
    // The count is already 0 and stays there. If it went negative, a later close and open pair
    // would no longer balance.
    front->OpenPushView();
    EXPECT_EQ(sdk->CountCalls("ShowNativeOrPushWhenLoaded mini_video 800 1350 200 300"), 2)
        << "an unbalanced release asks for the view again";
    EXPECT_EQ(front->PushViewHolds(), 0);

    // Outside the main menu a screen closes the view but takes no hold: none
    // would release it there, and the menu's view would never come back.
    GlobalDate::gameState = GlobalDate::GameState::PLAY;
    // The view is closed a second time although the count stays at 0.
    front->ClosePushView();
    EXPECT_EQ(front->PushViewHolds(), 0);
    EXPECT_EQ(sdk->CountCalls("CloseAd mini_video"), 2);
}

TEST_F(EditionFront, TheFourEventAssetsOpenAndCloseTheViews) {
    sdk->SetReady("load_msg", true);
    GlobalDate::gameState = GlobalDate::GameState::MENU;
    auto raise = [](const char* path) {
        // Raises the event asset directly, without calling the front, so the test also covers the
        // front's registration on each of the four assets.
        dynamic_cast<kestrun::EventSignalContainer<>*>(engine::Resources::LoadAsset(path))->Raise();
    };
    raise("events/OpenNativeAd");
    // The open event starts the same delayed opening as a direct call, while the close event below
    // takes effect at once.
    Frames(1);
    EXPECT_TRUE(front->IsOpenYs());
    raise("events/CloseNativeAd");
    EXPECT_FALSE(front->IsOpenYs());
    raise("events/ClosePushView");
    EXPECT_EQ(front->PushViewHolds(), 1);
    raise("events/OpenPushView");
    EXPECT_EQ(front->PushViewHolds(), 0);
}

TEST_F(EditionFront, TheSameTipWithinThreeTenthsOfASecondIsOneTipAndEachTipGoesByItself) {
    front->PopTip("金币不足！");
    front->PopTip("金币不足！");
    EXPECT_EQ(Tips().size(), 1u) << "the same text in the same frame";
    Frames(12); // 0.2 s
    front->PopTip("金币不足！");
    EXPECT_EQ(Tips().size(), 1u) << "within 0.3 s of its start";
    front->PopTip("余额不足30元");
    ASSERT_EQ(Tips().size(), 2u) << "another text shows at once";
    EXPECT_EQ(TipText(Tips()[1]), "余额不足30元");
    Frames(12);
    // 24 frames, or 0.4 seconds, have passed since the first tip, which is still on the screen;
    // the new one is a third clone beside it.
    front->PopTip("金币不足！");
    EXPECT_EQ(Tips().size(), 3u) << "the last tip was another text: this one shows again";

    // The tips rise, fade and go in unscaled time, also while the game is paused.
    engine::Time::SetTimeScale(0.0f);
    // Taken while the newest tip still exists. The pointer must not be used after the next long
    // run of frames, when the tip has been destroyed.
    auto* rect = dynamic_cast<engine::RectTransform*>(Tips().back()->transform());
    Frames(31);
    EXPECT_NEAR(rect->anchoredPosition.y, 150.0f, 0.01f);
    Frames(100); // 1.6 s in all
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Object("Tips")->transform()->childCount(), 1) << "only the template is left";
}

TEST_F(EditionFront, TheBackKeyOpensTheExitPanelAndStayRestoresTheGame) {
    GlobalDate::gameState = GlobalDate::GameState::MENU;
    // A value other than 1 shows that the stay button restores the earlier scale and does not
    // merely reset it to normal speed.
    engine::Time::SetTimeScale(0.5f);
    engine::LogCapture log;
    PressBack();
    engine::SceneObject* panel = front->ExitPanel();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(log.Contains("---Not SupportExit"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(front->SavedTimeScale(), 0.5f);
    EXPECT_EQ(front->PushViewHolds(), 1) << "the main menu's push view is hidden";
    EXPECT_EQ(sdk->CountCalls("ShowAd exit_game"), 1);
    EXPECT_EQ(sdk->CountCalls("IsReady load_msg"), 1) << "the native view was asked for at the end of the frame";

    // A second opening would save the paused scale of 0 over the stored 0.5, and staying would
    // then leave the game frozen.
    PressBack();
    EXPECT_EQ(sdk->CountCalls("ShowAd exit_game"), 1) << "the back key does nothing while the panel shows";

    ASSERT_TRUE(Click("StayInGame"));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    // -1 marks that no time scale is stored.
    EXPECT_EQ(front->SavedTimeScale(), -1.0f);
    EXPECT_EQ(front->PushViewHolds(), 0) << "released again by the stay button";
    EXPECT_EQ(sdk->CountCalls("CloseAd load_msg"), 1);
    EXPECT_FALSE(ApplicationExit::Requested());
}

TEST_F(EditionFront, TheChannelsExitDialogOrARedEnvelopeWindowTakesTheBackKey) {
    struct Envelope : IRedEnvelopeWindows {
        bool IsEnvelopeOrCashOutShowing() const override { return true; }
    } envelope;
    // The seam keeps a pointer to a local object, so it has to be reset before the test ends. The
    // reset also frees the back key for the second half.
    RedEnvelopeWindows::Set(&envelope);
    PressBack();
    EXPECT_FALSE(front->ExitPanel()->activeSelf());
    EXPECT_EQ(sdk->CountCalls("ShowExitDialog"), 0);
    RedEnvelopeWindows::Reset();

    sdk->SetSupportExit(true);
    engine::LogCapture log;
    PressBack();
    EXPECT_EQ(sdk->CountCalls("ShowExitDialog"), 1);
    EXPECT_TRUE(log.Contains("---IsSupportExit"));
    EXPECT_FALSE(front->ExitPanel()->activeSelf());
    // The channel shows its own dialog, so the front neither opens its panel nor pauses the game.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(EditionFront, QuitOnTheExitPanelAsksTheLoopToQuitTheNormalWay) {
    PressBack();
    // The click only records the request, and the test steps no frame afterwards, so the
    // application is not yet quitting.
    ASSERT_TRUE(Click("QuitGame"));
    EXPECT_TRUE(ApplicationExit::Requested());
    EXPECT_FALSE(engine::Application::isQuitting()) << "the quit comes from the frame loop, not from the click";
}

TEST_F(EditionFront, AMissingSdkAdManagerIsLoggedAndNothingIsShown) {
    sdk->SetHasAdManager(false);
    engine::LogCapture log;
    EXPECT_FALSE(front->IsAdReady("skin_mfzs"));
    int closed = 0;
    front->OpenPlaqueAd("game_win", [&closed] { ++closed; }, false);
    EXPECT_EQ(closed, 1) << "skipped: its action runs";
    front->OpenPushView();
    // One error for each of the three requests: readiness, interstitial and push view.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Calls(3, "Qz.ADManager.Instance is null"));
}

TEST_F(EditionFront, ResultsThatArriveAfterTheFrontIsGoneTouchNothingOfIt) {
    sdk->SetReady("skin_mfzs", true);
    int closed = 0;
    Reward();
    front->OpenPlaqueAd("game_win", [&closed] { ++closed; }, false);
    // Both shows are still held at this point. The front pointer is invalid from here on, and only
    // the double may be used.
    engine::Object::DestroyImmediate(front->sceneObject());
    // The first result goes to the rewarded video, the second to the interstitial. A failure would
    // normally show a tip, which needs the front; the interstitial's action belongs to the caller
    // and runs without it.
    EXPECT_TRUE(sdk->Deliver(EditionAdResult::Failed)) << "no tip: the front is gone";
    EXPECT_TRUE(sdk->Deliver(EditionAdResult::Success));
    EXPECT_EQ(closed, 1) << "the caller's action still runs";
}

TEST_F(EditionFront, ASecondFrontGoesWithItsObjectAndALazyFrontLogsWhatItLacks) {
    engine::SceneObject* second = engine::SceneObject::Create("SecondFront");
    second->AddComponent<NativeAdManger>();
    // The surplus front is removed together with its scene object, which takes a frame to
    // complete.
    Frames(1);
    EXPECT_EQ(engine::SceneObject::Find("SecondFront"), nullptr);
    EXPECT_EQ(NativeAdManger::Instance(), front);

    // The reset discards the loaded scene and its front, so the double must be installed again
    // before a new front is made.
    engine::ResetEngineState();
    SdkServices::InstallEdition(sdk);
    engine::LogCapture log;
    // Asking for the instance creates a bare front without the scene's authored references. It has
    // no tip template, exit panel or level field, so it logs what is missing and reports level 0.
    NativeAdManger* lazy = NativeAdManger::Instance();
    ASSERT_NE(lazy, nullptr);
    lazy->PopTip("金币不足！");
    PressBack();
    EXPECT_TRUE(log.ContainsSubstring("no tip template; not shown: 金币不足！"));
    EXPECT_TRUE(log.ContainsSubstring("no exitPanel; the back key does nothing"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "no panel: the game is not paused";
    EXPECT_EQ(lazy->CurrentLevel(), 0);
}

} // namespace
} // namespace game::test
