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
//   AICharacterVBO: the movement and look variables of an AI character, its path seeker and its meta detection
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

#include "engine/core/types/type_builder.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/effects/ai/character_entries.h"

namespace kestrun {

class AnimatedHumanoidCharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AnimatedHumanoidCharacterVBO>& t);

private:
    AnimatorCreateField animator_;
    FloatCreateField characterHeight_;
    TransformField facingTransform_;
    RendererListEntry characterRenderers_;
    BodyPartListEntry characterBodyParts_;
    KinoraCreateField kinora_;
    AnimatorMotionCreateField animatorMotion_;
    IKCreateField rightHandIK_;
    TransformField rightHandIKTarget_;
    IKCreateField leftHandIK_;
    TransformField leftHandIKTarget_;
    IKCreateField fullBodyIK_;
    IKCreateField aimIK_;
    TransformField aimIKTarget_;
    TransformField aimIKTransform_;
    HumanoidBodyTransformCreateField humanoidBodyTransform_;
};

class SimpleAnimatedCharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<SimpleAnimatedCharacterVBO>& t);

private:
    FloatCreateField characterHeight_;
    TransformField facingTransform_;
    RendererListEntry characterRenderers_;
    BodyPartListEntry characterBodyParts_;
    KinoraCreateField kinora_;
    AnimatorMotionCreateField animatorMotion_;
};

class RenderedCharacterActorVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<RenderedCharacterActorVBO>& t);

private:
    RenderersWholeCreateField characterRenderers_;
    BodyPartsWholeCreateField characterBodyParts_;
};

class BaseAbilityCharacterControllerVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<BaseAbilityCharacterControllerVBO>& t);

private:
    BoolCreateField useGravity_;
    FloatCreateField calculatedPowerDefiner_;
    SceneObjectCreateField character_;
    QuaternionCreateField lookRotation_;
    QuaternionCreateField relativeInputRotation_;
    TransformField rootFacingTransform_;
    TransformField chestFacingTransform_;
    TransformField moveTransform_;
    TransformField spineIKTarget_;
    Vector3CreateField desiredMoveVelocity_;
    Vector3CreateField desiredMoveDirection_;
    Vector3CreateField relativeInputDirection_;
    Vector3CreateField finalDesiredMoveVelocity_;
    Vector3CreateField currentPhysicsVelocity_;
    Vector3CreateField targetDirection_;
    Vector3CreateField lookAtPosition_;
    Vector3CreateField groundNormal_;
    BoolCreateField isHolding_;
    BoolCreateField isAiming_;
    BoolCreateField canAndShouldUseAbility_;
    BoolCreateField isDesireAbility_;
    BoolCreateField isBusyUsingAbility_;
    BoolCreateField disableTrigger_;
    BoolCreateField isBusyDisabled_;
    BoolCreateField isOnGround_;
    BoolCreateField forceAllowAbilityTrigger_;
    BoolCreateField allowAiming_;
    BoolCreateField desireAim_;
    BoolCreateField shootTrigger_;
    BoolCreateField isShooting_;
    GroundDetectionArgCreateField groundDetectionArg_;
    BoolCreateField isDisabled_;
    PositionalEventRegistryCreateField positionalEventRegistry_;
    GenericKeyCreateField currentAbilityMode_;
    EffectListCreateField signalingIEffectStateList_;
    FloatCreateField visibility_;
    FloatCreateField generatedNoise_;
};

class VBAbilityCharacterControllerVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<VBAbilityCharacterControllerVBO>& t);

private:
    BoolCreateField hasMainTargetActor_;
    ColliderCreateField controllerCollider_;
    ActorCreateField mainTargetActor_;
    Vector3CreateField targetDirection_;
    GenericKeyCreateField currentAbilityMode_;
    TransformField moveTransform_;
    RigidbodyCreateField mainRigidbody_;
    BoolCreateField isExecutingAbility_;
    IntCreateField currentAbilityIndex_;
    IntCreateField currentIndexSkill_;
    IntCreateField currentIndexUltimate_;
    Vector3CreateField groundNormal_;
    Vector3CreateField desiredMoveInput_;
    Vector3CreateField desiredMoveVelocity_;
    Vector3CreateField calculatedPhysicsVelocity_;
    Vector3CreateField staggerDirection_;
    Vector3CreateField staggerPoint_;
    BoolCreateField isDesireUseAbility_;
    BoolCreateField isOnGround_;
    BoolCreateField hasMoveTarget_;
    BoolCreateField canAndShouldUseAbility_;
    BoolCreateField isBusyUsingAbility_;
    BoolCreateField isDisabled_;
    BoolCreateField isBusyDisabled_;
    BoolCreateField disableTrigger_;
    BoolCreateField isInvulnerable_;
    PositionalEventRegistryCreateField positionalEventRegistry_;
    SceneObjectCreateField groundLocomotionAbility_;
    SceneObjectCreateField disabledAbility_;
    SceneObjectCreateField airborneLocomotionAbility_;
    SceneObjectListEntry abilityCycleList_;
    SceneObjectListEntry skillList_;
    SceneObjectListEntry ultimateList_;
    FloatCreateField staggerBuildup_;
    FloatCreateField staggerThreshold_;
    FloatCreateField abilityCycleContinueElapsed_;
    FloatCreateField abilityCycleContinueDuration_;
};

class AICharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AICharacterVBO>& t);

private:
    Vector3CreateField calculatedMovePosition_;
    Vector3CreateField calculatedAttackPosition_;
    Vector3CreateField weightedLookDirection_;
    Vector3CreateField movePosition_;
    Vector3CreateField worldFacingDirection_;
    SeekerCreateField seeker_;
    BoolCreateField hasMoveTarget_;
    DetectionCreateField aiMetaDetection_;
};

class AbilityLayerVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AbilityLayerVBO>& t);

private:
    IntCreateField index_;
};

class BaseBodyLayerVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<BaseBodyLayerVBO>& t);

private:
    BoolCreateField isGroundLocomotion_;
    SceneObjectCreateField disabledAbility_;
    FloatCreateField defaultAirControl_;
    FloatCreateField defaultGroundControl_;
};

class ControllerIKPositionVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<ControllerIKPositionVBO>& t);

private:
    Vector3CreateField ikLookAtPosition_;
};

class WyvernCharacterAdditionsVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<WyvernCharacterAdditionsVBO>& t);

private:
    TransformField leftClaw_;
    TransformField rightClaw_;
    TransformField head_;
};

class SGPlayerMindVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<SGPlayerMindVBO>& t);

private:
    Vector2CreateField playerInput_;
    Vector3CreateField facingDirection_;
};

class StaggerableCharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<StaggerableCharacterVBO>& t);

private:
    Vector3CreateField staggerDirection_;
    Vector3CreateField staggerPoint_;
    FloatCreateField staggerBuildUp_;
    FloatCreateField staggerThreshold_;
};

class WeaponHoldingCharacterVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<WeaponHoldingCharacterVBO>& t);

private:
    TransformField leftWeaponHandPoint_;
    TransformField rightWeaponHandPoint_;
};

class AttributeVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<AttributeVBO>& t);

private:
    FloatCreateField baseValue_;
    FloatCreateField currentValue_;
    FloatCreateField maxValue_;
    FloatCreateField minValue_;
};

class RPGAttributeVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<RPGAttributeVBO>& t);

private:
    FloatCreateField baseValue_;
    FloatCreateField currentValue_;
    FloatCreateField maxValueCurrent_;
    FloatCreateField maxValueBase_;
    FloatCreateField maxValueTotalMax_;
    FloatCreateField maxValueTotalMin_;
    FloatCreateField minValueCurrent_;
    FloatCreateField minValueBase_;
    FloatCreateField minValueTotalMin_;
    FloatCreateField minValueTotalMax_;
};

class LivingVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    static void Describe(engine::TypeBuilder<LivingVBO>& t);

private:
    BoolCreateField isDead_;
    BoolCreateField isBusyReviving_;
    BoolCreateField isAfterlife_;
    BoolCreateField isBusyDying_;
    BoolCreateField shouldDie_;
};

} // namespace kestrun
