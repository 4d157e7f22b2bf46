// The default content's main road, loaded and run as the app runs it: the
// application starts up, loads the first level, plays it to a scripted win,
// advances and plays the second, and wraps round to the first.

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

// Matches keep the order they were logged in, which the comparisons of wins and phases below rely
// on.
std::vector<std::string> Matching(const engine::LogCapture& log, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& text : log.Texts())
        if (text.find(part) != std::string::npos) found.push_back(text);
    return found;
}

TEST(LevelFlowDemo, TheDefaultContentPlaysAndAdvancesLevels) {
    engine::Resources::Initialize("content");
    // The capture has to exist before the first scene loads, or warnings and errors logged during
    // loading would miss the zero counts below.
    engine::LogCapture log;
    const auto& scenes = engine::SceneManager::buildScenes();
    ASSERT_FALSE(scenes.empty());
    ASSERT_NE(engine::SceneManager::LoadScene(scenes.front()), nullptr);
    // 300 steps of 1/60 s make 5 seconds of game time, which must hold two whole levels and the
    // load of a third.
    engine::Application::Run(300, 1.0f / 60.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(Matching(log, "SCRIPTED WIN"), (std::vector<std::string>{"SCRIPTED WIN = Level1", "SCRIPTED WIN = Level2"}));
    EXPECT_EQ(Matching(log, "Game Mode Level Loaded").size(), 3u) << "the third load wraps round to the first level";
    const std::vector<std::string> phases = Matching(log, "GAME MODE PHASE");
    const std::vector<std::string> oneLevel = {
        "GAME MODE PHASE = GameMode_WaitForInjection", "GAME MODE PHASE = GameMode_Clear",
        "GAME MODE PHASE = GameMode_Prepare",          "GAME MODE PHASE = GameMode_Greet",
        "GAME MODE PHASE = GameMode_Start",            "GAME MODE PHASE = GameMode_Running",
        "GAME MODE PHASE = GameMode_Stopped",          "GAME MODE PHASE = GameMode_Ending",
        "GAME MODE PHASE = GameMode_Ended",            "GAME MODE PHASE = GameMode_Finalizing",
        "GAME MODE PHASE = GameMode_Finalized"};
    // At least, not exactly, 22 phases (two rounds of 11): the third load may already have logged
    // some of its own. Being an ASSERT, it also keeps the two comparisons below from reading past
    // the end of a shorter list.
    ASSERT_GE(phases.size(), 2 * oneLevel.size());
    EXPECT_TRUE(std::equal(oneLevel.begin(), oneLevel.end(), phases.begin()));
    // The second round must start right at index 11, so a phase repeated or slipped in between the
    // levels fails here.
    EXPECT_TRUE(std::equal(oneLevel.begin(), oneLevel.end(), phases.begin() + static_cast<long>(oneLevel.size())));
    // Level1 is found again because the wrap loaded it a second time.
    EXPECT_NE(engine::SceneManager::GetSceneByName("Level1"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Level2"), nullptr) << "the level left is unloaded";
    engine::Application::Quit();
    // Checked after Quit: a listener still registered then would outlive the run and leak into
    // later tests of the same process.
    EXPECT_EQ(kestrun::ZidazizGameModeBehaviourController::ListenerCount(), 0u);
}

} // namespace
