#pragma once
// The steering states of an AI, each writing its outputs every frame while
// entered:
//
//   AIMoveToTargetPointState    target point -> move position, facing, look direction, look target
//                               (with _shouldKeepRange: chase beyond 5, stop within 4, hold between)
//   AIAttackToTargetPointState  the ability wish: within the current ability's reach
//   AICharacterInputState       the same toward the player actor, idle while it dies
//   NoMoveMind                  at enter, the calculated velocity becomes zero
//
// _hasMoveTarget is set at enter and stays set after exit. An ability index
// outside _abilityUsageDistances is a content error: no wish.

#include <vector>

#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// The reach of an ability by index; false for an index outside the list,
// with one logged content error per such index and state entry (reported
// holds the indices told).
bool WithinAbilityReach(const std::vector<float>& reaches, int index, float distance, const engine::Component& owner,
                        std::vector<int>& reported);

class AIMoveToTargetPointState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AIMoveToTargetPointState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();
    void UpdateFacing(const engine::Transform& follower);
    void UpdateMovePosition(const engine::Transform& follower);

    bool lookDirectionIsTargetPointDirection_ = false;
    VarField<Vector3CVK> targetPoint_;
    VarField<Vector3CVK> movePosition_;
    VarField<boolCVK> hasMoveTarget_;
    VarField<Vector3CVK> lookDirection_;
    VarField<QuaternionCVK> facingDirection_;
    VarField<TransformCVK> setLookIKTarget_;
    VarField<TransformCVK> usedCharacterFollower_;
    VarField<Vector3CVK> lookDirection2_;
    VarField<Vector3CVK> worldMoveDirection_;
    VarField<Vector3CVK> lookPosition_;
    float heightOffset_ = 1.5f;
    bool hasIK_ = false;
    bool shouldKeepRange_ = false;
    float keepRangeAfterStopStartingDistance_ = 5.0f;
    float keepRangeWhileChasingStopDistance_ = 4.0f;
    float x = 0.0f;
    float y = 0.0f;
    UpdateHook hook_;
};

class AIAttackToTargetPointState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AIAttackToTargetPointState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();

    VarField<Vector3CVK> attackedPosition_;
    VarField<boolCVK> isDesireUseAbility_;
    VarField<boolCVK> isBusyUsingAbility_;
    VarField<intCVK> currentAbilityIndex_;
    VarField<TransformCVK> moveTransform_;
    std::vector<float> abilityUsageDistances_;
    std::vector<int> reachReported_;
    UpdateHook hook_;
};

class AICharacterInputState : public MonoStateComponent {
public:
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AICharacterInputState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();

    VariableField<ActorCVK, ActorValue> playerActor_;
    VariableField<boolCVK, bool> isPlayerDying_;
    VariableField<boolCVK, bool> isPlayerDead_;
    VariableField<Vector3CVK, engine::Vector3> movePosition_;
    VariableField<boolCVK, bool> isDesireUseAbility_;
    VariableField<boolCVK, bool> isBusyUsingAbility_;
    VariableField<intCVK, int> currentAbilityIndex_;
    RelationVariableField<boolCVK> hasMoveTarget_;
    RelationVariableField<Vector3CVK> lookDirection_;
    RelationVariableField<QuaternionCVK> facingDirection_;
    RelationVariableField<TransformCVK> setLookIKTarget_;
    RelationVariableField<TransformCVK> usedCharacterFollower_;
    std::vector<float> abilityUsageDistances_;
    float heightOffset_ = 1.5f;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<int> reachReported_;
    UpdateHook hook_;
};

class NoMoveMind : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<NoMoveMind>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<Vector3CVK> calculatedVelocityCVK_;
    std::shared_ptr<IVariable<engine::Vector3>> calculatedVelocity_;
};

} // namespace kestrun
