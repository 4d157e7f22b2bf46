#pragma once
// States that attach transforms to one another while they run.
//
//   TransformFollowTransformState   position and rotation follow, each in its own
//                                   update phase, directly or by clamp(dt x speed)
//   FollowRelationState             the actor sits on a related actor every frame
//   MoveWeaponsOnHandState          two weapon handles into the hands, back at exit
//   OnEnterParentTransformToTransformState  re-parents at enter, optionally back at exit
//
// A lerp at speed 10 and a frame of 0.05 s covers half the remaining
// distance; at 0.1 s or more it lands on the target.

#include <cstdint>

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/variables/key_families/engine_keys.h"

namespace kestrun {

class TransformFollowTransformState : public MonoStateComponent {
public:
    enum class UpdateMode : int32_t { FixedUpdate = 0, LateUpdate = 1, Update = 2 };

    RelationVariableField<TransformCVK> follower_;
    RelationVariableField<TransformCVK> target_;
    bool followPosition_ = true;
    bool lerpPosition_ = false;
    UpdateMode positionUpdateMode_ = UpdateMode::FixedUpdate;
    float positionLerpSpeed_ = 10.0f;
    bool positionLerpFactorFixedUpdate_ = false;
    bool followRotation_ = true;
    bool lerpRotation_ = false;
    UpdateMode rotationUpdateMode_ = UpdateMode::FixedUpdate;
    float rotationLerpSpeed_ = 10.0f;
    bool rotationLerpFactorFixedUpdate_ = false;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<TransformFollowTransformState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Follow(UpdateMode phase);
    void UpdateStep() { Follow(UpdateMode::Update); }
    void FixedStep() { Follow(UpdateMode::FixedUpdate); }
    void LateStep() { Follow(UpdateMode::LateUpdate); }
    void Release();

    UpdateHook update_;
    UpdateHook fixed_;
    UpdateHook late_;
};

class FollowRelationState : public MonoStateComponent {
public:
    engine::Ref<RelationStackDefinition> relationStack_;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<FollowRelationState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void Step();

    engine::Ref<engine::Transform> relationTransform_;
    UpdateHook hook_;
};

class MoveWeaponsOnHandState : public MonoStateComponent {
public:
    RelationVariableField<TransformCVK> leftHandWeaponPoint_;
    RelationVariableField<TransformCVK> rightHandWeaponPoint_;
    RelationVariableField<TransformCVK> leftWeaponHandle_;
    RelationVariableField<TransformCVK> rightWeaponHandle_;

    static void Describe(engine::TypeBuilder<MoveWeaponsOnHandState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::Ref<engine::Transform> leftOldParent_;
    engine::Ref<engine::Transform> rightOldParent_;
};

class OnEnterParentTransformToTransformState : public MonoStateComponent {
public:
    RelationVariableField<TransformCVK> follower_;
    RelationVariableField<TransformCVK> target_;
    bool keepSameLocalValues_ = false;
    bool onExitSetParentDefault_ = false;

    static void Describe(engine::TypeBuilder<OnEnterParentTransformToTransformState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    engine::Ref<engine::Transform> defaultParent_;
    engine::Vector3 defaultPos_;
    engine::Quaternion defaultRot_;
};

} // namespace kestrun
