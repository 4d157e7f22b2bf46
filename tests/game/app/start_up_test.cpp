// The app's start-up on the default content and the desktop SDK stand-ins:
// the start-up processes run in priority order, each finished, within two
// frames and before the first level loads; a process whose SDK breaks is
// logged, released, and the game still reaches level 1.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/app/autoplay.h"
#include "game/app/start_up.h"
#include "game/services/sdk/sdk_doubles.h"
#include "game/services/sdk/sdk_services.h"
#include "game/services/startup/runner/runtime_initializer.h"

namespace {

using Lines = std::vector<std::string>;

// Gives the position of the first log line that equals text as a whole, or -1 when there is none.
// Callers compare positions, so a missing line counts as earlier than any line that was logged.
int LineIndex(const engine::LogCapture& log, const std::string& text) {
    const Lines texts = log.Texts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text) return static_cast<int>(i);
    return -1;
}

// Frames until the start-up runner has ended.
int StartUpFrames() {
    // Stays 0 when the runner has already ended before the first step, so the tests' limit of two
    // frames holds for that case too.
    int frames = 0;
    // The cap of 3600 steps, one minute at 60 frames a second, turns a runner that never ends into
    // a failed frame count instead of a hanging test.
    for (; game::RuntimeInitializer::IsRunning() && frames < 60 * 60; ++frames) engine::Application::Step(1.0f / 60.0f);
    return frames;
}

// Loads the first scene and plays until level 1 is decided; its record.
game::Autoplay::LevelRecord PlayFirstLevel() {
    const auto& scenes = engine::SceneManager::buildScenes();
    EXPECT_NE(engine::SceneManager::LoadScene(scenes.front()), nullptr);
    // One level only, so the player is finished as soon as level 1 is decided, won or lost. The
    // loop below is capped at 3600 frames for a level that is never decided.
    game::Autoplay player({.solution = 0, .levels = 1});
    for (int frame = 0; frame < 60 * 60 && !player.Finished(); ++frame) {
        // The player acts first and the engine steps after it, so what it does in a pass is there
        // for that same frame.
        player.Step();
        engine::Application::Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(player.Finished());
    // Calling front() on an empty vector is undefined, so without a record an empty one is
    // returned and the caller's checks on name and win report the failure.
    return player.Records().empty() ? game::Autoplay::LevelRecord{} : player.Records().front();
}

// Reads a boolean of the Startup board through its key asset. The paths are relative to the
// content root, so Resources::Initialize("content") has to come first. A variable the board lacks
// reads as false.
bool StartUpFlag(const std::string& id) {
    auto* board = engine::Resources::Load<kestrun::BlackboardKey>("startup/boards/Startup");
    auto* key = engine::Resources::Load<kestrun::boolCVK>("startup/keys/" + id);
    auto variable = key->GetGlobal(board);
    return variable != nullptr && variable->Value();
}

TEST(StartUp, TheProcessesRunInPriorityOrderEachFinishedWithinTwoFramesBeforeLevelOne) {
    engine::Resources::Initialize("content");
    // Captures from before StartUp, because the order check below needs the lines the processes
    // log while starting.
    engine::LogCapture log;
    game::StartUp();
    EXPECT_LE(StartUpFrames(), 2);
    EXPECT_TRUE(StartUpFlag("IsGDPRDone")) << "the consent flow is done";
    const game::Autoplay::LevelRecord level = PlayFirstLevel();
    EXPECT_EQ(level.level, "Level1");
    EXPECT_TRUE(level.won);
    // Starts at -1, the value of a missing line, so even the first process fails the check if its
    // finish line was not logged.
    int previous = -1;
    for (const char* name :
         {"InitializeMAX", "InitializeAdjust", "InitializeFacebook", "InitializeFirebase", "InitializeGameAnalytics"}) {
        const int finished = LineIndex(log, std::string("INIT PROCESS FINISH : ") + name);
        EXPECT_GT(finished, previous) << name;
        previous = finished;
    }
    // After the loop previous is the finish line of the last process, InitializeGameAnalytics, so
    // this puts all five ahead of the level.
    EXPECT_LT(previous, LineIndex(log, "Game Mode Level Loaded"));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines{});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    // Consent done is not consent granted: the desktop has no consent rules
    // and grants nothing.
    EXPECT_EQ(game::SdkServices::Consent().UserStatus(), game::ConsentUserStatus::NotApplicable);
    EXPECT_FALSE(game::SdkServices::Consent().IsAdConsentGranted());
    engine::Application::Quit();
}

TEST(StartUp, AProcessWhoseSDKBreaksIsLoggedReleasedAndTheGameReachesLevelOne) {
    engine::Resources::Initialize("content");
    auto core = std::make_shared<game::FakeCoreSdk>();
    core->FailOn("IsInitialized");
    // The fake has to be installed before Initialize, since the first process asks the core SDK as
    // the runner starts.
    game::SdkServices::InstallCore(core);
    engine::LogCapture log;
    game::RuntimeInitializer::Initialize();
    EXPECT_LE(StartUpFrames(), 2);
    // The whole list of errors is compared, so a second error from a process further on would fail
    // here as well.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines({"Process InitializeMAX failed: IsInitialized failed"}));
    EXPECT_TRUE(StartUpFlag("IsGDPRDone")) << "whoever waits for the consent flow is let go";
    EXPECT_LT(LineIndex(log, "INIT PROCESS FINISH : InitializeMAX"),
              LineIndex(log, "RUNTIME_INITIALIZER: Processing priority = 1, process = InitializeAdjust"));
    EXPECT_GE(LineIndex(log, "INIT PROCESS FINISH : InitializeGameAnalytics"), 0) << "the runner went on";
    const game::Autoplay::LevelRecord level = PlayFirstLevel();
    EXPECT_EQ(level.level, "Level1");
    EXPECT_TRUE(level.won);
    engine::Application::Quit();
}

} // namespace
