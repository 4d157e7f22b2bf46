// Pooled projectiles fired and returned, on real bodies and triggers.
//   BM_ProjectileFireReturn/N: N shots, each out of the pool, launched (owned
//                              colliders shared, detectors and list begun,
//                              velocity set) and stopped back into its pool;
//                              the pool keeps its objects active and the list
//                              leaves its collider on, so no body or collider
//                              leaves the physics world.
//   BM_ProjectileFireReturnDeactivating/N: the same with a pool that
//                              deactivates on return and a list that switches
//                              its collider: every shot takes the body and the
//                              trigger out of the physics world and back.
//   BM_PoolFloorDeactivating/N: that pool's retrievals and returns alone.
// allocs_per_op of the first must be 0 once every pooled projectile has
// flown once; the second's equals its floor's (the physics world's own).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"

#include "engine/core/loop/application.h"
#include "engine/core/core_types.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "framework/actors/core/relations/relation_object_component.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"
#include "framework/effects/effects_types.h"
#include "framework/effects/projectiles/simple_projectile_actor.h"
#include "framework/fields/operators/float_operator_keys.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/variables/core/custom_variable.h"

namespace {

using namespace kestrun;

// Each call creates a separate key asset, even for an id used before. Range therefore makes each
// key once and hands the same pointer to the boards and to the projectiles.
template <class Key>
Key* MakeKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    return key;
}

// T is deduced from the argument and becomes the stored variable's type, so callers wrap a value
// first when the board must hold something other than a raw pointer, as the constructor does with
// its Ref to the operator component.
template <class Key, class T>
void Put(VariableBlackboard* board, Key& key, T value) {
    auto variable = std::make_shared<CustomVariable<T>>();
    variable->SetValue(std::move(value));
    board->ReplaceOrCreateAdd(key, variable);
}

// Builds a new set on each call, so the gun and each bolt hold separate sets even though all of
// them are stored under the same owned key.
ColliderSet SetOf(engine::Collider* collider) {
    auto set = std::make_shared<engine::OrderedSet<engine::Ref<engine::Collider>>>();
    set->Insert(engine::Ref<engine::Collider>(collider));
    return set;
}

// Holds the whole firing scene. It has no destructor and frees nothing itself: the constructor
// clears the engine state before building, and the benchmark clears it again when done, after
// which these pointers must not be used.
struct Range {
    ActorCVK* launcher = nullptr;
    HashSetColliderCVK* owned = nullptr;
    engine::SceneObject* gunObject = nullptr;
    engine::Component* gun = nullptr;
    PointerModelSceneObjectPool* pool = nullptr;
    engine::SceneObject* templ = nullptr;

    // Set in the initialiser list, so it already has its value when the constructor body calls
    // MakeBolt, which reads it.
    bool deactivate = false;
    BlackboardKey* operatorBoard = nullptr;
    FloatVariableOperatorComponentCVK* floatOperator = nullptr;

    // The order matters: types are registered before components are added, and the keys and the
    // operator board exist before the first MakeBolt, which copies those pointers into the bolt.
    Range(int pooled, bool deactivating) : deactivate(deactivating) {
        engine::ResetEngineState();
        engine::RegisterCoreTypes();
        RegisterEffectsLayerTypes();
        engine::Application::SetPlaying(true);
        launcher = MakeKey<ActorCVK>("launcher");
        owned = MakeKey<HashSetColliderCVK>("owned");
        floatOperator = MakeKey<FloatVariableOperatorComponentCVK>("operator");
        operatorBoard = engine::DataAsset::Create<BlackboardKey>();
        operatorBoard->SetVariableConfigKeyID("Operators");
        engine::SceneObject* operators = engine::SceneObject::Create("Operators");
        auto* operatorsBoard = operators->AddComponent<VariableBlackboard>();
        operatorsBoard->InitializeStandard();
        auto* component = operators->AddComponent<FloatVariableOperatorComponent>();
        // Started by hand because the constructor runs no frame that could do it.
        component->StartIfNot();
        Put(operatorsBoard, *floatOperator, engine::Ref<FloatVariableOperatorComponent>(component));
        // The operator is reached in two stages: operatorBoard names the board, and floatOperator
        // names the variable on it. Each bolt is given both keys.
        GlobalBlackboardKeeper::Add(operatorBoard, operatorsBoard);
        gunObject = engine::SceneObject::Create("Gun");
        auto* gunBoard = gunObject->AddComponent<VariableBlackboard>();
        gunBoard->InitializeStandard();
        auto* gunActor = gunObject->AddComponent<StrippedActor>();
        gunActor->SetBlackboard(gunBoard);
        gunActor->InitializeIfNot();
        gun = gunActor;
        auto* barrel = gunObject->AddComponent<engine::SphereCollider>();
        Put(gunBoard, *owned, SetOf(barrel));
        pool = gunObject->AddComponent<PointerModelSceneObjectPool>();
        std::vector<engine::SceneObject*> bolts;
        // The pool is handed finished bolts instead of cloning the template, which carries only a
        // pool member and no projectile actor. The template serves as the key that Shoot passes to
        // Retrieve.
        for (int i = 0; i < pooled; ++i) bolts.push_back(MakeBolt("Bolt" + std::to_string(i)));
        templ = engine::SceneObject::CreateTemplate("BoltTemplate");
        templ->AddComponent<GOPoolMember>();
        pool->TryAddPool(nullptr, templ, bolts, 0);
    }

    engine::SceneObject* MakeBolt(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        auto* member = object->AddComponent<GOPoolMember>();
        // The same flag drives the member here and the detector list's collider handling below, so
        // a bolt is wholly in one pooling mode or the other.
        member->Configure(deactivate, deactivate, true, false);
        auto* board = object->AddComponent<VariableBlackboard>();
        board->InitializeStandard();
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        auto* detector = object->AddComponent<TriggerDetector>();
        auto* list = object->AddComponent<TriggerDetectorList>();
        list->SetTriggerDetector(detector);
        list->SetHandlesCollider(deactivate);
        auto* actor = object->AddComponent<SimpleProjectileActor>();
        actor->SetBlackboard(board);
        actor->SetPoolMember(member);
        object->AddComponent<RelationObject>()->SetMainObject(actor);
        // The boards are filled under the same key objects that the actor receives below; a key
        // made anew with the same id would be a different object.
        Put(board, *launcher, ActorValue(gun));
        Put(board, *owned, SetOf(sphere));
        actor->rigidbody_ = body;
        actor->triggerDetectorList_ = list;
        actor->anyTriggerDetector_ = detector;
        actor->launcherActorCVK_ = launcher;
        actor->ownedCollidersCVK_ = owned;
        actor->operatorBlackboardKey_ = operatorBoard;
        actor->floatOperatorCVK_ = floatOperator;
        // Shoot stops a bolt without running a step in between, so these limits are not meant to
        // be what ends a flight.
        actor->maxTimeTraveled_ = actor->maxDistanceTraveled_ = 100.0f;
        actor->maxActorHitTraveled_ = actor->maxAnyHitTraveled_ = 100;
        return object;
    }

    // One complete shot. The bolt is stopped before the next one is retrieved, so only one is out
    // at a time and a small pool is enough. No physics step runs here, so the cost is that of
    // launching and stopping, not of flying.
    void Shoot() {
        engine::SceneObject* bolt = pool->Retrieve(templ);
        auto* actor = bolt->GetComponent<SimpleProjectileActor>();
        actor->InitializeIfNot();
        actor->BeginIfNot();
        actor->Stop();
    }
};

void Report(benchmark::State& state, long before, int shots) {
    // This is per benchmark iteration, not per shot: 20000 allocations in one iteration of 10000
    // shots show as 20000. The item rate below does count shots.
    state.counters["allocs_per_op"] = static_cast<double>(bench::AllocationCount() - before) /
                                      static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * shots);
}

// Shared by both firing benchmarks, which differ only in the flag passed to Range.
void FireReturn(benchmark::State& state, bool deactivating) {
    const int shots = static_cast<int>(state.range(0));
    Range range(8, deactivating);
    // Steady state: every pooled bolt has flown once and lived through a frame.
    for (int i = 0; i < 16; ++i) range.Shoot();
    engine::Application::Step(0.02f);
    // Read after the warm shots and the frame, so that first-use growth is left out of the count.
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < shots; ++i) range.Shoot();
        benchmark::ClobberMemory();
    }
    Report(state, before, shots);
    engine::ResetEngineState();
}

void BM_ProjectileFireReturn(benchmark::State& state) { FireReturn(state, false); }
// One iteration is 10000 shots, so 1 ms on the report means 100 ns per shot.
BENCHMARK(BM_ProjectileFireReturn)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ProjectileFireReturnDeactivating(benchmark::State& state) { FireReturn(state, true); }
BENCHMARK(BM_ProjectileFireReturnDeactivating)->Arg(10000)->Unit(benchmark::kMillisecond);

// Uses the same deactivating bolts but never begins or stops the actor in the timed loop. The
// difference from the deactivating firing benchmark is thus the cost of the projectile's own
// launch and stop.
void BM_PoolFloorDeactivating(benchmark::State& state) {
    const int shots = static_cast<int>(state.range(0));
    Range range(8, true);
    // Warms up with full shots, as FireReturn does, so the bolts enter both timed loops in the
    // same state.
    for (int i = 0; i < 16; ++i) range.Shoot();
    engine::Application::Step(0.02f);
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        for (int i = 0; i < shots; ++i) {
            engine::SceneObject* bolt = range.pool->Retrieve(range.templ);
            bolt->GetComponent<GOPoolMember>()->ReturnPool();
        }
        benchmark::ClobberMemory();
    }
    Report(state, before, shots);
    engine::ResetEngineState();
}
BENCHMARK(BM_PoolFloorDeactivating)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
