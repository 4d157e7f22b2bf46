#pragma once
// The character blackboard presets whose entries are create fields, each
// installing its entries in the order listed (which is not always the
// order they are declared in; content names them by field). The humanoid
// body presets, which also fill their bones, are in humanoid_body_presets.h;
// the key-and-value presets in key_value_presets.h.
//
//   AnimatedHumanoidCharacterVBO: the animator, body, height, facing, body parts, renderers, players and IK of an
//       animated humanoid (no grounder: the engine has none)
//   SimpleAnimatedCharacterVBO: height, facing, body parts, renderers and players of a simple animated character
//   RenderedCharacterActorVBO: the body parts and renderers of a rendered character, each a whole list in one entry
//   BaseAbilityCharacterControllerVBO: the controller variables of an ability character: movement, aiming, shooting,
//       ground and ability flags
//   VBAbilityCharacterControllerVBO: the controller variables of a skill-list ability character: target, stagger,
//       abilities, skills and ultimates
//   AICharacterVBO: the movement and look variables of an AI character and its meta detection (no seeker: the engine
//       has no path finding)
//   AbilityLayerVBO: the index of an ability layer
//   BaseBodyLayerVBO: the locomotion flag, the ground and air control and the disabled ability of a body layer
//   ControllerIKPositionVBO: the IK look-at position of a controller
//   WyvernCharacterAdditionsVBO: the claws and head of a wyvern
//   SGPlayerMindVBO: the player input and facing of a player mind
//   StaggerableCharacterVBO: the stagger direction, point, build-up and threshold
//   WeaponHoldingCharacterVBO: the weapon hand points
//   AttributeVBO: an attribute: base, current, max and min
//   RPGAttributeVBO: an attribute with current, base and total bounds
//   LivingVBO: the life flags

#include "engine/core/type_builder.h"
#include "framework/blackboards/variable_blackboard_overrider.h"
#include "framework/effects/ai/character_entries.h"

namespace kestrun {

class AnimatedHumanoidCharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AnimatedHumanoidCharacterVBO>& t);

private:
    AnimatorCreateField _animator;
    FloatCreateField _characterHeight;
    TransformField _facingTransform;
    RendererListEntry _characterRenderers;
    BodyPartListEntry _characterBodyParts;
    KinoraCreateField _kinora;
    AnimatorMotionCreateField _animatorMotion;
    IKCreateField _rightHandIK;
    TransformField _rightHandIKTarget;
    IKCreateField _leftHandIK;
    TransformField _leftHandIKTarget;
    IKCreateField _fullBodyIK;
    IKCreateField _aimIK;
    TransformField _aimIKTarget;
    TransformField _aimIKTransform;
    HumanoidBodyTransformCreateField _humanoidBodyTransform;
};

class SimpleAnimatedCharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<SimpleAnimatedCharacterVBO>& t);

private:
    FloatCreateField _characterHeight;
    TransformField _facingTransform;
    RendererListEntry _characterRenderers;
    BodyPartListEntry _characterBodyParts;
    KinoraCreateField _kinora;
    AnimatorMotionCreateField _animatorMotion;
};

class RenderedCharacterActorVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<RenderedCharacterActorVBO>& t);

private:
    RenderersWholeCreateField _characterRenderers;
    BodyPartsWholeCreateField _characterBodyParts;
};

class BaseAbilityCharacterControllerVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<BaseAbilityCharacterControllerVBO>& t);

private:
    BoolCreateField _useGravity;
    FloatCreateField _calculatedPowerDefiner;
    SceneObjectCreateField _character;
    QuaternionCreateField _lookRotation;
    QuaternionCreateField _relativeInputRotation;
    TransformField _rootFacingTransform;
    TransformField _chestFacingTransform;
    TransformField _moveTransform;
    TransformField _spineIKTarget;
    Vector3CreateField _desiredMoveVelocity;
    Vector3CreateField _desiredMoveDirection;
    Vector3CreateField _relativeInputDirection;
    Vector3CreateField _finalDesiredMoveVelocity;
    Vector3CreateField _currentPhysicsVelocity;
    Vector3CreateField _targetDirection;
    Vector3CreateField _lookAtPosition;
    Vector3CreateField _groundNormal;
    BoolCreateField _isHolding;
    BoolCreateField _isAiming;
    BoolCreateField _canAndShouldUseAbility;
    BoolCreateField _isDesireAbility;
    BoolCreateField _isBusyUsingAbility;
    BoolCreateField _disableTrigger;
    BoolCreateField _isBusyDisabled;
    BoolCreateField _isOnGround;
    BoolCreateField _forceAllowAbilityTrigger;
    BoolCreateField _allowAiming;
    BoolCreateField _desireAim;
    BoolCreateField _shootTrigger;
    BoolCreateField _isShooting;
    GroundDetectionArgCreateField _groundDetectionArg;
    BoolCreateField _isDisabled;
    PositionalEventRegistryCreateField _positionalEventRegistry;
    GenericKeyCreateField _currentAbilityMode;
    EffectListCreateField _signalingIEffectStateList;
    FloatCreateField _visibility;
    FloatCreateField _generatedNoise;
};

class VBAbilityCharacterControllerVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<VBAbilityCharacterControllerVBO>& t);

private:
    BoolCreateField _hasMainTargetActor;
    ColliderCreateField _controllerCollider;
    ActorCreateField _mainTargetActor;
    Vector3CreateField _targetDirection;
    GenericKeyCreateField _currentAbilityMode;
    TransformField _moveTransform;
    RigidbodyCreateField _mainRigidbody;
    BoolCreateField _isExecutingAbility;
    IntCreateField _currentAbilityIndex;
    IntCreateField _currentIndexSkill;
    IntCreateField _currentIndexUltimate;
    Vector3CreateField _groundNormal;
    Vector3CreateField _desiredMoveInput;
    Vector3CreateField _desiredMoveVelocity;
    Vector3CreateField _calculatedPhysicsVelocity;
    Vector3CreateField _staggerDirection;
    Vector3CreateField _staggerPoint;
    BoolCreateField _isDesireUseAbility;
    BoolCreateField _isOnGround;
    BoolCreateField _hasMoveTarget;
    BoolCreateField _canAndShouldUseAbility;
    BoolCreateField _isBusyUsingAbility;
    BoolCreateField _isDisabled;
    BoolCreateField _isBusyDisabled;
    BoolCreateField _disableTrigger;
    BoolCreateField _isInvulnerable;
    PositionalEventRegistryCreateField _positionalEventRegistry;
    SceneObjectCreateField _groundLocomotionAbility;
    SceneObjectCreateField _disabledAbility;
    SceneObjectCreateField _airborneLocomotionAbility;
    SceneObjectListEntry _abilityCycleList;
    SceneObjectListEntry _skillList;
    SceneObjectListEntry _ultimateList;
    FloatCreateField _staggerBuildup;
    FloatCreateField _staggerThreshold;
    FloatCreateField _abilityCycleContinueElapsed;
    FloatCreateField _abilityCycleContinueDuration;
};

class AICharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AICharacterVBO>& t);

private:
    Vector3CreateField _calculatedMovePosition;
    Vector3CreateField _calculatedAttackPosition;
    Vector3CreateField _weightedLookDirection;
    Vector3CreateField _movePosition;
    Vector3CreateField _worldFacingDirection;
    BoolCreateField _hasMoveTarget;
    DetectionCreateField _aiMetaDetection;
};

class AbilityLayerVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AbilityLayerVBO>& t);

private:
    IntCreateField _index;
};

class BaseBodyLayerVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<BaseBodyLayerVBO>& t);

private:
    BoolCreateField _isGroundLocomotion;
    SceneObjectCreateField _disabledAbility;
    FloatCreateField _defaultAirControl;
    FloatCreateField _defaultGroundControl;
};

class ControllerIKPositionVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<ControllerIKPositionVBO>& t);

private:
    Vector3CreateField _ikLookAtPosition;
};

class WyvernCharacterAdditionsVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<WyvernCharacterAdditionsVBO>& t);

private:
    TransformField _leftClaw;
    TransformField _rightClaw;
    TransformField _head;
};

class SGPlayerMindVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<SGPlayerMindVBO>& t);

private:
    Vector2CreateField _playerInput;
    Vector3CreateField _facingDirection;
};

class StaggerableCharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<StaggerableCharacterVBO>& t);

private:
    Vector3CreateField _staggerDirection;
    Vector3CreateField _staggerPoint;
    FloatCreateField _staggerBuildUp;
    FloatCreateField _staggerThreshold;
};

class WeaponHoldingCharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<WeaponHoldingCharacterVBO>& t);

private:
    TransformField _leftWeaponHandPoint;
    TransformField _rightWeaponHandPoint;
};

class AttributeVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AttributeVBO>& t);

private:
    FloatCreateField _baseValue;
    FloatCreateField _currentValue;
    FloatCreateField _maxValue;
    FloatCreateField _minValue;
};

class RPGAttributeVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<RPGAttributeVBO>& t);

private:
    FloatCreateField _baseValue;
    FloatCreateField _currentValue;
    FloatCreateField _maxValueCurrent;
    FloatCreateField _maxValueBase;
    FloatCreateField _maxValueTotalMax;
    FloatCreateField _maxValueTotalMin;
    FloatCreateField _minValueCurrent;
    FloatCreateField _minValueBase;
    FloatCreateField _minValueTotalMin;
    FloatCreateField _minValueTotalMax;
};

class LivingVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<LivingVBO>& t);

private:
    BoolCreateField _isDead;
    BoolCreateField _isBusyReviving;
    BoolCreateField _isAfterlife;
    BoolCreateField _isBusyDying;
    BoolCreateField _shouldDie;
};

} // namespace kestrun
