/*
 * Each preset here is a pair of functions over the same members: Describe ties the create fields
 * to content names, and ApplyOverrides hands them to InstallEntries together with the blackboard.
 * Authored values thus go from content into the members and from there to the blackboard. The two
 * lists of a pair are mostly ordered differently, so compare them by name and not by position. No
 * preset builds on another; entries that several of them need are repeated in each.
 */
#include "framework/effects/ai/character_presets.h"

#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/effects/ai/install_steps.h"

// The content name is the member's with a leading underscore: "_name" for name_.
#define PRESET_ENTRY(S, name) .Field<&S::name##_>("_" #name, engine::FieldAccess::Private)

namespace kestrun {

// A new entry belongs in both functions. Left out here, it could still be authored but this preset
// would not install it; left out of Describe, it would be installed without content being able to
// set it.
void AnimatedHumanoidCharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, animator_, humanoidBodyTransform_, characterHeight_, facingTransform_,
                   characterBodyParts_, characterRenderers_, kinora_, animatorMotion_, rightHandIK_, leftHandIK_,
                   fullBodyIK_, aimIK_, rightHandIKTarget_, leftHandIKTarget_, aimIKTarget_, aimIKTransform_);
}

void AnimatedHumanoidCharacterVBO::Describe(engine::TypeBuilder<AnimatedHumanoidCharacterVBO>& t) {
    using S = AnimatedHumanoidCharacterVBO;
    // PRESET_ENTRY(S, kinora) becomes .Field<&S::kinora_>("_kinora",
    // engine::FieldAccess::Private). The macro starts with the dot and has no semicolon, so
    // entries chain by standing side by side and only the last is followed by one. As the content
    // name is made from the member's name, renaming a member also renames the field that content
    // refers to.
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, animator) PRESET_ENTRY(S, characterHeight) PRESET_ENTRY(S, facingTransform)
        PRESET_ENTRY(S, characterRenderers) PRESET_ENTRY(S, characterBodyParts) PRESET_ENTRY(S, kinora)
        PRESET_ENTRY(S, animatorMotion) PRESET_ENTRY(S, rightHandIK) PRESET_ENTRY(S, rightHandIKTarget)
        PRESET_ENTRY(S, leftHandIK) PRESET_ENTRY(S, leftHandIKTarget) PRESET_ENTRY(S, fullBodyIK)
        PRESET_ENTRY(S, aimIK) PRESET_ENTRY(S, aimIKTarget) PRESET_ENTRY(S, aimIKTransform)
        PRESET_ENTRY(S, humanoidBodyTransform);
}

// These six entries also appear in AnimatedHumanoidCharacterVBO; the animator, the body transform
// and the IK entries are what this preset leaves out.
void SimpleAnimatedCharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, characterHeight_, facingTransform_, characterBodyParts_, characterRenderers_, kinora_,
                   animatorMotion_);
}

void SimpleAnimatedCharacterVBO::Describe(engine::TypeBuilder<SimpleAnimatedCharacterVBO>& t) {
    using S = SimpleAnimatedCharacterVBO;
    // The chain starts at VariableBlackboardOverrider and not at the fuller preset, so a change to
    // the shared entries there has to be repeated here.
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, characterHeight) PRESET_ENTRY(S, facingTransform) PRESET_ENTRY(S, characterRenderers)
        PRESET_ENTRY(S, characterBodyParts) PRESET_ENTRY(S, kinora) PRESET_ENTRY(S, animatorMotion);
}

// The smallest of the three appearance presets: body parts and renderers, both of which the two
// presets above install as well.
void RenderedCharacterActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, characterBodyParts_, characterRenderers_);
}

void RenderedCharacterActorVBO::Describe(engine::TypeBuilder<RenderedCharacterActorVBO>& t) {
    using S = RenderedCharacterActorVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, characterRenderers) PRESET_ENTRY(S, characterBodyParts);
}

// InstallEntries takes the members as separate arguments of differing field types, so an entry is
// added by naming it in the call. The sequence here is unrelated to the one in Describe.
void BaseAbilityCharacterControllerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, useGravity_, lookAtPosition_, isAiming_, isShooting_, shootTrigger_, allowAiming_,
                   desireAim_, spineIKTarget_, relativeInputDirection_, relativeInputRotation_, chestFacingTransform_,
                   isHolding_, desiredMoveDirection_, visibility_, generatedNoise_, finalDesiredMoveVelocity_,
                   calculatedPowerDefiner_, moveTransform_, forceAllowAbilityTrigger_, isDisabled_, lookRotation_,
                   positionalEventRegistry_, signalingIEffectStateList_, rootFacingTransform_,
                   currentPhysicsVelocity_, isOnGround_, currentAbilityMode_, targetDirection_,
                   canAndShouldUseAbility_, disableTrigger_, isBusyDisabled_, isDesireAbility_, isBusyUsingAbility_,
                   desiredMoveVelocity_, character_, groundNormal_, groundDetectionArg_);
}

void BaseAbilityCharacterControllerVBO::Describe(engine::TypeBuilder<BaseAbilityCharacterControllerVBO>& t) {
    using S = BaseAbilityCharacterControllerVBO;
    // Some names differ little from those in VBAbilityCharacterControllerVBO: isDesireAbility here
    // is isDesireUseAbility there, and currentPhysicsVelocity has calculatedPhysicsVelocity as its
    // near neighbour. They are separate fields with separate content names, so entries cannot be
    // copied between the two presets without checking the spelling.
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, useGravity) PRESET_ENTRY(S, calculatedPowerDefiner) PRESET_ENTRY(S, character)
        PRESET_ENTRY(S, lookRotation) PRESET_ENTRY(S, relativeInputRotation) PRESET_ENTRY(S, rootFacingTransform)
        PRESET_ENTRY(S, chestFacingTransform) PRESET_ENTRY(S, moveTransform) PRESET_ENTRY(S, spineIKTarget)
        PRESET_ENTRY(S, desiredMoveVelocity) PRESET_ENTRY(S, desiredMoveDirection)
        PRESET_ENTRY(S, relativeInputDirection) PRESET_ENTRY(S, finalDesiredMoveVelocity)
        PRESET_ENTRY(S, currentPhysicsVelocity) PRESET_ENTRY(S, targetDirection) PRESET_ENTRY(S, lookAtPosition)
        PRESET_ENTRY(S, groundNormal) PRESET_ENTRY(S, isHolding) PRESET_ENTRY(S, isAiming)
        PRESET_ENTRY(S, canAndShouldUseAbility) PRESET_ENTRY(S, isDesireAbility)
        PRESET_ENTRY(S, isBusyUsingAbility) PRESET_ENTRY(S, disableTrigger) PRESET_ENTRY(S, isBusyDisabled)
        PRESET_ENTRY(S, isOnGround) PRESET_ENTRY(S, forceAllowAbilityTrigger) PRESET_ENTRY(S, allowAiming)
        PRESET_ENTRY(S, desireAim) PRESET_ENTRY(S, shootTrigger) PRESET_ENTRY(S, isShooting)
        PRESET_ENTRY(S, groundDetectionArg) PRESET_ENTRY(S, isDisabled) PRESET_ENTRY(S, positionalEventRegistry)
        PRESET_ENTRY(S, currentAbilityMode) PRESET_ENTRY(S, signalingIEffectStateList) PRESET_ENTRY(S, visibility)
        PRESET_ENTRY(S, generatedNoise);
}

// A controller preset in its own right, not an addition to BaseAbilityCharacterControllerVBO.
// Twelve member names occur in both, among them moveTransform_, isOnGround_, groundNormal_ and
// isDisabled_, while the ability lists, the cycle timing and the stagger entries are found only in
// this one of the two.
void VBAbilityCharacterControllerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, abilityCycleContinueDuration_, abilityCycleContinueElapsed_, controllerCollider_,
                   isInvulnerable_, staggerBuildup_, staggerThreshold_, hasMainTargetActor_, mainTargetActor_,
                   targetDirection_, currentIndexSkill_, currentAbilityMode_, positionalEventRegistry_,
                   staggerDirection_, staggerPoint_, groundNormal_, isBusyDisabled_, disableTrigger_, moveTransform_,
                   mainRigidbody_, isExecutingAbility_, currentAbilityIndex_, desiredMoveInput_, desiredMoveVelocity_,
                   calculatedPhysicsVelocity_, isDesireUseAbility_, isOnGround_, hasMoveTarget_,
                   canAndShouldUseAbility_, isBusyUsingAbility_, isDisabled_, groundLocomotionAbility_,
                   disabledAbility_, airborneLocomotionAbility_, abilityCycleList_, skillList_, ultimateList_,
                   currentIndexUltimate_);
}

void VBAbilityCharacterControllerVBO::Describe(engine::TypeBuilder<VBAbilityCharacterControllerVBO>& t) {
    using S = VBAbilityCharacterControllerVBO;
    // The content name here is "_staggerBuildup", with a small u, whereas StaggerableCharacterVBO
    // has "_staggerBuildUp". The macro copies the member's spelling exactly, so the two are
    // different names to content.
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, hasMainTargetActor) PRESET_ENTRY(S, controllerCollider) PRESET_ENTRY(S, mainTargetActor)
        PRESET_ENTRY(S, targetDirection) PRESET_ENTRY(S, currentAbilityMode) PRESET_ENTRY(S, moveTransform)
        PRESET_ENTRY(S, mainRigidbody) PRESET_ENTRY(S, isExecutingAbility) PRESET_ENTRY(S, currentAbilityIndex)
        PRESET_ENTRY(S, currentIndexSkill) PRESET_ENTRY(S, currentIndexUltimate) PRESET_ENTRY(S, groundNormal)
        PRESET_ENTRY(S, desiredMoveInput) PRESET_ENTRY(S, desiredMoveVelocity)
        PRESET_ENTRY(S, calculatedPhysicsVelocity) PRESET_ENTRY(S, staggerDirection) PRESET_ENTRY(S, staggerPoint)
        PRESET_ENTRY(S, isDesireUseAbility) PRESET_ENTRY(S, isOnGround) PRESET_ENTRY(S, hasMoveTarget)
        PRESET_ENTRY(S, canAndShouldUseAbility) PRESET_ENTRY(S, isBusyUsingAbility) PRESET_ENTRY(S, isDisabled)
        PRESET_ENTRY(S, isBusyDisabled) PRESET_ENTRY(S, disableTrigger) PRESET_ENTRY(S, isInvulnerable)
        PRESET_ENTRY(S, positionalEventRegistry) PRESET_ENTRY(S, groundLocomotionAbility)
        PRESET_ENTRY(S, disabledAbility) PRESET_ENTRY(S, airborneLocomotionAbility)
        PRESET_ENTRY(S, abilityCycleList) PRESET_ENTRY(S, skillList) PRESET_ENTRY(S, ultimateList)
        PRESET_ENTRY(S, staggerBuildup) PRESET_ENTRY(S, staggerThreshold)
        PRESET_ENTRY(S, abilityCycleContinueElapsed) PRESET_ENTRY(S, abilityCycleContinueDuration);
}

// Holds only what an AI character adds; of these members, hasMoveTarget_ also occurs in
// VBAbilityCharacterControllerVBO.
void AICharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, worldFacingDirection_, movePosition_, hasMoveTarget_, seeker_, calculatedMovePosition_,
                   weightedLookDirection_, calculatedAttackPosition_, aiMetaDetection_);
}

void AICharacterVBO::Describe(engine::TypeBuilder<AICharacterVBO>& t) {
    using S = AICharacterVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, calculatedMovePosition) PRESET_ENTRY(S, calculatedAttackPosition)
        PRESET_ENTRY(S, weightedLookDirection) PRESET_ENTRY(S, movePosition) PRESET_ENTRY(S, worldFacingDirection)
        PRESET_ENTRY(S, seeker) PRESET_ENTRY(S, hasMoveTarget) PRESET_ENTRY(S, aiMetaDetection);
}

// A single entry still goes through InstallEntries, so this preset can grow in the same way as the
// long ones.
void AbilityLayerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, index_);
}

void AbilityLayerVBO::Describe(engine::TypeBuilder<AbilityLayerVBO>& t) {
    using S = AbilityLayerVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, index);
}

// disabledAbility_ is also a member of VBAbilityCharacterControllerVBO, but the two are set
// separately, each from its own preset's content.
void BaseBodyLayerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, isGroundLocomotion_, defaultGroundControl_, defaultAirControl_, disabledAbility_);
}

void BaseBodyLayerVBO::Describe(engine::TypeBuilder<BaseBodyLayerVBO>& t) {
    using S = BaseBodyLayerVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, isGroundLocomotion) PRESET_ENTRY(S, disabledAbility) PRESET_ENTRY(S, defaultAirControl)
        PRESET_ENTRY(S, defaultGroundControl);
}

void ControllerIKPositionVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, ikLookAtPosition_);
}

void ControllerIKPositionVBO::Describe(engine::TypeBuilder<ControllerIKPositionVBO>& t) {
    using S = ControllerIKPositionVBO;
    // The macro turns ikLookAtPosition into "_ikLookAtPosition"; it adds the underscore and leaves
    // the capitals as they are.
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, ikLookAtPosition);
}

// Installs just the claws and the head, so the general character entries have to come from another
// preset.
void WyvernCharacterAdditionsVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, leftClaw_, rightClaw_, head_);
}

void WyvernCharacterAdditionsVBO::Describe(engine::TypeBuilder<WyvernCharacterAdditionsVBO>& t) {
    using S = WyvernCharacterAdditionsVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, leftClaw) PRESET_ENTRY(S, rightClaw) PRESET_ENTRY(S, head);
}

// Neither of these two members occurs in the controller presets above, so the input entries have
// to be authored here.
void SGPlayerMindVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, playerInput_, facingDirection_);
}

void SGPlayerMindVBO::Describe(engine::TypeBuilder<SGPlayerMindVBO>& t) {
    using S = SGPlayerMindVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, playerInput) PRESET_ENTRY(S, facingDirection);
}

// The direction, point and threshold members have the same names as in
// VBAbilityCharacterControllerVBO; a character using that preset already has stagger entries of
// its own.
void StaggerableCharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, staggerDirection_, staggerPoint_, staggerBuildUp_, staggerThreshold_);
}

void StaggerableCharacterVBO::Describe(engine::TypeBuilder<StaggerableCharacterVBO>& t) {
    using S = StaggerableCharacterVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, staggerDirection) PRESET_ENTRY(S, staggerPoint) PRESET_ENTRY(S, staggerBuildUp)
        PRESET_ENTRY(S, staggerThreshold);
}

// Left and right are independent entries with their own content names, and no code here derives
// one from the other.
void WeaponHoldingCharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, leftWeaponHandPoint_, rightWeaponHandPoint_);
}

void WeaponHoldingCharacterVBO::Describe(engine::TypeBuilder<WeaponHoldingCharacterVBO>& t) {
    using S = WeaponHoldingCharacterVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, leftWeaponHandPoint) PRESET_ENTRY(S, rightWeaponHandPoint);
}

// Only installs the four values. Nothing here clamps currentValue_ to the range from minValue_ to
// maxValue_ or checks that the range is in order.
void AttributeVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, baseValue_, currentValue_, maxValue_, minValue_);
}

void AttributeVBO::Describe(engine::TypeBuilder<AttributeVBO>& t) {
    using S = AttributeVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, baseValue) PRESET_ENTRY(S, currentValue) PRESET_ENTRY(S, maxValue)
        PRESET_ENTRY(S, minValue);
}

// Replaces the single maximum and minimum of AttributeVBO with four values each: current, base,
// and the two total limits. With baseValue_ and currentValue_ that makes ten entries. No maxValue_
// or minValue_ is left, so content written for AttributeVBO does not fit this preset by name.
void RPGAttributeVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, baseValue_, currentValue_, maxValueCurrent_, maxValueBase_, maxValueTotalMax_,
                   maxValueTotalMin_, minValueCurrent_, minValueBase_, minValueTotalMin_, minValueTotalMax_);
}

void RPGAttributeVBO::Describe(engine::TypeBuilder<RPGAttributeVBO>& t) {
    using S = RPGAttributeVBO;
    // The total limits are listed as Max then Min for the maximum, but Min then Max for the
    // minimum. Look at the full name when editing, since maxValueTotalMin and minValueTotalMax are
    // easily swapped.
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, baseValue) PRESET_ENTRY(S, currentValue) PRESET_ENTRY(S, maxValueCurrent)
        PRESET_ENTRY(S, maxValueBase) PRESET_ENTRY(S, maxValueTotalMax) PRESET_ENTRY(S, maxValueTotalMin)
        PRESET_ENTRY(S, minValueCurrent) PRESET_ENTRY(S, minValueBase) PRESET_ENTRY(S, minValueTotalMin)
        PRESET_ENTRY(S, minValueTotalMax);
}

// The five flags are installed independently: no rule here keeps, for example, isDead_ and
// isBusyReviving_ from both being authored as true.
void LivingVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, isDead_, isBusyReviving_, isAfterlife_, isBusyDying_, shouldDie_);
}

void LivingVBO::Describe(engine::TypeBuilder<LivingVBO>& t) {
    using S = LivingVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, isDead) PRESET_ENTRY(S, isBusyReviving) PRESET_ENTRY(S, isAfterlife)
        PRESET_ENTRY(S, isBusyDying) PRESET_ENTRY(S, shouldDie);
}

} // namespace kestrun
