// Beginning and stopping actors.
//   BM_ActorBeginStop:      begin and stop one pooled actor whose three
//                           running states sit on child objects.
//   BM_ActorBeginStopFloor: the same three enters and exits as plain
//                           virtual calls on flags, nothing else.
//   BM_StateMachineEvaluate/N: N machines evaluated once each, every one in
//                           a state with two transitions and one any-state
//                           transition that do not pass.
//   BM_StateMachineFloor/N: the same 3N condition checks (the machines' live
//                           transition clones) in a plain loop.
//   BM_StateChange:         one pooled change and back (exit, return the
//                           clones, take new ones, enter), allocations counted.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"

#include "engine/core/loop/application.h"
#include "engine/core/core_types.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/machines/actor_state_asset.h"
#include "framework/actors/core/machines/actor_state_machine.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/actors/registration/actor_types.h"
#include "framework/actors/core/state_components/mono_state_component.h"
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

// A decision that reads one flag, as authored conditions do.
class FlagTransition : public kestrun::ActorStateTransition {
public:
    bool flag = false;
    static void Describe(engine::TypeBuilder<FlagTransition>& t) {
        t.Base<kestrun::ActorStateTransition>().Field<&FlagTransition::flag>("flag");
    }

protected:
    bool OnEvaluate(kestrun::IMainBehaviour*) override { return flag; }
};

struct MachineSet {
    kestrun::GeneralScriptableObjectPool* pool = nullptr;
    kestrun::StrippedActor* actor = nullptr;
    kestrun::ActorState* a = nullptr;
    kestrun::ActorState* b = nullptr;
    std::vector<kestrun::ActorStateBinding> bindings;

    MachineSet() {
        engine::ResetEngineState();
        engine::RegisterCoreTypes();
        kestrun::RegisterActorTypes();
        engine::RegisterType<FlagTransition>();
        pool = engine::SceneObject::Create("Pool")->AddComponent<kestrun::GeneralScriptableObjectPool>();
        actor = engine::SceneObject::Create("Hero")->AddComponent<kestrun::StrippedActor>();
        a = engine::DataAsset::Create<kestrun::EmptyActorState>();
        b = engine::DataAsset::Create<kestrun::EmptyActorState>();
        Bind(nullptr, b);
        Bind(a, b);
        Bind(a, a);
        Bind(b, a);
    }
    void Bind(kestrun::IActorState* from, kestrun::IActorState* to) {
        kestrun::ActorStateBinding binding;
        binding.FromState = from;
        binding.ToState = to;
        binding.DisallowReenter = true;
        binding.Transition.Transition = engine::DataAsset::Create<FlagTransition>();
        bindings.push_back(binding);
    }
};

void BM_StateMachineEvaluate(benchmark::State& state) {
    MachineSet set;
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<kestrun::ActorStateMachine>> machines;
    for (size_t i = 0; i < count; ++i) {
        machines.push_back(std::make_unique<kestrun::ActorStateMachine>());
        machines.back()->Initialize(set.bindings, set.pool);
        machines.back()->Start(set.actor, set.a);
    }
    for (auto _ : state) {
        for (auto& machine : machines) machine->EvaluateTransitions();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StateMachineEvaluate)->Arg(1000);

// The same condition checks in a plain loop: the 3N live transition clones
// of N started machines, each asked for its decision through the
// transition's own virtual evaluation. A plain flag read would let the
// compiler drop the virtual call the machine cannot avoid.
void BM_StateMachineFloor(benchmark::State& state) {
    MachineSet set;
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<kestrun::ActorStateMachine>> machines;
    for (size_t i = 0; i < count; ++i) {
        machines.push_back(std::make_unique<kestrun::ActorStateMachine>());
        machines.back()->Initialize(set.bindings, set.pool);
        machines.back()->Start(set.actor, set.a);
    }
    std::vector<kestrun::ActorStateTransition*> checks;
    for (const kestrun::ActorStateBinding& binding : set.bindings)
        if (const auto* registry = set.pool->RegistryOf(binding.Transition.Transition.get()))
            for (kestrun::IPoolableScriptableObject* clone : registry->ActiveObjects)
                checks.push_back(dynamic_cast<kestrun::ActorStateTransition*>(clone));
    kestrun::IMainBehaviour* main = set.actor;
    for (auto _ : state) {
        int passed = 0;
        for (kestrun::ActorStateTransition* check : checks) passed += check->Evaluate(main) ? 1 : 0;
        benchmark::DoNotOptimize(passed);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["checks"] = static_cast<double>(checks.size());
}
BENCHMARK(BM_StateMachineFloor)->Arg(1000);

void BM_StateChange(benchmark::State& state) {
    MachineSet set;
    kestrun::ActorStateMachine machine;
    machine.Initialize(set.bindings, set.pool);
    machine.Start(set.actor, set.a);
    // Steady state: both states and their transitions have clones.
    machine.SetState(set.b);
    machine.SetState(set.a);
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        machine.SetState(set.b);
        machine.SetState(set.a);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_op"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(2 * state.iterations());
}
BENCHMARK(BM_StateChange);

} // namespace
