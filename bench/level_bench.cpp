// One content level played headless from the application's start to the
// level's decision, as the scripted player of a run plays it; the figure is
// simulated seconds per wall-clock second. Run from the project root (it
// reads content/).

#include <benchmark/benchmark.h>

#include "engine/content/resources.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"
#include "game/app/autoplay.h"
#include "game/app/game_types.h"
#include "game/app/level_start.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Frames from the application's start to the decision; 0 when the level could not start.
int PlayOnce(int level) {
    engine::ResetEngineState();
    engine::Resources::Initialize("content");
    if (engine::SceneManager::LoadScene("Main") == nullptr || game::StartAtLevel(level) == 0) return 0;
    game::Autoplay player({.solution = 0, .levels = 1});
    int frames = 0;
    for (; frames < 60 * 60 && !player.Finished(); ++frames) {
        player.Step();
        engine::Application::Step(kFrame);
    }
    engine::Application::Quit();
    return frames;
}

void BM_LevelPlay(benchmark::State& state) {
    static const bool registered = (game::RegisterAllTypes(), true);
    (void)registered;
    engine::Debug::SetConsoleLevel(engine::LogLevel::Warning);
    const int level = static_cast<int>(state.range(0));
    double simulated = 0.0;
    for (auto _ : state) {
        const int frames = PlayOnce(level);
        if (frames == 0) {
            state.SkipWithError("the level did not start");
            return;
        }
        simulated += frames * kFrame;
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["sim_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelPlay)->DenseRange(1, 11)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
