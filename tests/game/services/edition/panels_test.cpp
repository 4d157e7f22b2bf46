// The edition's panel states of tests/.../scenes/Panels.scene.json entered
// and exited as their panel does it, beside the authored front; and the
// edition global state's pointer-over-UI answer on the desktop and a phone.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/input/input_source.h"
#include "game/services/edition/edition_panels.h"
#include "game/services/edition/global_date.h"
#include "edition_world.h"

namespace game::test {
namespace {

using State = GlobalDate::GameState;

// Enters and exits the edition's panel states by hand and checks what they leave behind: the game
// state, the visible objects, the button bindings and the calls recorded by the sdk. Load sets the
// channel, loads the front and then adds the panel scene beside it, in that order, because some
// items are shown or hidden as the panels wake. Recorded calls add up until they are cleared, so
// most expected counts are running totals. The last two tests query the pointer-over-UI answer
// instead of a panel.
struct EditionPanels : EditionWorld, testing::Test {
    NativeAdManger* front = nullptr;

    // The channel is read when the panels wake.
    void Load(const char* channel = "") {
        GlobalDate::channel = channel;
        front = LoadFront();
        ASSERT_NE(engine::SceneManager::LoadScene("Panels", engine::LoadSceneMode::Additive), nullptr);
    }
    template <class T>
    static T* StateOn(const std::string& object) {
        return Object(object)->GetComponent<T>();
    }
    static bool Shown(const std::string& name) {
        engine::SceneObject* object = Object(name);
        // A missing object counts as hidden, and so does one whose own flag is on under an
        // inactive parent.
        return object != nullptr && object->activeInHierarchy();
    }
};

TEST_F(EditionPanels, TheMenuAndLevelPanelsSetTheGameState) {
    Load();
    StateOn<Panel_MainUI_QZ>("Menu")->CheckoutEnter(nullptr);
    EXPECT_EQ(GlobalDate::gameState, State::MENU);
    auto* play = StateOn<Panel_GamePlay_QZ>("Play");
    play->CheckoutEnter(nullptr);
    EXPECT_EQ(GlobalDate::gameState, State::PLAY);
    play->CheckoutExit();
    EXPECT_EQ(GlobalDate::gameState, State::PLAY) << "the state is not reset when a panel hides";
}

TEST_F(EditionPanels, TheFailPanelShowsTheSolveOnlyWhileItsVideoIsReadyAsItOpens) {
    Load();
    auto* fail = StateOn<Panel_LevelFail>("Fail");
    // The same panel is entered twice, first without a video and then with one, so the second pass
    // proves that readiness is asked again on each enter and not remembered from the first.
    for (const bool ready : {false, true}) {
        sdk->SetReady("level_fail_mfzs", ready);
        fail->CheckoutEnter(nullptr);
        EXPECT_EQ(GlobalDate::gameState, State::FAIL);
        engine::SceneObject* solve = Object("Fail")->transform()->Find("Solve")->sceneObject();
        EXPECT_EQ(solve->activeSelf(), ready);
        // The button stays interactable in both passes; a video that is not ready is expressed by
        // hiding the solve object, not by disabling the button.
        EXPECT_TRUE(Object("SolveButton")->GetComponent<engine::Button>()->interactable);
        Frames(1);
        // The count is a running total: one request per enter gives 1 after the first pass and 2
        // after the second. It is read after a frame because the request is not made until that
        // frame ends.
        EXPECT_EQ(sdk->CountCalls("IsReady load_msg"), ready ? 2 : 1) << "the native view at the end of the frame";
        fail->CheckoutExit();
        EXPECT_FALSE(solve->activeSelf());
    }
}

TEST_F(EditionPanels, RestartOnTheFailPanelAsksForTheInterstitialExceptOnOppoAndAlwaysSendsTheRecord) {
    for (const char* channel : {"vivo", "oppo"}) {
        engine::ResetEngineState();
        EditionWorld world;
        // The inherited sdk pointer is moved to the fresh world, since the checks below go through
        // it and would otherwise count the calls of the world before the reset.
        sdk = world.sdk;
        Load(channel);
        auto* fail = StateOn<Panel_LevelFail>("Fail");
        fail->CheckoutEnter(nullptr);
        ASSERT_TRUE(Click("Restart"));
        const bool oppo = std::string(channel) == "oppo";
        EXPECT_EQ(sdk->CountCalls("ShowAd game_fail"), oppo ? 0 : 1) << channel;
        // Oppo must skip the position query as well as the ad itself, so both counts are 0 there.
        // The 7 is the level the front holds.
        EXPECT_EQ(sdk->CountCalls("IsPositionOpenForLevel game_fail 7"), oppo ? 0 : 1) << "stage-controlled";
        const auto records = sdk->EventsNamed("self_InGame");
        ASSERT_EQ(records.size(), 1u) << channel;
        // Attributes are compared by position: the level comes first and the result second. Result
        // 0 is a fail, which is why LevelFail 7 is expected along with the record.
        EXPECT_EQ(records[0].attributes[1], (std::pair<std::string, std::string>{"result", "0"}));
        EXPECT_EQ(sdk->CountCalls("LevelFail 7"), 1);
        fail->CheckoutExit();
        // Clearing first lets the next check demand an empty call list. Click still returns true
        // then, so its result says that the button could be pressed, not that a handler ran.
        sdk->ClearRecords();
        ASSERT_TRUE(Click("Restart"));
        EXPECT_TRUE(sdk->Calls().empty()) << "the button is unbound after the exit";
    }
}

TEST_F(EditionPanels, TheFinishPanelsRestartAsksForTheStageControlledInterstitial) {
    Load();
    auto* finish = StateOn<Panel_LevelFinish>("Finish");
    finish->CheckoutEnter(nullptr);
    ASSERT_TRUE(Click("FinishRestart"));
    EXPECT_EQ(sdk->CountCalls("IsPositionOpenForLevel game_fail 7"), 1);
    EXPECT_EQ(sdk->CountCalls("ShowAd game_fail"), 1);
    finish->CheckoutExit();
    ASSERT_TRUE(Click("FinishRestart"));
    // Nothing was cleared here, so an unchanged total of 1 is what shows that the second click had
    // no effect.
    EXPECT_EQ(sdk->CountCalls("ShowAd game_fail"), 1);
}

TEST_F(EditionPanels, TheSettingsPanelFromTheMenuKeepsThePushHoldCountWhenClosedByItsButton) {
    Load("vivo");
    EXPECT_TRUE(Shown("UserFeedback")) << "vivo shows the feedback button";
    EXPECT_TRUE(Shown("CustomerService"));
    // Set before the enter, because the hold on the push view is tested for a panel opened from
    // the menu.
    GlobalDate::gameState = State::MENU;
    auto* setting = StateOn<Panel_Setting_QZ>("Setting");
    setting->CheckoutEnter(nullptr);
    EXPECT_EQ(front->PushViewHolds(), 1);
    ASSERT_TRUE(Click("SettingClose"));
    EXPECT_EQ(front->PushViewHolds(), 0) << "closed by its button: where it was";
    setting->CheckoutExit();

    setting->CheckoutEnter(nullptr);
    setting->CheckoutExit(); // closed by other means
    // Only the close button gives the hold back. The count goes 0, 1 on enter and 0 on the click;
    // the second enter makes it 1 again, and an exit without the click leaves it there.
    EXPECT_EQ(front->PushViewHolds(), 1) << "the push view stays hidden";

    ASSERT_TRUE(Click("UserFeedback"));
    EXPECT_TRUE(Shown("UserFeedbackPanel"));
    ASSERT_TRUE(Click("CloseUserFeedback"));
    EXPECT_FALSE(Shown("UserFeedbackPanel"));
    ASSERT_TRUE(Click("PrivacyPolicy"));
    ASSERT_TRUE(Click("UserAgreement"));
    EXPECT_EQ(sdk->CountCalls("ShowPrivacyPolicy"), 1);
    EXPECT_EQ(sdk->CountCalls("ShowUserAgreement"), 1);
}

TEST_F(EditionPanels, OnlyVivoShowsTheFeedbackItemsAndOnlyOppoTheMoreGamesButton) {
    Load("oppo");
    EXPECT_FALSE(Shown("UserFeedback"));
    EXPECT_FALSE(Shown("CustomerService"));
    auto* store = StateOn<Panel_Store>("Store");
    store->CheckoutEnter(nullptr);
    EXPECT_TRUE(Shown("MoreGame"));
    ASSERT_TRUE(Click("MoreGame"));
    EXPECT_EQ(sdk->CountCalls("ShowMoreGames"), 1);
    store->CheckoutExit();
    EXPECT_FALSE(Shown("MoreGame"));

    // The panels are not loaded again, so the hidden button shows that the store reads the channel
    // on each enter, unlike the feedback items, which are settled on waking.
    GlobalDate::channel = "huawei";
    store->CheckoutEnter(nullptr);
    EXPECT_FALSE(Shown("MoreGame"));
}

TEST_F(EditionPanels, APressHeldOverUiAnswersEveryFrameOnTheDesktopAndOnlyAsATouchBeginsOnAPhone) {
    Load();
    const engine::Vector2 over{200.0f, 200.0f}, beside{600.0f, 600.0f};
    engine::InputSource::SetMousePosition(over);
    engine::InputSource::PressMouseButton(0);
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        EXPECT_TRUE(GlobalDate::isMousePositionOverUI()) << frame;
    }
    // The button is still held while the pointer moves away, so the false answer comes from the
    // position and not from a release.
    engine::InputSource::SetMousePosition(beside);
    Frames(1);
    EXPECT_FALSE(GlobalDate::isMousePositionOverUI());
    engine::InputSource::ReleaseMouseButton(0);

    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::InputSource::BeginTouch(1, over);
    Frames(1);
    EXPECT_TRUE(GlobalDate::isMousePositionOverUI());
    // The beginning of a touch lasts one frame: the first frame after BeginTouch answers true, and
    // this second one turns the touch into a held one.
    Frames(1);
    // Capturing starts only now, so a line logged by an earlier answer cannot satisfy the check
    // below.
    engine::LogCapture log;
    EXPECT_FALSE(GlobalDate::isMousePositionOverUI()) << "a held touch is no longer beginning";
    EXPECT_TRUE(log.Contains("没点到UI上"));
    engine::InputSource::EndTouch(1);
    // Puts the platform back to a desktop one. The checks above are EXPECTs, which do not leave
    // the test, so this line is reached even when one of them fails.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(EditionPanels, WithoutAnEventSystemNothingIsOverUi) {
    engine::LogCapture log;
    // Load is not called in this test, so no scene brings an event system. The answer must be
    // false with exactly one error logged, as the whole list is compared.
    EXPECT_FALSE(GlobalDate::IsPointerOverSceneObject({10.0f, 10.0f}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"null EventSystem"});
}

} // namespace
} // namespace game::test
