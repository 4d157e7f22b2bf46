// The fail panel's offers paid with the simulated ads, on a lost content
// level of the main scene with the app's start-up: the extra-rope offer
// restarts the level with one more budget of rope (once), the skip-level
// offer restarts it with its tutorial, and a video that fails to display
// changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/graph/graph_blackboard.h"
#include "engine/graph/graph_owner.h"
#include "engine/math/rect.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_geometry.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/app/level_start.h"
#include "game/app/start_up.h"
#include "game/level_flow/road/fail_panel.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/level_flow/wiring/level_wiring.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/services/ads/desktop/desktop_ads.h"
#include "game/services/ads/providers/ad_event_provider.h"
#include "game/services/ads/providers/ad_status_provider.h"
#include "game/services/ads/rewarded/proxy_edition_ads.h"
#include "level_play.h"
#include "studio/events/game_event.h"

namespace game::test {
namespace {

// Plays the app frame by frame at a fixed 1/60 s, clicks the ad offers by object name, and reads
// the outcome from the content's ExtraRope variable, the level's wiring, the fail panel and the
// log. The fixture loses level 1 with a chosen ad answer and counts the rope event through a
// listener that it removes at the end. A restart replaces the level object, so tests keep the old
// wiring pointer and wait for a different one whose drawing graph is running.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Step(1.0f / 60.0f);
}

// Returns -1 when the key or its variable is missing, which keeps broken content apart from a real
// 0, the value expected when no rope was granted.
float ExtraRope() {
    auto* board = dynamic_cast<kestrun::BlackboardKey*>(engine::Resources::LoadAsset("flow/boards/Progression"));
    auto* key = dynamic_cast<kestrun::floatCVK*>(engine::Resources::LoadAsset("flow/keys/ExtraRope"));
    const auto variable = key == nullptr ? nullptr : key->GetGlobal(board);
    return variable == nullptr ? -1.0f : variable->Value();
}

// The click goes to a screen point, the centre of the object's rectangle, and not to the object
// itself. The result is false when the object, its RectTransform, its screen area or the event
// system is missing, or when ClickAt reports false.
bool ClickOn(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Find(name);
    auto* place = object == nullptr ? nullptr : dynamic_cast<engine::RectTransform*>(object->transform());
    engine::Rect area;
    engine::EventSystem* events = engine::EventSystem::current();
    return place != nullptr && engine::UiGeometry::ScreenRect(*place, area) && events != nullptr &&
           events->ClickAt(area.center());
}

// Null covers both no such object and an object without wiring, so callers can poll this while a
// level is still loading.
LevelWiring* Level(const char* name = "Level1") {
    engine::SceneObject* level = engine::SceneObject::Find(name);
    return level == nullptr ? nullptr : level->GetComponent<LevelWiring>();
}

// The lost level gone and loaded again, its game mode started: the new attempt's wiring.
LevelWiring* NextAttempt(const LevelWiring* lost) {
    // Waits up to 900 frames, which is 15 s of game time. The lost pointer is only compared and
    // never dereferenced, so it may belong to a level that is already destroyed.
    for (int frame = 0; frame < 900; ++frame) {
        Frames(1);
        LevelWiring* again = Level();
        if (again != nullptr && again != lost && again->DrawingGraph->IsRunning()) return again;
    }
    return nullptr;
}

template <class T>
T* InLevel(LevelWiring& level) {
    return level.sceneObject()->GetComponentInChildren<T>();
}

// Level 1 lost with nothing drawn, the app started up with the simulated
// ads answering as told, and a count of ExtraRopeGained raises.
struct AdOffers : testing::Test {
    int extraRopeGained = 0;
    // Stays null until the event is loaded; the destructor uses it to tell whether there is a
    // listener to remove.
    velmor::GameEvent* gained = nullptr;

    // The start-up and the ad answer are handed over as a callback, with StartUp called before the
    // answer is set. The returned panel can be null, so each test asserts it before use.
    FailPanel* Lose(DesktopAdAnswer answer) {
        FailPanel* panel = LoseLevelToItsFailPanel(1, [answer] {
            StartUp();
            DesktopAds()->SetAnswer(answer);
        });
        // Loaded after the content root was set, which forgets earlier loads.
        gained = engine::Resources::Load<velmor::GameEvent>("levels/events/ExtraRopeGained");
        if (gained != nullptr) listening = gained->AddInstantListener([this](engine::Boxed) { ++extraRopeGained; });
        Frames(2); // the offers' graph has bound its buttons
        return panel;
    }
    // The listener captures this fixture, so it has to come off the event before the fixture is
    // gone; that is done before the application quits.
    ~AdOffers() override {
        if (gained != nullptr) gained->RemoveInstantListener(listening);
        engine::Application::Quit();
    }
    // Holds a usable handle only once a listener was added to the event in gained.
    engine::ListenerHandle listening{};
};

TEST_F(AdOffers, TheExtraRopeOfferRewardedRestartsTheLevelWithTheExtraRopeAddedOnce) {
    FailPanel* panel = Lose(DesktopAdAnswer::Reward);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::SceneObject::Find("ExtraRope")->activeSelf()) << "an ad is ready: the offer shows";
    // Taken before the click, because the restart replaces this level and NextAttempt needs the
    // old pointer to tell the two apart.
    LevelWiring* lost = Level();
    engine::LogCapture log;
    ASSERT_TRUE(ClickOn("ExtraRope"));
    // No frame is stepped between the click and this check: the desktop video is shown, rewarded
    // and hidden within the click itself.
    EXPECT_TRUE(log.Contains("DESKTOP SDK: rewarded video \"RV_Request_Extra_Rope_Endgame\" hidden, rewarded"));
    EXPECT_FALSE(panel->IsShowing()) << "the rewarded video restarts the level";

    LevelWiring* again = NextAttempt(lost);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(extraRopeGained, 1);
    EXPECT_FLOAT_EQ(ExtraRope(), 100.0f) << "one more full budget";
    ASSERT_NE(InLevel<RopeController>(*again), nullptr);
    EXPECT_TRUE(InLevel<RopeController>(*again)->ExtraRopeGained());

    // Lost again and retried: the grant is not added a second time.
    Autoplay player({.solution = -1, .levels = 1});
    // Up to 1800 frames, or 30 s of game time, for the player to finish its one level.
    for (int frame = 0; frame < 1800 && !player.Finished(); ++frame) {
        player.Step();
        Frames(1);
    }
    // This is the panel pointer from the first loss; the test relies on the panel outliving the
    // level that was replaced.
    ASSERT_TRUE(panel->IsShowing());
    ASSERT_TRUE(ClickOn("Retry"));
    ASSERT_NE(NextAttempt(again), nullptr);
    // A second grant would show here as a count of 2.
    EXPECT_EQ(extraRopeGained, 1);
    EXPECT_FLOAT_EQ(ExtraRope(), 100.0f);
}

TEST_F(AdOffers, AVideoThatFailsToDisplayGivesNoRopeAndThePanelStays) {
    FailPanel* panel = Lose(DesktopAdAnswer::FailToDisplay);
    ASSERT_NE(panel, nullptr);
    engine::LogCapture log;
    ASSERT_TRUE(ClickOn("ExtraRope"));
    EXPECT_TRUE(log.ContainsSubstring("failed to display: set to fail"));
    // Half a second of frames, so that a restart or a late grant would have time to show.
    Frames(30);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(extraRopeGained, 0);
    // Zero and not -1: the variable was found and holds no extra rope.
    EXPECT_FLOAT_EQ(ExtraRope(), 0.0f);
    ASSERT_TRUE(ClickOn("ExtraRope")) << "the offer stays armed";
    EXPECT_TRUE(panel->IsShowing());
}

TEST_F(AdOffers, WithNoAdReadyTheOffersStayHidden) {
    FailPanel* panel = Lose(DesktopAdAnswer::NotReady);
    ASSERT_NE(panel, nullptr);
    // An offer counts as hidden either when Find gives no object of that name or when the object
    // is inactive.
    for (const char* offer : {"SkipLevel", "ExtraRope"})
        EXPECT_FALSE(engine::SceneObject::Find(offer) != nullptr && engine::SceneObject::Find(offer)->activeSelf())
            << offer;
}

TEST_F(AdOffers, TheSkipLevelOfferRestartsTheSameLevelWithItsTutorialForThatAttemptOnly) {
    FailPanel* panel = Lose(DesktopAdAnswer::Reward);
    ASSERT_NE(panel, nullptr);
    LevelWiring* lost = Level();
    engine::LogCapture log;
    ASSERT_TRUE(ClickOn("SkipLevel"));
    EXPECT_TRUE(log.Contains("DESKTOP SDK: rewarded video \"level_fail_mfzs\" hidden, rewarded"));
    EXPECT_FALSE(panel->IsShowing());
    LevelWiring* again = NextAttempt(lost);
    // Level() looks for "Level1" by default, so a non-null result already means that level 1 was
    // loaded again.
    ASSERT_NE(again, nullptr) << "the same level, not the next";
    EXPECT_TRUE(log.Contains("Has tutorial value : True"));
    TutorialController* tutorial = InLevel<TutorialController>(*again);
    ASSERT_NE(tutorial, nullptr);
    Frames(2);
    EXPECT_TRUE(tutorial->HandRoutineRunning()) << "the tutorial's hand shows the first rope";
    // The log line above shows the value as True when the attempt began; the panel's own graph
    // must read false by now, so a later attempt does not get the tutorial from it.
    const auto* hasTutorial = panel->OfferGraph->graphBlackboard()->FindVariable<bool>("HasTutorial");
    ASSERT_NE(hasTutorial, nullptr);
    EXPECT_FALSE(hasTutorial->Read()) << "consumed by this attempt";
}

// Level 3 (the in-level offer starts there) being drawn: a drag that
// reaches the budget shows the extra-rope button, and its video adds the rope.
TEST_F(AdOffers, TheInLevelExtraRopeButtonShowsAtTheBudgetAndItsVideoAddsTheRope) {
    // Lose is not used here, so the test does its own set-up: save folder, content root, main
    // scene, starting level and then the app's start-up.
    UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    ASSERT_GT(StartAtLevel(3), 0);
    StartUp();
    LevelWiring* level = nullptr;
    // Polls for up to 600 frames, 10 s of game time, since the level appears some frames after the
    // start-up and its graph may start later still.
    for (int frame = 0; frame < 600 && (level == nullptr || !level->DrawingGraph->IsRunning()); ++frame) {
        Frames(1);
        level = Level("Level3");
    }
    ASSERT_NE(level, nullptr);
    engine::Transform* canvas = level->transform()->Find("Canvas");
    engine::Transform* found = canvas == nullptr ? nullptr : canvas->Find("ExtraRopeHolder");
    ASSERT_NE(found, nullptr);
    engine::SceneObject* holder = found->sceneObject();
    EXPECT_FALSE(holder->activeSelf()) << "hidden until the budget is reached";
    auto* reachedMax = engine::Resources::Load<velmor::GameEvent>("levels/events/RopeLengthReachedMax");
    gained = engine::Resources::Load<velmor::GameEvent>("levels/events/ExtraRopeGained");
    listening = gained->AddInstantListener([this](engine::Boxed) { ++extraRopeGained; });
    // The event is raised directly, with no drag played, and the holder must be active as soon as
    // Raise returns.
    reachedMax->Raise();
    ASSERT_TRUE(holder->activeSelf()) << "an ad is ready";
    engine::LogCapture log;
    ASSERT_TRUE(ClickOn("ExtraRopeButton"));
    EXPECT_TRUE(log.Contains("DESKTOP SDK: rewarded video \"upgrade_dj_mfzs\" hidden, rewarded"));
    EXPECT_EQ(extraRopeGained, 1);
    EXPECT_FLOAT_EQ(ExtraRope(), 100.0f);
    EXPECT_FALSE(holder->activeSelf());
    // Checked on the same wiring as before the video: this offer adds rope to the running attempt
    // without a restart.
    EXPECT_TRUE(InLevel<RopeController>(*level)->ExtraRopeGained());
}

// The two providers made from their singleton set-up on first use: the
// status answers the ad blackboard's flags, the events relay the videos.
TEST_F(AdOffers, TheProvidersFromTheContentFollowTheAdLayer) {
    UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    StartUp();
    Frames(5);
    engine::LogCapture log;
    EXPECT_TRUE(AdStatusProvider::IsRewardedReady());
    EXPECT_FALSE(AdStatusProvider::IsInterstitialPlaying());
    int hidden = 0;
    // Kept in a named variable because the same action is needed again to unsubscribe.
    const kestrun::Action<AdEventArgs> count([&hidden](AdEventArgs) { ++hidden; });
    AdEventProvider::onRewardedHidden() += count;
    ProxyEditionAds front;
    front.OpenAd("level_fail_mfzs", [] {});
    EXPECT_EQ(hidden, 1);
    // The action refers to the local counter, so it must leave the provider's event before the
    // test returns.
    AdEventProvider::onRewardedHidden() -= count;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "the set-ups load";
    DesktopAds()->SetAnswer(DesktopAdAnswer::NotReady);
    // One frame passes before the status is read again, after the answer was changed.
    Frames(1);
    EXPECT_FALSE(AdStatusProvider::IsRewardedReady());
}

} // namespace
} // namespace game::test
