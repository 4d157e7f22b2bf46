// The default content's main road, loaded and run as the app runs it: the
// application starts up, loads the first level, plays it through the game's
// slot states to a win decided by its conditions, advances and plays the
// second, and wraps round to the first.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "framework/actors/flow/application_listener_controller.h"
#include "framework/actors/flow/game_mode_listener_controller.h"

namespace {

std::vector<std::string> Matching(const engine::LogCapture& log, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& text : log.Texts())
        if (text.find(part) != std::string::npos) found.push_back(text);
    return found;
}

TEST(DefaultContent, TheRealSlotStatesPlayEachLevelToAWinAndAdvance) {
    engine::Resources::Initialize("content");
    engine::LogCapture log;
    const auto& scenes = engine::SceneManager::buildScenes();
    ASSERT_FALSE(scenes.empty());
    ASSERT_NE(engine::SceneManager::LoadScene(scenes.front()), nullptr);
    engine::Application::Run(300, 1.0f / 60.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // One level's road: loaded, cleared, prepared, started, won by its timer
    // condition, stopped and ended; then the next level loads.
    const std::vector<std::string> oneLevel = {
        "Kestrun Main : Starting Load Operations...", "Game Mode Level Loaded", "Game Mode Clear",
        "Game Mode Prepared!", "OnGameModeStart", "Listeners Invoked", "Game Mode Win", "OnGameModeStopped"};
    std::vector<std::string> road;
    for (const std::string& text : log.Texts())
        if (std::find(oneLevel.begin(), oneLevel.end(), text) != oneLevel.end()) road.push_back(text);
    ASSERT_GE(road.size(), 2 * oneLevel.size());
    EXPECT_TRUE(std::equal(oneLevel.begin(), oneLevel.end(), road.begin()));
    EXPECT_TRUE(std::equal(oneLevel.begin(), oneLevel.end(), road.begin() + static_cast<long>(oneLevel.size())));
    EXPECT_EQ(Matching(log, "Game Mode Win").size(), 2u);
    EXPECT_EQ(Matching(log, "Game Mode Level Loaded").size(), 3u) << "the third load wraps round to the first level";
    EXPECT_NE(engine::SceneManager::GetSceneByName("Level1"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Level2"), nullptr) << "the level left is unloaded";
    engine::Application::Quit();
    EXPECT_EQ(kestrun::ZidazizGameModeBehaviourController::ListenerCount(), 0u);
}

} // namespace
