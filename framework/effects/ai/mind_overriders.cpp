/*
 * Turns authored presets into blackboard variables: ApplyOverrides of a preset hands its create
 * fields to InstallEntries in a fixed order, and Describe binds the same fields to their content
 * names. The presets keep no other state and do not call one another. A new entry has to be added
 * in three places: the member in the header, the install list and the Describe chain. Left out of
 * the install list, it could be authored but would not be installed by its preset.
 */
#include "framework/effects/ai/mind_overriders.h"

#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/effects/ai/install_steps.h"

// An authored entry of a preset, under its member's name.
// The content name is the member's with a leading underscore: "_name" for name_.
#define AI_ENTRY(S, name) .Field<&S::name##_>("_" #name, engine::FieldAccess::Private)

namespace kestrun {

// The argument order is the install order: hostility, quest and fear, each as intensity, low,
// medium, high, and then the three contributions, where quest comes ahead of hostility.
void AIQuestHostilityFearedDefaultVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, hostilityIntensity_, hostilityLowThreshold_, hostilityMediumThreshold_,
                   hostilityHighThreshold_, questIntensity_, questLowThreshold_, questMediumThreshold_,
                   questHighThreshold_, fearIntensity_, fearLowThreshold_, fearMediumThreshold_, fearHighThreshold_,
                   questContribution_, hostilityContribution_, fearContribution_);
}

void AIQuestHostilityFearedDefaultVBO::Describe(engine::TypeBuilder<AIQuestHostilityFearedDefaultVBO>& t) {
    using S = AIQuestHostilityFearedDefaultVBO;
    // AI_ENTRY(S, questIntensity) becomes .Field<&S::questIntensity_>("_questIntensity",
    // engine::FieldAccess::Private). The argument is therefore written without any underscore, and
    // renaming a member also renames its content name, which cuts the link to values already
    // authored under the old one.
    t.Base<VariableBlackboardOverrider>()
        AI_ENTRY(S, hostilityIntensity) AI_ENTRY(S, hostilityLowThreshold) AI_ENTRY(S, hostilityMediumThreshold)
        AI_ENTRY(S, hostilityHighThreshold) AI_ENTRY(S, questIntensity) AI_ENTRY(S, questLowThreshold)
        AI_ENTRY(S, questMediumThreshold) AI_ENTRY(S, questHighThreshold) AI_ENTRY(S, fearIntensity)
        AI_ENTRY(S, fearLowThreshold) AI_ENTRY(S, fearMediumThreshold) AI_ENTRY(S, fearHighThreshold)
        AI_ENTRY(S, questContribution) AI_ENTRY(S, hostilityContribution) AI_ENTRY(S, fearContribution);
}

// The three hostility entries share their member names with the default preset, but they are
// separate create fields: a value authored there does not reach this preset.
void HostileOnlyBehaviourVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, isMindHostile_, isMindIdle_, hostilityIntensity_, hostilityHighThreshold_,
                   hostilityContribution_);
}

void HostileOnlyBehaviourVBO::Describe(engine::TypeBuilder<HostileOnlyBehaviourVBO>& t) {
    using S = HostileOnlyBehaviourVBO;
    // The macro starts with a dot, so the entries chain onto Base without commas and only the last
    // one takes a semicolon.
    t.Base<VariableBlackboardOverrider>()
        AI_ENTRY(S, isMindHostile) AI_ENTRY(S, isMindIdle) AI_ENTRY(S, hostilityIntensity)
        AI_ENTRY(S, hostilityHighThreshold) AI_ENTRY(S, hostilityContribution);
}

// The contribution is installed ahead of the weighted move direction itself, as in
// HostileQuestFearedVBO.
void HostileOnlyAIVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, hearingDetection_, seeingDetection_, hostileTargetTags_, hostileTargets_,
                   weightedMoveDirectionContribution_, weightedMoveDirection_, hasHostileNoPowerChecked_,
                   closestHostileNoPowerChecked_);
}

void HostileOnlyAIVBO::Describe(engine::TypeBuilder<HostileOnlyAIVBO>& t) {
    using S = HostileOnlyAIVBO;
    t.Base<VariableBlackboardOverrider>()
        AI_ENTRY(S, hearingDetection) AI_ENTRY(S, seeingDetection) AI_ENTRY(S, hostileTargetTags)
        AI_ENTRY(S, hostileTargets) AI_ENTRY(S, weightedMoveDirectionContribution)
        AI_ENTRY(S, weightedMoveDirection) AI_ENTRY(S, hasHostileNoPowerChecked)
        AI_ENTRY(S, closestHostileNoPowerChecked);
}

// Holds its own hostile tags, hostile targets and move direction pair under the same member names
// as HostileOnlyAIVBO, so a change to one of those entries usually has to be looked at in both
// classes.
void HostileQuestFearedVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, detectableTags_, orientedTargetTag_, isWeakerOrEqualOrientedTarget_,
                   isStrongerClosestOrientedTarget_, isFeared_, hostileTargetTags_, questTags_, hostileTargets_,
                   questTargets_, detectorList_, detectedMains_, strongestEnemy_, strongerClosestEnemy_,
                   closestWeakerEnemy_, weakestEnemy_, closestQuestTarget_, hasWeakerOrEqualEnemy_, hasStrongerEnemy_,
                   hasQuestTargets_, distanceToStrongestEnemy_, distanceToClosestWeakerEnemy_,
                   weightedMoveDirectionContribution_, weightedMoveDirection_);
}

void HostileQuestFearedVBO::Describe(engine::TypeBuilder<HostileQuestFearedVBO>& t) {
    using S = HostileQuestFearedVBO;
    // Listed in the same order as the install call above, which makes a missing entry easy to spot
    // when the two lists are compared.
    t.Base<VariableBlackboardOverrider>()
        AI_ENTRY(S, detectableTags) AI_ENTRY(S, orientedTargetTag) AI_ENTRY(S, isWeakerOrEqualOrientedTarget)
        AI_ENTRY(S, isStrongerClosestOrientedTarget) AI_ENTRY(S, isFeared) AI_ENTRY(S, hostileTargetTags)
        AI_ENTRY(S, questTags) AI_ENTRY(S, hostileTargets) AI_ENTRY(S, questTargets) AI_ENTRY(S, detectorList)
        AI_ENTRY(S, detectedMains) AI_ENTRY(S, strongestEnemy) AI_ENTRY(S, strongerClosestEnemy)
        AI_ENTRY(S, closestWeakerEnemy) AI_ENTRY(S, weakestEnemy) AI_ENTRY(S, closestQuestTarget)
        AI_ENTRY(S, hasWeakerOrEqualEnemy) AI_ENTRY(S, hasStrongerEnemy) AI_ENTRY(S, hasQuestTargets)
        AI_ENTRY(S, distanceToStrongestEnemy) AI_ENTRY(S, distanceToClosestWeakerEnemy)
        AI_ENTRY(S, weightedMoveDirectionContribution) AI_ENTRY(S, weightedMoveDirection);
}

// A single entry goes through the same InstallEntries path as the long lists.
void PlayerOrientedAIVBO::ApplyOverrides(BaseVariableBlackboard& blackboard) {
    InstallEntries(blackboard, isStrongestEnemyPlayer_);
}

void PlayerOrientedAIVBO::Describe(engine::TypeBuilder<PlayerOrientedAIVBO>& t) {
    using S = PlayerOrientedAIVBO;
    t.Base<VariableBlackboardOverrider>() AI_ENTRY(S, isStrongestEnemyPlayer);
}

} // namespace kestrun
