#pragma once
// States that fill a scene with pooled actors.
//
//   SpawnActorState       every wait (drawn once per enter): for each spawn point,
//                         while the active list is below its limit, a random template
//   ContinuousSpawnState  writes a spawn probability from the group's fill level and
//                         asks its spawn handlers to spawn on a timer
//
// A spawn pass does not fill the active list itself: whatever keeps that
// list (a spawn operation, say) decides when the limit binds.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/spawning/actor_spawner.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/services/timer.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class SpawnActorState : public InitializedMonoStateComponent {
public:
    VariableField<ListActorCVK> activeActors_;
    VariableField<ListTransformCVK> spawnTransforms_;
    VariableField<IListSceneObjectCVK> spawnables_;
    VariableField<Vector2CVK> spawnWaitDurationRange_;
    VariableField<floatCVK> spawnWaitDuration_;
    VariableField<floatCVK> spawnWaitElapsed_;
    VariableField<intCVK> maxActive_;
    bool trySpawnAtEnter_ = false;
    std::vector<engine::Ref<MonoStateComponent>> spawnOperations_;

    void SpawnActors();

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<SpawnActorState>& t);

protected:
    void OnInitialize(IScriptableObjectPool* pool) override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();
    size_t ActiveCount() const;

    UpdateHook hook_;
};

class ContinuousSpawnState : public MonoStateComponent {
public:
    engine::Ref<floatCVK> spawnEvaluateWaitDurationCVK_;
    engine::Ref<floatCVK> spawnWaitDurationCVK_;
    engine::Ref<intCVK> hardActorLimitCVK_;
    engine::Ref<ActorGroupCVK> actorGroupCVK_;
    engine::Ref<floatCVK> spawnProbabilityCVK_;
    KeyedCurve probabilityCurve_;
    std::vector<engine::Ref<ActorSpawnHandler>> spawnHandlers_;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ContinuousSpawnState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();
    void Evaluate();
    void Spawn();

    std::shared_ptr<IVariable<float>> spawnEvaluateWaitDuration_;
    std::shared_ptr<IVariable<float>> spawnWaitDuration_;
    std::shared_ptr<IVariable<int>> hardActorLimit_;
    std::shared_ptr<IVariable<engine::Ref<ActorGroup>>> actorGroup_;
    std::shared_ptr<IVariable<float>> spawnProbability_;
    Timer spawnWaitTimer_;
    Timer spawnEvaluateWaitTimer_;
    UpdateHook hook_;
};

} // namespace kestrun
