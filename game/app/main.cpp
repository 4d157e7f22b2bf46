// The game's entry point: runs the loop headless on the content folder,
// starting with the first scene of "build.json" ("Demo" when none is listed).
// Usage: rope_game [--frames N] [--content DIR]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/core/core_types.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "game/app/actor_demo.h"
#include "game/app/demo_components.h"

int main(int argc, char** argv) {
    int frames = 300;
    std::string content = "content";
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (arg == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else {
            std::fprintf(stderr, "usage: rope_game [--frames N] [--content DIR]\n");
            return 2;
        }
    }
    engine::RegisterCoreTypes();
    game::RegisterDemoTypes();
    game::RegisterActorDemoTypes();
    engine::Application::SetDataPath(content);
    engine::Resources::Initialize(content);
    const auto& scenes = engine::SceneManager::buildScenes();
    const std::string first = scenes.empty() ? "Demo" : scenes.front();
    if (engine::SceneManager::LoadScene(first) == nullptr) {
        engine::Application::Quit();
        return 1;
    }
    engine::Application::Run(frames, 1.0f / 60.0f);
    engine::Application::Quit();
    engine::Debug::Log("Stopped after " + std::to_string(frames) + " frames");
    return 0;
}
