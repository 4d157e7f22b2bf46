#pragma once
// States that launch a pooled explosion actor from the actor they run on:
// at enter, at every change of a bool to true, at every change of a float
// that reaches a desired value, and (the simpler form) when a float falls
// to its minimum.
//
//   OnBoolExplosionState   _shouldDie: false -> true -> false -> true   two explosions
//
// The launcher hands its own blackboard to the explosion actor under
// _explosionActorBlackboardKey, so the explosion's states read its values.

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/blackboards/relation_variable_finders.h"
#include "framework/effects/explosions/explosion_launch.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/variable_field.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/framework_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

// The fields every launcher shares, and the launch itself.
class ExplosionLauncherState : public MonoStateComponent {
public:
    engine::Ref<ISceneObjectPoolKeeperCVK> _modelSceneObjectPoolCVK;
    engine::Ref<IVariableBlackboardCVK> _explosionActorBlackboardKey;
    engine::Ref<engine::SceneObject> _explosionTemplate;
    engine::Ref<TransformCVK> _scaleDefinerTransformOptCVK;
    engine::Ref<floatCVK> _explosionScaleCVK;

    static void Describe(engine::TypeBuilder<ExplosionLauncherState>& t);

protected:
    // The scale definer (when its key is set and found) and the pool keeper.
    void BindLaunchVariables();
    void Launch();

private:
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> _modelSceneObjectPool;
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> _scaleDefinerTransformOpt;
    bool _scaleDefinerTransformUseVar = false;
};

// Launches one explosion at enter; never finishes by itself.
class OnEnterExplosionState : public ExplosionLauncherState {
public:
    static void Describe(engine::TypeBuilder<OnEnterExplosionState>& t) { t.Base<ExplosionLauncherState>(); }

protected:
    void OnActorEnter() override;
};

class OnBoolExplosionState : public ExplosionLauncherState {
public:
    engine::Ref<boolCVK> _shouldDieCVK;

    void OnShouldDieChanged(bool value);
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<OnBoolExplosionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    ValueWatch<bool> watch_;
};

class OnFloatExplosionState : public ExplosionLauncherState {
public:
    engine::Ref<floatCVK> _desiredValueCVK;
    engine::Ref<floatCVK> _currentValueCVK;

    void CheckValue(float current);
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<OnFloatExplosionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    std::shared_ptr<IVariable<float>> _desiredValue;
    ValueWatch<float> watch_;
};

// Retrieves the explosion and moves it to the actor when current falls to
// min; the pool's retrieval settings decide whether it runs.
class ExplodeOnFloatAtMinimumState : public MonoStateComponent {
public:
    VariableField<floatCVK, float> _current;
    VariableField<floatCVK, float> _max;
    VariableField<floatCVK, float> _min;
    VariableField<ISceneObjectPoolKeeperCVK, engine::InterfaceRef<ISceneObjectPoolKeeper>> _pool;
    engine::Ref<engine::SceneObject> _explosionTemplate;
    bool _alsoStopActor = false;

    void Check(float ignored);
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ExplodeOnFloatAtMinimumState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Release();

    ValueWatch<float> currentWatch_;
    ValueWatch<float> maxWatch_;
    ValueWatch<float> minWatch_;
};

} // namespace kestrun
