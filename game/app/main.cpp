// The game's entry point: runs the loop headless on the content folder,
// starting with the first scene of "build.json" ("Demo" when none is listed).
// Usage: rope_game [--frames N] [--content DIR] [--list-types [FILTER]] [--help]

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "game/app/command_line.h"
#include "game/app/game_types.h"
#include "game/app/type_listing.h"

namespace {

int Run(const game::CommandLine& options) {
    engine::Application::SetDataPath(options.content);
    engine::Resources::Initialize(options.content);
    const auto& scenes = engine::SceneManager::buildScenes();
    const std::string first = scenes.empty() ? "Demo" : scenes.front();
    if (engine::SceneManager::LoadScene(first) == nullptr) {
        engine::Application::Quit();
        return 1;
    }
    engine::Application::Run(options.frames, 1.0f / 60.0f);
    engine::Application::Quit();
    engine::Debug::Log("Stopped after " + std::to_string(options.frames) + " frames");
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
