// Per-frame cost of the shared update loop.
//   BM_StaticUpdaterFrame/N: one engine frame in which StaticUpdater calls N
//                            subscribed actions (the updater is the only component).
//   BM_StaticUpdaterFloor/N: a plain loop over the same N std::functions.
//   BM_OrderedMapEraseAll/N: fill an ordered map with N keys, then erase them
//                            oldest first (listeners or entries cleared one by
//                            one); per-item time must not grow with N.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <functional>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/core_types.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/services/static_updater.h"

namespace {

int sink = 0;

// The work each subscriber does: small enough that the loop's cost shows.
std::vector<std::function<void()>> MakeWork(int count) {
    std::vector<std::function<void()>> work;
    work.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) work.emplace_back([i] { sink += i; });
    return work;
}

void BM_StaticUpdaterFrame(benchmark::State& state) {
    engine::ResetEngineState();
    engine::Debug::SetConsoleLevel(engine::LogLevel::Warning);
    const auto count = static_cast<int>(state.range(0));
    for (const std::function<void()>& work : MakeWork(count)) kestrun::StaticUpdater::SubscribeUpdate(work);
    engine::Application::Step(1.0f / 60.0f);  // Start, and settle the phase lists
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        engine::Application::Step(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    engine::ResetEngineState();
}
BENCHMARK(BM_StaticUpdaterFrame)->Arg(1000);

void BM_StaticUpdaterFloor(benchmark::State& state) {
    const std::vector<std::function<void()>> work = MakeWork(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const std::function<void()>& f : work) f();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StaticUpdaterFloor)->Arg(1000);

void BM_OrderedMapEraseAll(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::OrderedMap<int, int> map;
        for (int i = 0; i < count; ++i) map.Insert(i, i);
        for (int i = 0; i < count; ++i) map.Erase(i);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OrderedMapEraseAll)->Arg(100)->Arg(10000);

} // namespace
