// The game's entry point: runs the loop on the content folder, starting with
// the first scene of "build.json" ("Demo" when none is listed), in a window
// when a display is there and headless with the scripted player otherwise.
// The player's progress is kept in the save folder (save_location.h) and
// saved at each level's end, when the window closes, on SIGINT or SIGTERM
// and when the run ends; the edition's exit panel quits the same way.
// Usage: rope_game [--frames N] [--level N] [--content DIR] [--headless] [--screenshot FILE]
//                  [--save-dir DIR] [--reset-progress] [--ads ANSWER] [--remote FILE]
//                  [--list-types [FILTER]] [--help]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/render/screenshots.h"
#include "engine/save/save_game_store.h"
#include "engine/window/window_host.h"
#include "game/app/autoplay.h"
#include "game/app/command_line.h"
#include "game/app/game_types.h"
#include "game/app/level_start.h"
#include "game/app/quit_signals.h"
#include "game/app/save_location.h"
#include "game/app/start_up.h"
#include "game/app/type_listing.h"
#include "game/services/ads/desktop/desktop_ads.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// A headless run without a frame count stops here even if a level never ends.
constexpr int kMaxHeadlessFrames = 60 * 60 * 30;

// The scripted player plays the road: each level by its first known
// solution, the second level lost once on purpose and answered with the
// fail panel's extra-rope offer (or retried when no offer shows).
game::Autoplay::Options ScriptedRoad(int levelsLeft) {
    return {.solution = 0, .levels = levelsLeft, .retry = true, .loseOnPurpose = 2, .takeOffer = true};
}

// The simulated ads answer as the command line says; in the player's window
// each ad is the simulated panel the player closes.
void ConfigureAds(const game::CommandLine& options, bool visible) {
    game::DesktopAdMediationSdk* ads = game::DesktopAds();
    if (ads == nullptr) return;
    game::DesktopAdAnswer answer = game::DesktopAdAnswer::Reward;
    game::ParseDesktopAdAnswer(options.ads, answer);
    ads->SetAnswer(answer);
    if (visible) ads->SetPanelTemplate(game::kSimulatedAdPanelTemplate);
}

// A window when asked for one (the default with a display, or a screenshot,
// which is drawn off screen); null means headless.
std::unique_ptr<engine::WindowHost> OpenWindow(const game::CommandLine& options) {
    const char* display = std::getenv("DISPLAY");
    const bool hasDisplay = (display != nullptr && *display != '\0') || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (options.headless && !options.screenshot) return nullptr;
    if (!hasDisplay) return nullptr;
    return engine::WindowHost::Open({.visible = !options.headless});
}

// Frames with a window: a visible one is the player's, paced to real time
// and run until it closes unless a count was given; a hidden one (headless
// with a screenshot) is played by the scripted player for the count. The
// screenshot is of the last frame. Returns the frames run.
int RunWindowed(engine::WindowHost& host, const game::CommandLine& options, bool visible, int levelsLeft) {
    using Clock = std::chrono::steady_clock;
    const int limit = visible && !options.framesGiven ? -1 : options.frames;
    game::Autoplay player(ScriptedRoad(levelsLeft));
    auto next = Clock::now();
    int frame = 0;
    for (; (limit < 0 || frame < limit) && !game::QuitRequested(); ++frame) {
        if (!host.PumpEvents()) break;
        if (!visible) player.Step();
        engine::Application::Step(kFrameTime);
        if (options.screenshot && frame + 1 == limit) engine::Screenshots::CaptureScreenshot(*options.screenshot);
        host.Render();
        if (visible) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    return frame;
}

// Headless, the scripted player plays the road; without a frame count the
// run ends after the last level.
int RunHeadless(const game::CommandLine& options, int levelsLeft) {
    game::Autoplay player(ScriptedRoad(levelsLeft));
    const int limit = options.framesGiven || levelsLeft == 0 ? options.frames : kMaxHeadlessFrames;
    int frame = 0;
    for (; frame < limit && !player.Finished() && !game::QuitRequested(); ++frame) {
        player.Step();
        engine::Application::Step(kFrameTime);
    }
    return frame;
}

// The save folder of the run, emptied first with --reset-progress; false
// (logged) when there is none to be had.
bool PrepareSaves(const game::CommandLine& options) {
    const std::filesystem::path folder = game::SaveFolder(options.saveDir, [](const char* name) { return std::getenv(name); });
    if (folder.empty()) {
        engine::Debug::LogError("No folder to keep the progress in: neither XDG_DATA_HOME nor HOME is set (use --save-dir DIR)");
        return false;
    }
    engine::SaveGameStore::SetFolder(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    if (options.resetProgress)
        engine::Debug::Log("Progress reset: " + std::to_string(game::ResetProgress(folder)) + " save files removed from " +
                           folder.string());
    return true;
}

int Run(const game::CommandLine& options) {
    std::unique_ptr<engine::WindowHost> host = OpenWindow(options);
    const bool visible = host != nullptr && !options.headless;
    if (visible) engine::Debug::Log("Running in a window: drag from pin to pin to draw a rope");
    else engine::Debug::Log("Running headless with the scripted player");
    if (options.screenshot && host == nullptr) {
        engine::Debug::LogError("A screenshot needs a display to draw on (run it under xvfb-run)");
        return 1;
    }
    if (!PrepareSaves(options)) return 1;
    game::InstallQuitSignals();
    engine::Application::SetDataPath(options.content);
    engine::Resources::Initialize(options.content);
    game::StartUp({.remoteFile = options.remote});
    ConfigureAds(options, visible);
    const auto& scenes = engine::SceneManager::buildScenes();
    const std::string first = scenes.empty() ? "Demo" : scenes.front();
    if (engine::SceneManager::LoadScene(first) == nullptr) {
        engine::Application::Quit();
        return 1;
    }
    // Content without a level list (the demos) has no levels to count.
    const bool hasLevels = engine::Resources::Exists("flow/LevelList");
    int levelsLeft = 0;
    if (options.levelGiven) levelsLeft = game::StartAtLevel(options.level);
    else if (hasLevels) levelsLeft = game::LevelsLeft();
    if (options.levelGiven && levelsLeft == 0) {
        engine::Application::Quit();
        return 1;
    }
    int frames = options.frames;
    if (host != nullptr) {
        frames = RunWindowed(*host, options, visible, levelsLeft);
        if (options.screenshot && frames == 0) {
            engine::Screenshots::CaptureScreenshot(*options.screenshot);
            host->Render();
        }
    } else {
        frames = RunHeadless(options, levelsLeft);
    }
    if (game::QuitSignal() != 0)
        engine::Debug::Log(std::string("Quitting on ") + (game::QuitSignal() == SIGINT ? "SIGINT" : "SIGTERM"));
    else if (game::QuitRequested())
        engine::Debug::Log("Quitting from the exit panel");
    // Closing the window, a signal and the end of the frames all quit here,
    // where the persisting blackboards write their save files.
    engine::Application::Quit();
    host.reset();
    engine::Debug::Log("Stopped after " + std::to_string(frames) + " frames");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const game::CommandLineResult parsed = game::ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "rope_game: %s\n%s", parsed.error.c_str(), std::string(game::Usage()).c_str());
        return game::kUsageExitCode;
    }
    if (parsed.options.help) {
        std::fputs(std::string(game::Usage()).c_str(), stdout);
        return 0;
    }
    game::RegisterAllTypes();
    if (parsed.options.listTypes) {
        const game::TypeListing listing = game::ListContentTypes(*parsed.options.listTypes);
        std::fputs(listing.text.c_str(), listing.matched ? stdout : stderr);
        return listing.matched ? 0 : 1;
    }
    return Run(parsed.options);
}
