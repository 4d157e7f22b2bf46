#include "framework/effects/ai/mind_overriders.h"

#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/effects/ai/install_steps.h"

// An authored entry of a preset, under its member's name.
#define AI_ENTRY(S, member) .Field<&S::member>(#member, engine::FieldAccess::Private)

namespace kestrun {

void AIQuestHostilityFearedDefaultVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _hostilityIntensity, _hostilityLowThreshold, _hostilityMediumThreshold,
                   _hostilityHighThreshold, _questIntensity, _questLowThreshold, _questMediumThreshold,
                   _questHighThreshold, _fearIntensity, _fearLowThreshold, _fearMediumThreshold, _fearHighThreshold,
                   _questContribution, _hostilityContribution, _fearContribution);
}

void AIQuestHostilityFearedDefaultVBO::Describe(engine::TypeBuilder<AIQuestHostilityFearedDefaultVBO>& t) {
    using S = AIQuestHostilityFearedDefaultVBO;
    t.Base<VariableBlackboardOverrider>()
        AI_ENTRY(S, _hostilityIntensity) AI_ENTRY(S, _hostilityLowThreshold) AI_ENTRY(S, _hostilityMediumThreshold)
        AI_ENTRY(S, _hostilityHighThreshold) AI_ENTRY(S, _questIntensity) AI_ENTRY(S, _questLowThreshold)
        AI_ENTRY(S, _questMediumThreshold) AI_ENTRY(S, _questHighThreshold) AI_ENTRY(S, _fearIntensity)
        AI_ENTRY(S, _fearLowThreshold) AI_ENTRY(S, _fearMediumThreshold) AI_ENTRY(S, _fearHighThreshold)
        AI_ENTRY(S, _questContribution) AI_ENTRY(S, _hostilityContribution) AI_ENTRY(S, _fearContribution);
}

void HostileOnlyBehaviourVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _isMindHostile, _isMindIdle, _hostilityIntensity, _hostilityHighThreshold,
                   _hostilityContribution);
}

void HostileOnlyBehaviourVBO::Describe(engine::TypeBuilder<HostileOnlyBehaviourVBO>& t) {
    using S = HostileOnlyBehaviourVBO;
    t.Base<VariableBlackboardOverrider>()
        AI_ENTRY(S, _isMindHostile) AI_ENTRY(S, _isMindIdle) AI_ENTRY(S, _hostilityIntensity)
        AI_ENTRY(S, _hostilityHighThreshold) AI_ENTRY(S, _hostilityContribution);
}

void HostileOnlyAIVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _hearingDetection, _seeingDetection, _hostileTargetTags, _hostileTargets,
                   _weightedMoveDirectionContribution, _weightedMoveDirection, _hasHostileNoPowerChecked,
                   _closestHostileNoPowerChecked);
}

void HostileOnlyAIVBO::Describe(engine::TypeBuilder<HostileOnlyAIVBO>& t) {
    using S = HostileOnlyAIVBO;
    t.Base<VariableBlackboardOverrider>()
        AI_ENTRY(S, _hearingDetection) AI_ENTRY(S, _seeingDetection) AI_ENTRY(S, _hostileTargetTags)
        AI_ENTRY(S, _hostileTargets) AI_ENTRY(S, _weightedMoveDirectionContribution)
        AI_ENTRY(S, _weightedMoveDirection) AI_ENTRY(S, _hasHostileNoPowerChecked)
        AI_ENTRY(S, _closestHostileNoPowerChecked);
}

void HostileQuestFearedVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _detectableTags, _orientedTargetTag, _isWeakerOrEqualOrientedTarget,
                   _isStrongerClosestOrientedTarget, _isFeared, _hostileTargetTags, _questTags, _hostileTargets,
                   _questTargets, _detectorList, _detectedMains, _strongestEnemy, _strongerClosestEnemy,
                   _closestWeakerEnemy, _weakestEnemy, _closestQuestTarget, _hasWeakerOrEqualEnemy, _hasStrongerEnemy,
                   _hasQuestTargets, _distanceToStrongestEnemy, _distanceToClosestWeakerEnemy,
                   _weightedMoveDirectionContribution, _weightedMoveDirection);
}

void HostileQuestFearedVBO::Describe(engine::TypeBuilder<HostileQuestFearedVBO>& t) {
    using S = HostileQuestFearedVBO;
    t.Base<VariableBlackboardOverrider>()
        AI_ENTRY(S, _detectableTags) AI_ENTRY(S, _orientedTargetTag) AI_ENTRY(S, _isWeakerOrEqualOrientedTarget)
        AI_ENTRY(S, _isStrongerClosestOrientedTarget) AI_ENTRY(S, _isFeared) AI_ENTRY(S, _hostileTargetTags)
        AI_ENTRY(S, _questTags) AI_ENTRY(S, _hostileTargets) AI_ENTRY(S, _questTargets) AI_ENTRY(S, _detectorList)
        AI_ENTRY(S, _detectedMains) AI_ENTRY(S, _strongestEnemy) AI_ENTRY(S, _strongerClosestEnemy)
        AI_ENTRY(S, _closestWeakerEnemy) AI_ENTRY(S, _weakestEnemy) AI_ENTRY(S, _closestQuestTarget)
        AI_ENTRY(S, _hasWeakerOrEqualEnemy) AI_ENTRY(S, _hasStrongerEnemy) AI_ENTRY(S, _hasQuestTargets)
        AI_ENTRY(S, _distanceToStrongestEnemy) AI_ENTRY(S, _distanceToClosestWeakerEnemy)
        AI_ENTRY(S, _weightedMoveDirectionContribution) AI_ENTRY(S, _weightedMoveDirection);
}

void PlayerOrientedAIVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, _isStrongestEnemyPlayer);
}

void PlayerOrientedAIVBO::Describe(engine::TypeBuilder<PlayerOrientedAIVBO>& t) {
    using S = PlayerOrientedAIVBO;
    t.Base<VariableBlackboardOverrider>() AI_ENTRY(S, _isStrongestEnemyPlayer);
}

} // namespace kestrun
