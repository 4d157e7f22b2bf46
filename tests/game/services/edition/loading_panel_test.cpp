// The loading screen of tests/.../scenes/Loading.scene.json (an identity
// curve, time factor 0.5) over a load the test moves: the bar follows
// min(time x factor, progress / 0.9) through the curve, and the road's
// prepare step is held until the bar is full and the load ready.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/edition/global_date.h"
#include "game/services/edition/loading_panel.h"
#include "edition_world.h"

namespace game::test {
namespace {

// Drives the loading panel frame by frame and checks how its bar, the level load and the prepare
// step hold each other back. Load fills the three members, so it comes first in the tests that use
// them; the test then writes the load's progress into a shared variable, runs frames and starts
// the prepare step itself. Once bar and load are both ready the step is released and the screen
// object goes away, so from then on the tests ask Gone instead of reading the panel. The last
// tests count the statistics sent as the screen appears and goes.
struct LoadingScreen : EditionWorld, testing::Test {
    LoadingPanel* panel = nullptr;
    kestrun::EventDelegationContainer<>* prepare = nullptr;
    std::shared_ptr<kestrun::IVariable<float>> progress;

    LoadingScreen() { sdk->SetChannel("vivo"); }

    void Load() {
        LoadFront("Loading");
        panel = Object("LoadingScreen")->GetComponent<LoadingPanel>();
        prepare = dynamic_cast<kestrun::EventDelegationContainer<>*>(engine::Resources::LoadAsset("events/Prepare"));
        auto* key = dynamic_cast<kestrun::floatCVK*>(engine::Resources::LoadAsset("keys/LoadProgress"));
        auto* board = dynamic_cast<kestrun::BlackboardKey*>(engine::Resources::LoadAsset("boards/Edition"));
        // Key and board together pick one global variable, so a value set through this pointer is
        // the one the panel follows.
        progress = key->GetGlobal(board);
        ASSERT_NE(progress, nullptr);
    }
    // The level load's progress as the main machine writes it: 1 when loaded.
    void Loaded(float fraction) { progress->SetValue(fraction); }
    bool Gone() const { return Object("LoadingScreen") == nullptr; }
};

TEST_F(LoadingScreen, AReadyLoadWithFactorHalfAndAnIdentityCurveActivatesAfterTwoSecondsOfGameTime) {
    Load();
    Loaded(1.0f);
    Frames(1);
    ASSERT_TRUE(prepare->Start());
    // One frame ran before the start, so the count begins at 1 with the bar at 0.5 x 1/60 =
    // 0.0083. The limit of 600 only ends the loop if the step is never released.
    int frames = 1;
    for (; frames < 600 && prepare->IsDelegating(); ++frames) {
        EXPECT_NEAR(panel->BarValue(), 0.5f * frames * kEditionFrame, 1e-3f) << frames;
        Frames(1);
    }
    EXPECT_NEAR(frames, 120, 1) << "2 s at 60 frames a second";
    EXPECT_FALSE(prepare->IsDelegating());
    Frames(1);
    EXPECT_TRUE(Gone()) << "the screen goes with the activation";
}

TEST_F(LoadingScreen, ASlowLoadHoldsTheBarAtItsProgressAndItMovesOnWithTheLoad) {
    Load();
    Loaded(0.4f);
    Frames(300); // 5 s: time alone would have filled the bar
    // The value is compared unscaled: 0.4 written gives 0.4 on the bar, although 5 s x 0.5 = 2.5
    // is far past it.
    EXPECT_NEAR(panel->EndLoad(), 0.4f, 1e-5f) << "never ahead of the load";
    EXPECT_NEAR(panel->BarValue(), 0.4f, 1e-5f);
    Loaded(1.0f);
    Frames(1);
    // Time spent waiting is not saved up: the next frame takes the bar from 0.4 to about 0.4083,
    // not straight to 1.
    EXPECT_NEAR(panel->EndLoad(), 0.4f + 0.5f * kEditionFrame, 1e-4f) << "then it runs on at its own pace";
    ASSERT_TRUE(prepare->Start());
    EXPECT_TRUE(prepare->IsDelegating()) << "the bar is not full yet";
    // The remaining 0.6 takes 1.2 s, or 72 frames; one has already run, so 80 more are enough.
    Frames(80);
    EXPECT_FALSE(prepare->IsDelegating());
}

TEST_F(LoadingScreen, AFullBarWaitsForTheRoadAndTheRoadForTheBar) {
    Load();
    Loaded(1.0f);
    Frames(150);
    EXPECT_EQ(panel->BarValue(), 1.0f);
    EXPECT_FALSE(Gone()) << "nothing to activate before the prepare step";
    ASSERT_TRUE(prepare->Start());
    // No frame runs in between, so the release has to happen inside Start.
    EXPECT_FALSE(prepare->IsDelegating()) << "both ready: the prepare step passes at once";
}

TEST_F(LoadingScreen, ItSendsTheLoadingStatisticTakesTheChannelAndSendsTheHomeStatisticWhenItGoes) {
    engine::LogCapture log;
    Load();
    Frames(1);
    EXPECT_EQ(GlobalDate::channel, "vivo");
    EXPECT_TRUE(log.Contains("渠道：vivo"));
    EXPECT_EQ(sdk->EventsNamed("app_loading_show").size(), 1u);
    EXPECT_TRUE(sdk->EventsNamed("app_home_show").empty());
    Loaded(1.0f);
    ASSERT_TRUE(prepare->Start());
    Frames(130);
    ASSERT_TRUE(Gone());
    EXPECT_EQ(sdk->EventsNamed("app_home_show").size(), 1u);
    EXPECT_EQ(engine::Preferences::GetInt("ShowgameMenu"), 1);

    // Quitting during a load is no home screen.
    engine::ResetEngineState();
    // The reset ends the first world, so the counts below are read from this one's sdk and not
    // from the fixture's.
    EditionWorld world;
    LoadFront("Loading");
    Frames(1);
    engine::Application::Quit();
    EXPECT_TRUE(world.sdk->EventsNamed("app_home_show").empty());
    EXPECT_EQ(world.sdk->EventsNamed("app_loading_show").size(), 1u);
}

TEST_F(LoadingScreen, APanelWithNoLoadingViewSendsTheSameTwoStatistics) {
    LoadFront();
    engine::SceneObject* view = engine::SceneObject::Create("LoadingView");
    view->AddComponent<Panel_Loading>();
    Frames(1);
    engine::Object::Destroy(view);
    Frames(1);
    EXPECT_EQ(sdk->EventsNamed("app_loading_show").size(), 1u);
    EXPECT_EQ(sdk->EventsNamed("app_home_show").size(), 1u);
}

} // namespace
} // namespace game::test
