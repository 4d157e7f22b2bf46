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

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/finders/relation_variable_finders.h"
#include "framework/effects/explosions/explosion_launch.h"
#include "framework/effects/state_library/value_watch.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// The fields every launcher shares, and the launch itself.
class ExplosionLauncherState : public MonoStateComponent {
public:
    engine::Ref<ISceneObjectPoolKeeperCVK> modelSceneObjectPoolCVK_;
    engine::Ref<IVariableBlackboardCVK> explosionActorBlackboardKey_;
    engine::Ref<engine::SceneObject> explosionTemplate_;
    engine::Ref<TransformCVK> scaleDefinerTransformOptCVK_;
    engine::Ref<floatCVK> explosionScaleCVK_;

    static void Describe(engine::TypeBuilder<ExplosionLauncherState>& t);

protected:
    // The scale definer (when its key is set and found) and the pool keeper.
    void BindLaunchVariables();
    void Launch();

private:
    std::shared_ptr<IVariable<engine::InterfaceRef<ISceneObjectPoolKeeper>>> modelSceneObjectPool_;
    std::shared_ptr<IVariable<engine::Ref<engine::Transform>>> scaleDefinerTransformOpt_;
    bool scaleDefinerTransformUseVar_ = false;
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
    engine::Ref<boolCVK> shouldDieCVK_;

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
    engine::Ref<floatCVK> desiredValueCVK_;
    engine::Ref<floatCVK> currentValueCVK_;

    void CheckValue(float current);
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<OnFloatExplosionState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    std::shared_ptr<IVariable<float>> desiredValue_;
    ValueWatch<float> watch_;
};

// Retrieves the explosion and moves it to the actor when current falls to
// min; the pool's retrieval settings decide whether it runs.
class ExplodeOnFloatAtMinimumState : public MonoStateComponent {
public:
    VariableField<floatCVK, float> current_;
    VariableField<floatCVK, float> max_;
    VariableField<floatCVK, float> min_;
    VariableField<ISceneObjectPoolKeeperCVK, engine::InterfaceRef<ISceneObjectPoolKeeper>> pool_;
    engine::Ref<engine::SceneObject> explosionTemplate_;
    bool alsoStopActor_ = false;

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
