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

#include "engine/core/type_builder.h"
#include "engine/math/quaternion.h"
#include "framework/actors/core/actor_keys.h"
#include "framework/actors/core/mono_state_component.h"
#include "framework/effects/state_library/update_hook.h"
#include "framework/fields/relation_variable_field.h"
#include "framework/fields/var_field.h"
#include "framework/fields/variable_field.h"
#include "framework/variables/engine_keys.h"
#include "framework/variables/scalar_keys.h"

namespace kestrun {

// The reach of an ability by index; false (and one logged content error
// per state entry) for an index outside the list.
bool WithinAbilityReach(const std::vector<float>& reaches, int index, float distance, const engine::Component& owner,
                        bool& reported);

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

    bool _lookDirectionIsTargetPointDirection = false;
    VarField<Vector3CVK> _targetPoint;
    VarField<Vector3CVK> _movePosition;
    VarField<boolCVK> _hasMoveTarget;
    VarField<Vector3CVK> _lookDirection;
    VarField<QuaternionCVK> _facingDirection;
    VarField<TransformCVK> _setLookIKTarget;
    VarField<TransformCVK> _usedCharacterFollower;
    VarField<Vector3CVK> _lookDirection2;
    VarField<Vector3CVK> _worldMoveDirection;
    VarField<Vector3CVK> _lookPosition;
    float _heightOffset = 1.5f;
    bool _hasIK = false;
    bool _shouldKeepRange = false;
    float _keepRangeAfterStopStartingDistance = 5.0f;
    float _keepRangeWhileChasingStopDistance = 4.0f;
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

    VarField<Vector3CVK> _attackedPosition;
    VarField<boolCVK> _isDesireUseAbility;
    VarField<boolCVK> _isBusyUsingAbility;
    VarField<intCVK> _currentAbilityIndex;
    VarField<TransformCVK> _moveTransform;
    std::vector<float> _abilityUsageDistances;
    bool reachReported_ = false;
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

    VariableField<ActorCVK, ActorValue> _playerActor;
    VariableField<boolCVK, bool> _isPlayerDying;
    VariableField<boolCVK, bool> _isPlayerDead;
    VariableField<Vector3CVK, engine::Vector3> _movePosition;
    VariableField<boolCVK, bool> _isDesireUseAbility;
    VariableField<boolCVK, bool> _isBusyUsingAbility;
    VariableField<intCVK, int> _currentAbilityIndex;
    RelationVariableField<boolCVK> _hasMoveTarget;
    RelationVariableField<Vector3CVK> _lookDirection;
    RelationVariableField<QuaternionCVK> _facingDirection;
    RelationVariableField<TransformCVK> _setLookIKTarget;
    RelationVariableField<TransformCVK> _usedCharacterFollower;
    std::vector<float> _abilityUsageDistances;
    float _heightOffset = 1.5f;
    float x = 0.0f;
    float y = 0.0f;
    bool reachReported_ = false;
    UpdateHook hook_;
};

class NoMoveMind : public MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<NoMoveMind>& t);

protected:
    void OnActorEnter() override;

private:
    engine::Ref<Vector3CVK> _calculatedVelocityCVK;
    std::shared_ptr<IVariable<engine::Vector3>> _calculatedVelocity;
};

} // namespace kestrun
