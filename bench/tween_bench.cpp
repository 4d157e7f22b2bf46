// Tween step costs.
//   BM_TweenUpdate/N: one frame of N running move tweens (endless yoyos, the
//                     default ease), through the frame loop.
//   BM_TweenFloor/N:  the same loop arithmetic, ease, lerp and world-position
//                     write over the same transforms in a plain loop.
//   BM_TweenFrameBase/N: diagnostic, the frame loop over the same N objects
//                     with no tweens: the part of BM_TweenUpdate that is not
//                     the tween step.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<engine::Transform*> MakeTransforms(int count) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < count; ++i) out.push_back(engine::SceneObject::Create("mover")->transform());
    return out;
}

engine::Vector3 EndOf(int i) { return {static_cast<float>(i), 2.0f, -1.0f}; }

void BM_TweenUpdate(benchmark::State& state) {
    engine::ResetEngineState();
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> transforms = MakeTransforms(count);
    for (int i = 0; i < count; ++i)
        engine::Tweens::Move(transforms[i], EndOf(i), 1.5f).SetLoops(-1, engine::LoopType::Yoyo);
    engine::Application::Step(kFrame); // settle: the tweens start
    engine::Application::Step(kFrame);
    const long before = bench::AllocationCount();
    for (auto _ : state) engine::Application::Step(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["active"] = engine::Tweens::ActiveCount();
    state.SetItemsProcessed(state.iterations() * count);
    engine::ResetEngineState();
}
BENCHMARK(BM_TweenUpdate)->Arg(1000);

void BM_TweenFrameBase(benchmark::State& state) {
    engine::ResetEngineState();
    MakeTransforms(static_cast<int>(state.range(0)));
    engine::Application::Step(kFrame);
    for (auto _ : state) engine::Application::Step(kFrame);
    engine::ResetEngineState();
}
BENCHMARK(BM_TweenFrameBase)->Arg(1000);

struct PlainTween {
    engine::Transform* transform;
    engine::Vector3 from;
    engine::Vector3 to;
    float loopTime;
    int loop;
};

void BM_TweenFloor(benchmark::State& state) {
    engine::ResetEngineState();
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> transforms = MakeTransforms(count);
    std::vector<PlainTween> tweens;
    for (int i = 0; i < count; ++i) tweens.push_back({transforms[i], transforms[i]->position(), EndOf(i), 0.0f, 0});
    const float duration = 1.5f;
    const float inverse = 1.0f / duration;
    for (auto _ : state) {
        for (PlainTween& t : tweens) {
            t.loopTime += kFrame;
            if (t.loopTime >= duration) {
                t.loopTime -= duration;
                t.loop ^= 1;
            }
            float u = t.loopTime * inverse;
            if (t.loop == 1) u = 1.0f - u;
            const float e = engine::EvaluateEase(engine::kDefaultEase, u);
            t.transform->SetPosition(engine::Vector3::LerpUnclamped(t.from, t.to, e));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
    engine::ResetEngineState();
}
BENCHMARK(BM_TweenFloor)->Arg(1000);

} // namespace
