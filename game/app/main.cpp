// The game's entry point: runs the loop on the content folder, starting with
// the first scene of "build.json" ("Demo" when none is listed), in a window
// when a display is there and headless with the scripted player otherwise.
// Usage: rope_game [--frames N] [--level N] [--content DIR] [--headless] [--screenshot FILE]
//                  [--list-types [FILTER]] [--help]

#include <chrono>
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
#include "engine/window/window_host.h"
#include "game/app/autoplay.h"
#include "game/app/command_line.h"
#include "game/app/game_types.h"
#include "game/app/level_start.h"
#include "game/app/start_up.h"
#include "game/app/type_listing.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
// A headless run without a frame count stops here even if a level never ends.
constexpr int kMaxHeadlessFrames = 60 * 60 * 30;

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
    game::Autoplay player({.solution = 0, .levels = levelsLeft});
    auto next = Clock::now();
    int frame = 0;
    for (; limit < 0 || frame < limit; ++frame) {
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

// Headless, the scripted player plays each level by its first known
// solution; without a frame count the run ends after the last level.
int RunHeadless(const game::CommandLine& options, int levelsLeft) {
    game::Autoplay player({.solution = 0, .levels = levelsLeft});
    const int limit = options.framesGiven || levelsLeft == 0 ? options.frames : kMaxHeadlessFrames;
    int frame = 0;
    for (; frame < limit && !player.Finished(); ++frame) {
        player.Step();
        engine::Application::Step(kFrameTime);
    }
    return frame;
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
    engine::Application::SetDataPath(options.content);
    engine::Resources::Initialize(options.content);
    game::StartUp();
    const auto& scenes = engine::SceneManager::buildScenes();
    const std::string first = scenes.empty() ? "Demo" : scenes.front();
    if (engine::SceneManager::LoadScene(first) == nullptr) {
        engine::Application::Quit();
        return 1;
    }
    // Content without a level list (the demos) has no levels to count.
    const bool hasLevels = engine::Resources::Exists("flow/LevelList");
    const int levelsLeft = hasLevels || options.level > 1 ? game::StartAtLevel(options.level) : 0;
    if (options.level > 1 && levelsLeft == 0) {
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
    // Closing the window quits through the same path as the end of a run.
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
