// Frame loop and handle costs.
//   BM_FrameUpdate/N: one frame over N components that each do trivial work.
//   BM_FrameFloor/N:  a plain loop of virtual calls over N such objects.
//   BM_RefDeref:      one Ref<T> read.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_object.h"

namespace {

class Counter : public engine::Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};

struct PlainCounter final : Plain {
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_FrameUpdate(benchmark::State& state) {
    engine::ResetEngineState();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::SceneObject::Create("counter")->AddComponent<Counter>();
    engine::Application::Step(1.0f / 60.0f); // Start, and settle the phase lists
    for (auto _ : state) engine::Application::Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    engine::ResetEngineState();
}
BENCHMARK(BM_FrameUpdate)->Arg(10000);

void BM_FrameFloor(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<Plain>> objects;
    for (size_t i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainCounter>());
    for (auto _ : state) {
        for (auto& object : objects) object->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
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
