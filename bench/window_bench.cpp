// One rendered frame of content level 1 at 1280x720, its known solution
// drawn, through the window's OpenGL renderer (run under xvfb-run for the
// software rasteriser of a machine without a display). Run from the project
// root (it reads content/).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/window/window_host.h"
#include "game/app/autoplay.h"
#include "game/app/game_types.h"
#include "game/app/level_start.h"

namespace {

void BM_RenderLevelFrame(benchmark::State& state) {
    game::RegisterAllTypes();
    engine::Debug::SetConsoleLevel(engine::LogLevel::Warning);
    std::unique_ptr<engine::WindowHost> host = engine::WindowHost::Open({.width = 1280, .height = 720, .visible = false});
    if (!host) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    engine::Resources::Initialize("content");
    if (engine::SceneManager::LoadScene("Main") == nullptr || game::StartAtLevel(1) == 0) {
        state.SkipWithError("level 1 did not start");
        return;
    }
    game::Autoplay player({.solution = 0, .levels = 1});
    for (int frame = 0; frame < 100; ++frame) {
        host->PumpEvents();
        player.Step();
        engine::Application::Step(1.0f / 60.0f);
    }
    for (auto _ : state) host->Render();
    engine::Application::Quit();
}
BENCHMARK(BM_RenderLevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
