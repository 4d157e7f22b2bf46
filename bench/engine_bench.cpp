// Frame loop and handle costs.
//   BM_FrameUpdate/N: one frame over N components that each do trivial work.
//   BM_FrameFloor/N:  a plain loop of virtual calls over the same components.
//   BM_RefDeref:      one Ref<T> read.
//   BM_DestroyChildren/N: destroying N children of one parent one by one, first
//                     made first, as a pool is emptied (items: children).
//   BM_AddSceneRoots/N: making N root objects in one scene, as a large scene
//                     file loads (items: roots); the per-root cost stays flat.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <memory>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/component.h"
#include "engine/core/core_types.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"


namespace {

class Counter : public engine::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_FrameUpdate(benchmark::State& state) {
    engine::ResetEngineState();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::SceneObject::Create("counter")->AddComponent<Counter>();
    engine::Application::Step(1.0f / 60.0f); // Start, and settle the phase lists
    const long before = bench::AllocationCount();
    for (auto _ : state) engine::Application::Step(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * count);
    engine::ResetEngineState();
}
BENCHMARK(BM_FrameUpdate)->Arg(10000);

void BM_DestroyChildren(benchmark::State& state) {
    engine::ResetEngineState();
    const auto count = static_cast<size_t>(state.range(0));
    engine::SceneObject* pool = engine::SceneObject::Create("pool");
    std::vector<engine::SceneObject*> clones(count);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto*& clone : clones) {
            clone = engine::SceneObject::Create("clone");
            clone->transform()->SetParent(pool->transform(), false);
        }
        state.ResumeTiming();
        for (engine::SceneObject* clone : clones) engine::Object::DestroyImmediate(clone);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
    engine::ResetEngineState();
}
BENCHMARK(BM_DestroyChildren)->Arg(100)->Arg(10000);

void BM_AddSceneRoots(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetEngineState();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) engine::SceneObject::Create("root");
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::ResetEngineState();
}
BENCHMARK(BM_AddSceneRoots)->Arg(100)->Arg(100000);

// The same components, updated by a bare loop of virtual calls.
void BM_FrameFloor(benchmark::State& state) {
    engine::ResetEngineState();
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Component*> components;
    for (int i = 0; i < count; ++i)
        components.push_back(engine::SceneObject::Create("counter")->AddComponent<Counter>());
    for (auto _ : state) {
        for (engine::Component* c : components) c->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::ResetEngineState();
}
BENCHMARK(BM_FrameFloor)->Arg(10000);

void BM_RefDeref(benchmark::State& state) {
    engine::ResetEngineState();
    engine::Ref<Counter> ref(engine::SceneObject::Create("target")->AddComponent<Counter>());
    for (auto _ : state) {
        Counter* counter = ref.get();
        benchmark::DoNotOptimize(counter);
    }
    engine::ResetEngineState();
}
BENCHMARK(BM_RefDeref);

} // namespace
