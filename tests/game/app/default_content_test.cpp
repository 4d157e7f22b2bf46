// The default content's main road, loaded and run as the headless app runs
// it: the application starts up, loads the first level, the scripted player
// draws its known solution and starts it, the level is won through the
// game's slot states and its conditions, and the next levels follow.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "game/app/autoplay.h"
#include "framework/actors/flow/application_listener_controller.h"
#include "framework/actors/flow/game_mode_listener_controller.h"
#include "level_play.h"

namespace {

std::vector<std::string> Matching(const engine::LogCapture& log, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& text : log.Texts())
        if (text.find(part) != std::string::npos) found.push_back(text);
    return found;
}

TEST(DefaultContent, TheScriptedPlayerWinsTheFirstLevelsInOrder) {
    game::test::UseFreshSaveFolder();
    engine::Resources::Initialize("content");
    engine::LogCapture log;
    const auto& scenes = engine::SceneManager::buildScenes();
    ASSERT_FALSE(scenes.empty());
    ASSERT_NE(engine::SceneManager::LoadScene(scenes.front()), nullptr);
    game::Autoplay player({.solution = 0, .levels = 3});
    for (int frame = 0; frame < 60 * 60 && !player.Finished(); ++frame) {
        player.Step();
        engine::Application::Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(player.Finished());
    for (const game::Autoplay::LevelRecord& record : player.Records()) EXPECT_TRUE(record.won) << record.level;
    EXPECT_EQ(player.Records()[0].level, "Level1");
    EXPECT_EQ(player.Records()[1].level, "Level2");
    EXPECT_EQ(player.Records()[2].level, "Level3");
    engine::Application::Step(1.0f / 60.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // One level's road: loaded, cleared, prepared, started, won by its
    // conditions, stopped and ended; then the next level loads.
    const std::vector<std::string> oneLevel = {
        "Kestrun Main : Starting Load Operations...", "Game Mode Level Loaded", "Game Mode Clear",
        "Game Mode Prepared!", "OnGameModeStart", "Listeners Invoked", "Game Mode Win", "OnGameModeStopped"};
    std::vector<std::string> road;
    for (const std::string& text : log.Texts())
        if (std::find(oneLevel.begin(), oneLevel.end(), text) != oneLevel.end()) road.push_back(text);
    ASSERT_GE(road.size(), 2 * oneLevel.size());
    EXPECT_TRUE(std::equal(oneLevel.begin(), oneLevel.end(), road.begin()));
    EXPECT_TRUE(std::equal(oneLevel.begin(), oneLevel.end(), road.begin() + static_cast<long>(oneLevel.size())));
    EXPECT_EQ(Matching(log, "Game Mode Win").size(), 3u);
    EXPECT_EQ(Matching(log, "Autoplay: Level1 drew 3-5: won").size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Level1"), nullptr) << "the levels left are unloaded";
    engine::Application::Quit();
    EXPECT_EQ(kestrun::ZidazizGameModeBehaviourController::ListenerCount(), 0u);
}

} // namespace
