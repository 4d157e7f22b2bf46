// One content level played headless from the application's start to the
// level's decision, as the scripted player of a run plays it; the figure is
// simulated seconds per wall-clock second of those frames (the start-up
// states, the level's load and its play; the main scene's parse, a one-off
// of the process, is left out). Run from the project root (it reads content/).

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/content/resources.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "game/app/autoplay.h"
#include "game/app/game_types.h"
#include "game/app/level_start.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Run {
    int frames = 0;            // from the application's start to the decision
    double seconds = 0.0;      // wall time of those frames (the main scene's parse left out)
    double startSeconds = 0.0; // of which until the level's game mode had started
};

// 0 frames when the level could not start.
Run PlayOnce(int level) {
    using Clock = std::chrono::steady_clock;
    Run run;
    engine::ResetEngineState();
    engine::Resources::Initialize("content");
    if (engine::SceneManager::LoadScene("Main") == nullptr || game::StartAtLevel(level) == 0) return run;
    game::Autoplay player({.solution = 0, .levels = 1});
    const auto begin = Clock::now();
    bool started = false;
    for (; run.frames < 60 * 60 && !player.Finished(); ++run.frames) {
        player.Step();
        if (!started && player.Playing()) {
            started = true;
            run.startSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
        }
        engine::Application::Step(kFrame);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    engine::Application::Quit();
    return run;
}

void BM_LevelPlay(benchmark::State& state) {
    static const bool registered = (game::RegisterAllTypes(), true);
    (void)registered;
    engine::Debug::SetConsoleLevel(engine::LogLevel::Warning);
    const int level = static_cast<int>(state.range(0));
    double simulated = 0.0, starting = 0.0, playing = 0.0;
    for (auto _ : state) {
        const Run run = PlayOnce(level);
        if (run.frames == 0) {
            state.SkipWithError("the level did not start");
            return;
        }
        simulated += run.frames * kFrame;
        starting += run.startSeconds;
        playing += run.seconds;
        state.SetIterationTime(run.seconds);
    }
    state.counters["sim_s_per_s"] = benchmark::Counter(simulated / playing);
    state.counters["sim_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    // The application's start and the level's load, in the wall time above.
    state.counters["start_ms"] = benchmark::Counter(starting * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelPlay)->DenseRange(1, 13)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
