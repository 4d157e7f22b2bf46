// The edition layer on the main scene's road: the loading screen is its
// first screen and holds the first level's start until its bar is full; the
// back key's exit panel pauses the level, and its quit stops the frame loop,
// which quits the normal way, so the progress is saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input_source.h"
#include "game/app/level_start.h"
#include "game/app/quit_signals.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/edition/global_date.h"
#include "game/services/edition/loading_panel.h"
#include "game/services/edition/native_ad_manger.h"
#include "level_play.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Step(1.0f / 60.0f);
}

bool GameModePrepared() {
    auto* board = dynamic_cast<kestrun::BlackboardKey*>(engine::Resources::LoadAsset("flow/boards/GameMode"));
    auto* key = dynamic_cast<kestrun::boolCVK*>(engine::Resources::LoadAsset("flow/keys/IsGameModePrepared"));
    const auto variable = key == nullptr ? nullptr : key->GetGlobal(board);
    return variable != nullptr && variable->Value();
}

LoadingPanel* LoadingScreen() {
    engine::SceneObject* object = engine::SceneObject::Find("LoadingScreen");
    return object == nullptr ? nullptr : object->GetComponent<LoadingPanel>();
}

TEST(EditionRoad, TheLoadingScreenHoldsTheFirstLevelUntilItsBarIsFullThenGoes) {
    UseFreshSaveFolder();
    engine::LogCapture log;
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    LoadingPanel* loading = LoadingScreen();
    ASSERT_NE(loading, nullptr);
    Frames(1);
    EXPECT_EQ(GlobalDate::channel, "desktop") << "taken from the edition SDK";
    int frames = 1;
    float last = 0.0f;
    for (; frames < 600 && LoadingScreen() != nullptr; ++frames) {
        EXPECT_GE(loading->BarValue(), last) << "the bar only fills";
        last = loading->BarValue();
        if (!loading->IsDone()) EXPECT_FALSE(GameModePrepared()) << "the level waits behind the loading screen";
        Frames(1);
    }
    EXPECT_EQ(LoadingScreen(), nullptr) << "gone once the bar is full and the level loaded";
    Frames(2);
    EXPECT_TRUE(GameModePrepared()) << "then the level goes on";
    EXPECT_GE(frames, 60) << "the authored bar takes a second";
    EXPECT_LT(frames, 70);
    EXPECT_TRUE(log.Contains("DESKTOP SDK: statistic app_loading_show"));
    EXPECT_TRUE(log.Contains("DESKTOP SDK: statistic app_home_show"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Texts(engine::LogLevel::Error).front();
    engine::Application::Quit();
}

TEST(EditionRoad, QuittingFromTheExitPanelEndsTheLoopAndTheQuitWritesTheProgress) {
    const fs::path folder = UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    ASSERT_NE(engine::SceneManager::LoadScene("Main"), nullptr);
    ASSERT_GT(StartAtLevel(3), 0);
    for (int frame = 0; frame < 600 && LoadingScreen() != nullptr; ++frame) Frames(1);
    Frames(30);
    ASSERT_FALSE(fs::exists(folder / "Progression.save")) << "nothing saved before the quit";

    // The player's back key, then QUIT where it lies on the screen.
    engine::InputSource::PressKey(engine::KeyCode::Escape);
    Frames(1);
    engine::InputSource::ReleaseKey(engine::KeyCode::Escape);
    Frames(1);
    NativeAdManger* front = NativeAdManger::Instance();
    ASSERT_TRUE(front->ExitPanel()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level is paused behind the panel";
    ASSERT_TRUE(ClickOnScreen("QuitGame"));

    // The app's frame loop: it stops at the next frame and quits the normal way.
    int frames = 0;
    for (; frames < 10 && !QuitRequested(); ++frames) Frames(1);
    EXPECT_EQ(frames, 0) << "the quit was asked in the click's frame";
    engine::Application::Quit();
    ClearQuitRequest();
    EXPECT_EQ(SavedLevelIndex(folder.string()), 2) << "level 3 is where the next run goes on";
}

} // namespace
} // namespace game::test
