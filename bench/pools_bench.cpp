// Pooling against instantiating, on the same template (an object with a
// pool member, a child and two plain components).
//   BM_PoolRetrieveReturn: retrieve one pooled clone and return it.
//   BM_InstantiateDestroy: instantiate the template and destroy the copy.
//   BM_ActivationFloor:    activate and deactivate one copy, nothing else.
//   BM_PoolChurn/N:        retrieve N clones, then return them oldest first;
//                          per-item time must not grow with N.

#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"

#include "engine/core/loop/application.h"
#include "engine/core/objects/component.h"
#include "engine/core/core_types.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/pool_types.h"
#include "framework/foundation/pools/scene_object_pool.h"

namespace {

class Payload : public engine::Component {
public:
    float speed = 3.0f;
    int hits = 0;
    static void Describe(engine::TypeBuilder<Payload>& t) {
        t.Base<engine::Component>().Field<&Payload::speed>("speed").Field<&Payload::hits>("hits");
    }
};

engine::SceneObject* MakeTemplate() {
    engine::RegisterCoreTypes();
    kestrun::RegisterPoolTypes();
    engine::RegisterType<Payload>();
    engine::SceneObject* templ = engine::SceneObject::CreateTemplate("Bullet");
    templ->AddComponent<kestrun::GOPoolMember>();
    templ->AddComponent<Payload>();
    engine::SceneObject* child = engine::SceneObject::CreateTemplate("Trail");
    child->AddComponent<Payload>();
    child->transform()->SetParent(templ->transform(), false);
    return templ;
}

void BM_PoolRetrieveReturn(benchmark::State& state) {
    engine::ResetEngineState();
    engine::SceneObject* templ = MakeTemplate();
    engine::SceneObject* parent = engine::SceneObject::Create("pool parent");
    kestrun::SceneObjectPool pool;
    pool.Initialize(parent->transform(), templ, {}, 1);
    // Steady state: the clone has been out once and lived through a frame.
    pool.Return(pool.Retrieve());
    engine::SceneObject* warm = pool.Retrieve();
    engine::Application::Step(0.02f);
    pool.Return(warm);
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        engine::SceneObject* clone = pool.Retrieve();
        benchmark::DoNotOptimize(clone);
        pool.Return(clone);
    }
    state.counters["allocs_per_op"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    pool.Remove();
    engine::ResetEngineState();
}
BENCHMARK(BM_PoolRetrieveReturn);

void BM_PoolChurn(benchmark::State& state) {
    engine::ResetEngineState();
    const auto count = static_cast<int>(state.range(0));
    engine::SceneObject* templ = MakeTemplate();
    engine::SceneObject* parent = engine::SceneObject::Create("pool parent");
    kestrun::SceneObjectPool pool;
    pool.Initialize(parent->transform(), templ, {}, count);
    std::vector<engine::SceneObject*> out(static_cast<size_t>(count));
    for (auto _ : state) {
        for (auto& clone : out) clone = pool.Retrieve();
        for (engine::SceneObject* clone : out) pool.Return(clone);
    }
    state.SetItemsProcessed(state.iterations() * count);
    pool.Remove();
    engine::ResetEngineState();
}
BENCHMARK(BM_PoolChurn)->Arg(100)->Arg(1000)->Arg(10000);

void BM_InstantiateDestroy(benchmark::State& state) {
    engine::ResetEngineState();
    engine::SceneObject* templ = MakeTemplate();
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(*templ, parent->transform());
        benchmark::DoNotOptimize(copy);
        engine::Object::DestroyImmediate(copy);
        engine::ObjectRegistry::FreeDestroyed(); // the end of a frame frees it
    }
    state.counters["allocs_per_op"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    engine::ResetEngineState();
}
BENCHMARK(BM_InstantiateDestroy);

// The floor both stand on: a pooled clone is activated on retrieve and
// deactivated on return, so the engine's activation bounds the pool's cost.
void BM_ActivationFloor(benchmark::State& state) {
    engine::ResetEngineState();
    engine::SceneObject* copy = engine::SceneObject::Instantiate(*MakeTemplate(), nullptr);
    engine::Application::Step(0.02f); // steady state: started, phase lists settled
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        copy->SetActive(true);
        copy->SetActive(false);
    }
    state.counters["allocs_per_op"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    engine::ResetEngineState();
}
BENCHMARK(BM_ActivationFloor);

} // namespace
