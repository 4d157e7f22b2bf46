// One combo step for N owners, each running a three-ability combo.
//   BM_AbilityFrame/N: every owner's do-next trigger is set and its running
//                      ability opens its transition window: the combo runner
//                      cuts it short (it returns to its pool), advances the
//                      index with wrap, takes the next pooled ability, links
//                      its variables and events and begins it.
//   BM_AbilityFloor/N: the same step written out as plain calls on the same
//                      objects: the same trigger and window, the same
//                      variables written and the same handlers taken off and
//                      put on the same events, without the runner's keys,
//                      lookups and bookkeeping. The frame's cost over this is
//                      what the runner adds.
//   BM_AbilityBareFloor/N: only the pool, parenting and begin of the same
//                      abilities, with the index in a plain array: no
//                      variables, no events (how much of a step they are).
// Compare the medians of interleaved repetitions:
//   abilities_bench --benchmark_enable_random_interleaving=true --benchmark_repetitions=9

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "allocation_counter.h"

#include "engine/core/loop/application.h"
#include "engine/core/core_types.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/effects/abilities/ability_execution_state.h"
#include "framework/effects/abilities/ability_overriders.h"
#include "framework/effects/effects_types.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace {

using namespace kestrun;

template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

template <class Key>
void Put(IVariableBlackboard* blackboard, const Key& key, typename Key::ValueT value) {
    blackboard->SetValueOrCreateNewAndSet(key, engine::Boxed::Of(std::move(value)));
}

struct ComboWorld {
    AbilityExecutionState::Keys keys;
    PointerModelSceneObjectPool* pool = nullptr;
    engine::Transform* poolParent = nullptr;
    ListOf<SceneObjectRef> templates = std::make_shared<std::vector<SceneObjectRef>>();
    std::vector<MonoActor*> owners;
    std::vector<AbilityExecutionState*> runners;
    std::vector<std::shared_ptr<IVariable<bool>>> triggers;
    std::unordered_map<Actor*, ActorEventSignalContainer*> windows;

    explicit ComboWorld(int count) {
        engine::ResetEngineState();
        engine::RegisterCoreTypes();
        RegisterEffectsLayerTypes();
        engine::Application::SetPlaying(true);
        keys = {MakeKey<boolCVK>("finished"), MakeKey<ActorCVK>("executor"), MakeKey<ActorEventCVK>("canQueue"),
                MakeKey<ActorEventCVK>("canTransition"), MakeKey<boolCVK>("canReceive"), MakeKey<boolCVK>("executing"),
                MakeKey<IListSceneObjectCVK>("combo"), MakeKey<intCVK>("index"),
                MakeKey<ISceneObjectPoolKeeperCVK>("pool"), MakeKey<boolCVK>("trigger")};
        pool = engine::SceneObject::Create("Pools")->AddComponent<PointerModelSceneObjectPool>();
        poolParent = engine::SceneObject::Create("Idle abilities")->transform();
        for (const char* name : {"Jab", "Cross", "Hook"}) templates->push_back(MakeAbility(name, count));
        for (int i = 0; i < count; ++i) MakeOwner();
    }

    engine::SceneObject* MakeAbility(const char* name, int count) {
        engine::SceneObject* ability = engine::SceneObject::CreateTemplate(name);
        auto* board = ability->AddComponent<VariableBlackboard>();
        board->SetOverriderLocation(ability->transform());
        ability->AddComponent<AbilityBaseVBO>()->Configure(keys.isAbilityFinished, keys.executingActor,
                                                           keys.onCanQueueNextAbility, keys.onCanTransitionNextAbility);
        auto* actor = ability->AddComponent<MonoActor>();
        actor->SetBlackboard(board);
        actor->SetPoolMember(ability->AddComponent<GOPoolMember>());
        // An ability that is stopped goes back to its pool.
        actor->SetStopOptions(true, false);
        pool->TryAddPool(poolParent, ability, {}, count + 1);
        return ability;
    }

    void MakeOwner() {
        engine::SceneObject* object = engine::SceneObject::Create("Owner");
        auto* board = object->AddComponent<VariableBlackboard>();
        auto* owner = object->AddComponent<MonoActor>();
        owner->SetBlackboard(board);
        owner->InitializeIfNot();
        Put(board, *keys.canReceiveNextAbilityInput, false);
        Put(board, *keys.isExecutingAbility, true);
        Put(board, *keys.currentAbilityIndex, 0);
        Put(board, *keys.doNextAbilityTrigger, false);
        Put(board, *keys.abilityTemplates, templates);
        Put(board, *keys.pool, engine::InterfaceRef<ISceneObjectPoolKeeper>(pool));
        auto* runner = object->AddComponent<AbilityExecutionState>();
        runner->Configure(keys);
        runner->CheckoutEnter(owner);
        owners.push_back(owner);
        runners.push_back(runner);
        triggers.push_back(keys.doNextAbilityTrigger->Get(board));
    }

    // The event the running ability raises, as its content resolved it once.
    ActorEventSignalContainer* WindowOf(Actor* ability) {
        ActorEventSignalContainer*& window = windows[ability];
        if (window == nullptr)
            window = ability->GetComponent<AbilityBaseVBO>()
                         ->InstalledIn(ability->VariableBlackboard())
                         ->onCanTransitionNextAbility->Value()
                         .get();
        return window;
    }

    // One combo step of every owner.
    void Frame() {
        for (size_t i = 0; i < runners.size(); ++i) {
            triggers[i]->SetValue(true);
            Actor* ability = runners[i]->CurrentAbility();
            WindowOf(ability)->Raise(ability);
        }
    }
};

// The runner's step for one owner as plain calls: what any combo must do to
// the owner's and the abilities' variables and events.
struct PlainCombo {
    ComboWorld* world = nullptr;
    MonoActor* owner = nullptr;
    std::shared_ptr<IVariable<bool>> trigger;
    std::shared_ptr<IVariable<bool>> canReceive;
    std::shared_ptr<IVariable<int>> index;
    MonoActor* running = nullptr;
    const AbilityBaseVBO::Installed* installed = nullptr;
    ActorEventSignalContainer* queue = nullptr;
    ActorEventSignalContainer* window = nullptr;

    void OnQueue(Actor*) { canReceive->SetValue(true); }
    void OnFinished(bool) {}
    void OnWindow(Actor*) {
        if (!trigger->Value()) return;
        Release();
        running->Stop();
        const int next = index->Value() + 1 >= 3 ? 0 : index->Value() + 1;
        index->SetValue(next);
        Begin((*world->templates)[static_cast<size_t>(next)].get());
    }
    void Release() {
        installed->isAbilityFinished->onVariableValueChanged().Unsubscribe({this, &PlainCombo::OnFinished});
        queue->Unregister({this, &PlainCombo::OnQueue});
        window->Unregister({this, &PlainCombo::OnWindow});
    }
    void Begin(engine::SceneObject* ability) {
        trigger->SetValue(false);
        engine::SceneObject* next = world->pool->Retrieve(ability);
        next->transform()->SetParent(owner->transform(), true);
        running = next->GetComponent<MonoActor>();
        running->InitializeIfNot();
        installed = next->GetComponent<AbilityBaseVBO>()->InstalledIn(running->VariableBlackboard());
        installed->executingActor->SetValue(ActorValue(owner));
        installed->isAbilityFinished->onVariableValueChanged().Subscribe({this, &PlainCombo::OnFinished});
        queue = installed->onCanQueueNextAbility->Value().get();
        window = installed->onCanTransitionNextAbility->Value().get();
        queue->Register({this, &PlainCombo::OnQueue});
        window->Register({this, &PlainCombo::OnWindow});
        canReceive->SetValue(false);
        running->Begin();
    }
};

// Times one frame per iteration and counts its allocations.
template <class Frame>
void MeasureFrames(benchmark::State& state, Frame&& frame) {
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        frame();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_AbilityFrame(benchmark::State& state) {
    ComboWorld world(static_cast<int>(state.range(0)));
    // Steady state: every pooled ability has run and raised; the index is back at 1.
    for (int i = 0; i < 13; ++i) world.Frame();
    if (world.owners[0]->VariableBlackboard() == nullptr ||
        world.keys.currentAbilityIndex->Get(world.owners[0]->VariableBlackboard())->Value() != 1)
        state.SkipWithError("the combo runner did not step");
    MeasureFrames(state, [&] { world.Frame(); });
}
BENCHMARK(BM_AbilityFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AbilityFloor(benchmark::State& state) {
    ComboWorld world(static_cast<int>(state.range(0)));
    const size_t count = world.runners.size();
    std::vector<PlainCombo> combos(count);
    for (size_t i = 0; i < count; ++i) {
        world.runners[i]->CheckoutExit();
        IVariableBlackboard* board = world.owners[i]->VariableBlackboard();
        PlainCombo& combo = combos[i];
        combo.world = &world;
        combo.owner = world.owners[i];
        combo.trigger = world.triggers[i];
        combo.canReceive = world.keys.canReceiveNextAbilityInput->Get(board);
        combo.index = world.keys.currentAbilityIndex->Get(board);
        combo.index->SetValue(0);
        combo.Begin((*world.templates)[0].get());
    }
    auto step = [&] {
        for (PlainCombo& combo : combos) {
            combo.trigger->SetValue(true);
            world.WindowOf(combo.running)->Raise(combo.running);
        }
    };
    for (int i = 0; i < 13; ++i) step();
    // Thirteen steps of a three-step combo leave every owner at its second ability.
    if (combos[0].index->Value() != 1) state.SkipWithError("the plain combo did not step");
    MeasureFrames(state, [&] { step(); });
}
BENCHMARK(BM_AbilityFloor)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_AbilityBareFloor(benchmark::State& state) {
    ComboWorld world(static_cast<int>(state.range(0)));
    const size_t count = world.runners.size();
    std::vector<Actor*> running(count);
    std::vector<int> index(count, 0);
    for (size_t i = 0; i < count; ++i) {
        world.runners[i]->CheckoutExit();
        running[i] = world.pool->Retrieve((*world.templates)[0].get())->GetComponent<MonoActor>();
        running[i]->transform()->SetParent(world.owners[i]->transform(), true);
        running[i]->InitializeIfNot();
        running[i]->Begin();
    }
    auto step = [&] {
        for (size_t i = 0; i < count; ++i) {
            running[i]->Stop();
            index[i] = index[i] + 1 >= 3 ? 0 : index[i] + 1;
            engine::SceneObject* next = world.pool->Retrieve((*world.templates)[static_cast<size_t>(index[i])].get());
            next->transform()->SetParent(world.owners[i]->transform(), true);
            running[i] = next->GetComponent<MonoActor>();
            running[i]->InitializeIfNot();
            running[i]->Begin();
        }
    };
    for (int i = 0; i < 3; ++i) step();
    MeasureFrames(state, [&] { step(); });
}
BENCHMARK(BM_AbilityBareFloor)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
