#include "framework/effects/ai/character_presets.h"

#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/effects/ai/install_steps.h"

#define PRESET_ENTRY(S, member) .Field<&S::member>(#member, engine::FieldAccess::Private)

namespace kestrun {

void AnimatedHumanoidCharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _animator, _humanoidBodyTransform, _characterHeight, _facingTransform,
                   _characterBodyParts, _characterRenderers, _kinora, _animatorMotion, _rightHandIK, _leftHandIK,
                   _fullBodyIK, _aimIK, _rightHandIKTarget, _leftHandIKTarget, _aimIKTarget, _aimIKTransform);
}

void AnimatedHumanoidCharacterVBO::Describe(engine::TypeBuilder<AnimatedHumanoidCharacterVBO>& t) {
    using S = AnimatedHumanoidCharacterVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _animator) PRESET_ENTRY(S, _characterHeight) PRESET_ENTRY(S, _facingTransform)
        PRESET_ENTRY(S, _characterRenderers) PRESET_ENTRY(S, _characterBodyParts) PRESET_ENTRY(S, _kinora)
        PRESET_ENTRY(S, _animatorMotion) PRESET_ENTRY(S, _rightHandIK) PRESET_ENTRY(S, _rightHandIKTarget)
        PRESET_ENTRY(S, _leftHandIK) PRESET_ENTRY(S, _leftHandIKTarget) PRESET_ENTRY(S, _fullBodyIK)
        PRESET_ENTRY(S, _aimIK) PRESET_ENTRY(S, _aimIKTarget) PRESET_ENTRY(S, _aimIKTransform)
        PRESET_ENTRY(S, _humanoidBodyTransform);
}

void SimpleAnimatedCharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _characterHeight, _facingTransform, _characterBodyParts, _characterRenderers, _kinora,
                   _animatorMotion);
}

void SimpleAnimatedCharacterVBO::Describe(engine::TypeBuilder<SimpleAnimatedCharacterVBO>& t) {
    using S = SimpleAnimatedCharacterVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _characterHeight) PRESET_ENTRY(S, _facingTransform) PRESET_ENTRY(S, _characterRenderers)
        PRESET_ENTRY(S, _characterBodyParts) PRESET_ENTRY(S, _kinora) PRESET_ENTRY(S, _animatorMotion);
}

void RenderedCharacterActorVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _characterBodyParts, _characterRenderers);
}

void RenderedCharacterActorVBO::Describe(engine::TypeBuilder<RenderedCharacterActorVBO>& t) {
    using S = RenderedCharacterActorVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _characterRenderers) PRESET_ENTRY(S, _characterBodyParts);
}

void BaseAbilityCharacterControllerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _useGravity, _lookAtPosition, _isAiming, _isShooting, _shootTrigger, _allowAiming,
                   _desireAim, _spineIKTarget, _relativeInputDirection, _relativeInputRotation, _chestFacingTransform,
                   _isHolding, _desiredMoveDirection, _visibility, _generatedNoise, _finalDesiredMoveVelocity,
                   _calculatedPowerDefiner, _moveTransform, _forceAllowAbilityTrigger, _isDisabled, _lookRotation,
                   _positionalEventRegistry, _signalingIEffectStateList, _rootFacingTransform,
                   _currentPhysicsVelocity, _isOnGround, _currentAbilityMode, _targetDirection,
                   _canAndShouldUseAbility, _disableTrigger, _isBusyDisabled, _isDesireAbility, _isBusyUsingAbility,
                   _desiredMoveVelocity, _character, _groundNormal, _groundDetectionArg);
}

void BaseAbilityCharacterControllerVBO::Describe(engine::TypeBuilder<BaseAbilityCharacterControllerVBO>& t) {
    using S = BaseAbilityCharacterControllerVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _useGravity) PRESET_ENTRY(S, _calculatedPowerDefiner) PRESET_ENTRY(S, _character)
        PRESET_ENTRY(S, _lookRotation) PRESET_ENTRY(S, _relativeInputRotation) PRESET_ENTRY(S, _rootFacingTransform)
        PRESET_ENTRY(S, _chestFacingTransform) PRESET_ENTRY(S, _moveTransform) PRESET_ENTRY(S, _spineIKTarget)
        PRESET_ENTRY(S, _desiredMoveVelocity) PRESET_ENTRY(S, _desiredMoveDirection)
        PRESET_ENTRY(S, _relativeInputDirection) PRESET_ENTRY(S, _finalDesiredMoveVelocity)
        PRESET_ENTRY(S, _currentPhysicsVelocity) PRESET_ENTRY(S, _targetDirection) PRESET_ENTRY(S, _lookAtPosition)
        PRESET_ENTRY(S, _groundNormal) PRESET_ENTRY(S, _isHolding) PRESET_ENTRY(S, _isAiming)
        PRESET_ENTRY(S, _canAndShouldUseAbility) PRESET_ENTRY(S, _isDesireAbility)
        PRESET_ENTRY(S, _isBusyUsingAbility) PRESET_ENTRY(S, _disableTrigger) PRESET_ENTRY(S, _isBusyDisabled)
        PRESET_ENTRY(S, _isOnGround) PRESET_ENTRY(S, _forceAllowAbilityTrigger) PRESET_ENTRY(S, _allowAiming)
        PRESET_ENTRY(S, _desireAim) PRESET_ENTRY(S, _shootTrigger) PRESET_ENTRY(S, _isShooting)
        PRESET_ENTRY(S, _groundDetectionArg) PRESET_ENTRY(S, _isDisabled) PRESET_ENTRY(S, _positionalEventRegistry)
        PRESET_ENTRY(S, _currentAbilityMode) PRESET_ENTRY(S, _signalingIEffectStateList) PRESET_ENTRY(S, _visibility)
        PRESET_ENTRY(S, _generatedNoise);
}

void VBAbilityCharacterControllerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _abilityCycleContinueDuration, _abilityCycleContinueElapsed, _controllerCollider,
                   _isInvulnerable, _staggerBuildup, _staggerThreshold, _hasMainTargetActor, _mainTargetActor,
                   _targetDirection, _currentIndexSkill, _currentAbilityMode, _positionalEventRegistry,
                   _staggerDirection, _staggerPoint, _groundNormal, _isBusyDisabled, _disableTrigger, _moveTransform,
                   _mainRigidbody, _isExecutingAbility, _currentAbilityIndex, _desiredMoveInput, _desiredMoveVelocity,
                   _calculatedPhysicsVelocity, _isDesireUseAbility, _isOnGround, _hasMoveTarget,
                   _canAndShouldUseAbility, _isBusyUsingAbility, _isDisabled, _groundLocomotionAbility,
                   _disabledAbility, _airborneLocomotionAbility, _abilityCycleList, _skillList, _ultimateList,
                   _currentIndexUltimate);
}

void VBAbilityCharacterControllerVBO::Describe(engine::TypeBuilder<VBAbilityCharacterControllerVBO>& t) {
    using S = VBAbilityCharacterControllerVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _hasMainTargetActor) PRESET_ENTRY(S, _controllerCollider) PRESET_ENTRY(S, _mainTargetActor)
        PRESET_ENTRY(S, _targetDirection) PRESET_ENTRY(S, _currentAbilityMode) PRESET_ENTRY(S, _moveTransform)
        PRESET_ENTRY(S, _mainRigidbody) PRESET_ENTRY(S, _isExecutingAbility) PRESET_ENTRY(S, _currentAbilityIndex)
        PRESET_ENTRY(S, _currentIndexSkill) PRESET_ENTRY(S, _currentIndexUltimate) PRESET_ENTRY(S, _groundNormal)
        PRESET_ENTRY(S, _desiredMoveInput) PRESET_ENTRY(S, _desiredMoveVelocity)
        PRESET_ENTRY(S, _calculatedPhysicsVelocity) PRESET_ENTRY(S, _staggerDirection) PRESET_ENTRY(S, _staggerPoint)
        PRESET_ENTRY(S, _isDesireUseAbility) PRESET_ENTRY(S, _isOnGround) PRESET_ENTRY(S, _hasMoveTarget)
        PRESET_ENTRY(S, _canAndShouldUseAbility) PRESET_ENTRY(S, _isBusyUsingAbility) PRESET_ENTRY(S, _isDisabled)
        PRESET_ENTRY(S, _isBusyDisabled) PRESET_ENTRY(S, _disableTrigger) PRESET_ENTRY(S, _isInvulnerable)
        PRESET_ENTRY(S, _positionalEventRegistry) PRESET_ENTRY(S, _groundLocomotionAbility)
        PRESET_ENTRY(S, _disabledAbility) PRESET_ENTRY(S, _airborneLocomotionAbility)
        PRESET_ENTRY(S, _abilityCycleList) PRESET_ENTRY(S, _skillList) PRESET_ENTRY(S, _ultimateList)
        PRESET_ENTRY(S, _staggerBuildup) PRESET_ENTRY(S, _staggerThreshold)
        PRESET_ENTRY(S, _abilityCycleContinueElapsed) PRESET_ENTRY(S, _abilityCycleContinueDuration);
}

void AICharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _worldFacingDirection, _movePosition, _hasMoveTarget, _calculatedMovePosition,
                   _weightedLookDirection, _calculatedAttackPosition, _aiMetaDetection);
}

void AICharacterVBO::Describe(engine::TypeBuilder<AICharacterVBO>& t) {
    using S = AICharacterVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _calculatedMovePosition) PRESET_ENTRY(S, _calculatedAttackPosition)
        PRESET_ENTRY(S, _weightedLookDirection) PRESET_ENTRY(S, _movePosition) PRESET_ENTRY(S, _worldFacingDirection)
        PRESET_ENTRY(S, _hasMoveTarget) PRESET_ENTRY(S, _aiMetaDetection);
}

void AbilityLayerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _index);
}

void AbilityLayerVBO::Describe(engine::TypeBuilder<AbilityLayerVBO>& t) {
    using S = AbilityLayerVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _index);
}

void BaseBodyLayerVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _isGroundLocomotion, _defaultGroundControl, _defaultAirControl, _disabledAbility);
}

void BaseBodyLayerVBO::Describe(engine::TypeBuilder<BaseBodyLayerVBO>& t) {
    using S = BaseBodyLayerVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _isGroundLocomotion) PRESET_ENTRY(S, _disabledAbility) PRESET_ENTRY(S, _defaultAirControl)
        PRESET_ENTRY(S, _defaultGroundControl);
}

void ControllerIKPositionVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _ikLookAtPosition);
}

void ControllerIKPositionVBO::Describe(engine::TypeBuilder<ControllerIKPositionVBO>& t) {
    using S = ControllerIKPositionVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _ikLookAtPosition);
}

void WyvernCharacterAdditionsVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _leftClaw, _rightClaw, _head);
}

void WyvernCharacterAdditionsVBO::Describe(engine::TypeBuilder<WyvernCharacterAdditionsVBO>& t) {
    using S = WyvernCharacterAdditionsVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _leftClaw) PRESET_ENTRY(S, _rightClaw) PRESET_ENTRY(S, _head);
}

void SGPlayerMindVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _playerInput, _facingDirection);
}

void SGPlayerMindVBO::Describe(engine::TypeBuilder<SGPlayerMindVBO>& t) {
    using S = SGPlayerMindVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _playerInput) PRESET_ENTRY(S, _facingDirection);
}

void StaggerableCharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _staggerDirection, _staggerPoint, _staggerBuildUp, _staggerThreshold);
}

void StaggerableCharacterVBO::Describe(engine::TypeBuilder<StaggerableCharacterVBO>& t) {
    using S = StaggerableCharacterVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _staggerDirection) PRESET_ENTRY(S, _staggerPoint) PRESET_ENTRY(S, _staggerBuildUp)
        PRESET_ENTRY(S, _staggerThreshold);
}

void WeaponHoldingCharacterVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _leftWeaponHandPoint, _rightWeaponHandPoint);
}

void WeaponHoldingCharacterVBO::Describe(engine::TypeBuilder<WeaponHoldingCharacterVBO>& t) {
    using S = WeaponHoldingCharacterVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _leftWeaponHandPoint) PRESET_ENTRY(S, _rightWeaponHandPoint);
}

void AttributeVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _baseValue, _currentValue, _maxValue, _minValue);
}

void AttributeVBO::Describe(engine::TypeBuilder<AttributeVBO>& t) {
    using S = AttributeVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _baseValue) PRESET_ENTRY(S, _currentValue) PRESET_ENTRY(S, _maxValue)
        PRESET_ENTRY(S, _minValue);
}

void RPGAttributeVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _baseValue, _currentValue, _maxValueCurrent, _maxValueBase, _maxValueTotalMax,
                   _maxValueTotalMin, _minValueCurrent, _minValueBase, _minValueTotalMin, _minValueTotalMax);
}

void RPGAttributeVBO::Describe(engine::TypeBuilder<RPGAttributeVBO>& t) {
    using S = RPGAttributeVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _baseValue) PRESET_ENTRY(S, _currentValue) PRESET_ENTRY(S, _maxValueCurrent)
        PRESET_ENTRY(S, _maxValueBase) PRESET_ENTRY(S, _maxValueTotalMax) PRESET_ENTRY(S, _maxValueTotalMin)
        PRESET_ENTRY(S, _minValueCurrent) PRESET_ENTRY(S, _minValueBase) PRESET_ENTRY(S, _minValueTotalMin)
        PRESET_ENTRY(S, _minValueTotalMax);
}

void LivingVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _isDead, _isBusyReviving, _isAfterlife, _isBusyDying, _shouldDie);
}

void LivingVBO::Describe(engine::TypeBuilder<LivingVBO>& t) {
    using S = LivingVBO;
    t.Base<VariableBlackboardOverrider>()
        PRESET_ENTRY(S, _isDead) PRESET_ENTRY(S, _isBusyReviving) PRESET_ENTRY(S, _isAfterlife)
        PRESET_ENTRY(S, _isBusyDying) PRESET_ENTRY(S, _shouldDie);
}

} // namespace kestrun
