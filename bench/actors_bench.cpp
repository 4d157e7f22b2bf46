// Beginning and stopping actors.
//   BM_ActorBeginStop:      begin and stop one pooled actor whose three
//                           running states sit on child objects.
//   BM_ActorBeginStopFloor: the same three enters and exits as plain
//                           virtual calls on flags, nothing else.

#include <benchmark/benchmark.h>

#include "allocation_counter.h"

#include "engine/core/application.h"
#include "engine/core/core_types.h"
#include "engine/core/scene_object.h"
#include "framework/actors/actor.h"
#include "framework/actors/actor_types.h"
#include "framework/actors/mono_state_component.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/scene_object_pool.h"

namespace {

class CountingState : public kestrun::MonoStateComponent {
public:
    int entries = 0;
    static void Describe(engine::TypeBuilder<CountingState>& t) { t.Base<kestrun::MonoStateComponent>(); }

protected:
    void OnActorEnter() override { ++entries; }
    void OnActorExit() override { --entries; }
};

engine::SceneObject* MakeTemplate() {
    engine::RegisterCoreTypes();
    kestrun::RegisterActorTypes();
    engine::RegisterType<CountingState>();
    engine::SceneObject* templ = engine::SceneObject::CreateTemplate("Drone");
    auto* actor = templ->AddComponent<kestrun::StrippedActor>();
    actor->SetPoolMember(templ->AddComponent<kestrun::GOPoolMember>());
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* child = engine::SceneObject::CreateTemplate("State");
        child->transform()->SetParent(templ->transform(), false);
        kestrun::StateField field;
        field.SetMonoState(child->AddComponent<CountingState>());
        actor->runningStates().push_back(field);
    }
    return templ;
}

void BM_ActorBeginStop(benchmark::State& state) {
    engine::ResetEngineState();
    engine::SceneObject* templ = MakeTemplate();
    kestrun::SceneObjectPool pool;
    pool.Initialize(engine::SceneObject::Create("pool parent")->transform(), templ, {}, 1);
    auto* actor = pool.Retrieve()->GetComponent<kestrun::StrippedActor>();
    // Steady state: one cycle has run.
    actor->BeginIfNot();
    actor->StopIfNot();
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        actor->BeginIfNot();
        actor->StopIfNot();
        benchmark::DoNotOptimize(actor);
    }
    state.counters["allocs_per_op"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ActorBeginStop);

struct PlainState {
    virtual ~PlainState() = default;
    virtual void Enter() { running = true; }
    virtual void Exit() { running = false; }
    bool running = false;
};

void BM_ActorBeginStopFloor(benchmark::State& state) {
    PlainState states[3];
    PlainState* list[3] = {&states[0], &states[1], &states[2]};
    benchmark::DoNotOptimize(list);
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (PlainState* s : list) s->Enter();
        for (PlainState* s : list)
            if (s->running) s->Exit();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_op"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ActorBeginStopFloor);

} // namespace
