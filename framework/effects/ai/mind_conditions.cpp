/*
 * Answers, from blackboard intensities and thresholds, whether the AI should be idle, hostile,
 * feared or on a quest. OnEnter has to resolve the fields before a decision is asked for; each
 * decision then reads current values, so changes on the blackboard count at once. In the default
 * variant the four answers are worked out independently, so several of them, or none, can be true
 * for the same values.
 */
#include "framework/effects/ai/mind_conditions.h"

namespace kestrun {

namespace {

// a < v < b
bool Between(float low, float value, float high) { return low < value && value < high; }

} // namespace

void DefaultAIQuestHostilityFearedConditions::OnEnter(IVariableBlackboard* blackboard) {
    AIQuestHostilityFearedConditions::OnEnter(blackboard);
    for (VarField<floatCVK>* field :
         {&questIntensity_, &questLowThreshold_, &questMediumThreshold_, &questHighThreshold_, &hostilityIntensity_,
          &hostilityLowThreshold_, &hostilityMediumThreshold_, &hostilityHighThreshold_, &fearIntensity_,
          &fearLowThreshold_, &fearMediumThreshold_, &fearHighThreshold_}) {
        // The owner is set before the lookup on each field, and a field added to the class must
        // join this list to be resolved.
        field->SetOwner(this);
        field->Get(blackboard);
    }
}

// The values are matched to Levels by position, and all are floats, so a changed order in either
// place would compile and silently swap thresholds.
DefaultAIQuestHostilityFearedConditions::Levels DefaultAIQuestHostilityFearedConditions::Read() const {
    return {questIntensity_.Value(),
            hostilityIntensity_.Value(),
            fearIntensity_.Value(),
            questLowThreshold_.Value(),
            questMediumThreshold_.Value(),
            questHighThreshold_.Value(),
            hostilityLowThreshold_.Value(),
            hostilityMediumThreshold_.Value(),
            fearLowThreshold_.Value(),
            fearMediumThreshold_.Value(),
            fearHighThreshold_.Value()};
}

// One intensity above 0 is enough to rule out idle, even if it is below its low threshold.
bool DefaultAIQuestHostilityFearedConditions::DecideIdle() {
    const Levels l = Read();
    return l.q <= 0.0f && l.h <= 0.0f && l.f <= 0.0f;
}

// Comparisons are strict, so a value equal to its threshold is on neither side. With thresholds
// 0.25, 0.5 and 0.75 throughout, hostility 0.6, fear 0.6 and quest 0.5 pass the second clause.
bool DefaultAIQuestHostilityFearedConditions::DecideHostile() {
    const Levels l = Read();
    return (l.f < l.fLow && l.h > 0.0f && l.q <= 0.0f) || (l.f < l.fHigh && l.h > l.hMed && l.q < l.qHigh) ||
           (l.f < l.fMed && Between(l.hLow, l.h, l.hMed) && l.q < l.qHigh);
}

// Fear above its high threshold decides alone. Below that, hostility must be under its low
// threshold and the quest limit loosens from medium to high as fear passes its medium threshold.
bool DefaultAIQuestHostilityFearedConditions::DecideFeared() {
    const Levels l = Read();
    return (l.f > l.fLow && l.h <= 0.0f && l.q < l.qMed) ||
           (Between(l.fLow, l.f, l.fMed) && l.h < l.hLow && l.q < l.qMed) ||
           (Between(l.fMed, l.f, l.fHigh) && l.h < l.hLow && l.q < l.qHigh) || l.f > l.fHigh;
}

// With thresholds in rising order, each clause needs fear below its high threshold. Using 0.25,
// 0.5 and 0.75 again, quest 0.3, hostility 0.1 and fear 0.3 pass the second clause, while
// DecideFeared is true as well.
bool DefaultAIQuestHostilityFearedConditions::DecideQuest() {
    const Levels l = Read();
    return (l.f < l.fHigh && l.q > l.qHigh) || (l.f < l.fHigh && l.h < l.hLow && Between(l.qLow, l.q, l.qMed)) ||
           (Between(l.fMed, l.f, l.fHigh) && l.h < l.hLow && Between(l.qMed, l.q, l.qHigh)) ||
           (l.f < l.fLow && l.h < l.hLow && Between(l.qLow, l.q, l.qMed));
}

void DefaultAIQuestHostilityFearedConditions::Describe(
    engine::TypeBuilder<DefaultAIQuestHostilityFearedConditions>& t) {
    using engine::FieldAccess;
    using S = DefaultAIQuestHostilityFearedConditions;
    t.Base<AIQuestHostilityFearedConditions>()
        .Field<&S::questIntensity_>("_questIntensity", FieldAccess::Private)
        .Field<&S::questLowThreshold_>("_questLowThreshold", FieldAccess::Private)
        .Field<&S::questMediumThreshold_>("_questMediumThreshold", FieldAccess::Private)
        .Field<&S::questHighThreshold_>("_questHighThreshold", FieldAccess::Private)
        .Field<&S::hostilityIntensity_>("_hostilityIntensity", FieldAccess::Private)
        .Field<&S::hostilityLowThreshold_>("_hostilityLowThreshold", FieldAccess::Private)
        .Field<&S::hostilityMediumThreshold_>("_hostilityMediumThreshold", FieldAccess::Private)
        .Field<&S::hostilityHighThreshold_>("_hostilityHighThreshold", FieldAccess::Private)
        .Field<&S::fearIntensity_>("_fearIntensity", FieldAccess::Private)
        .Field<&S::fearLowThreshold_>("_fearLowThreshold", FieldAccess::Private)
        .Field<&S::fearMediumThreshold_>("_fearMediumThreshold", FieldAccess::Private)
        .Field<&S::fearHighThreshold_>("_fearHighThreshold", FieldAccess::Private);
}

// Only the hostility pair is resolved, as the decisions of this variant read nothing else; its
// idle and hostile tests are exact opposites for ordinary numbers.
void SimplisticAIQuestHostilityFearedConditions::OnEnter(IVariableBlackboard* blackboard) {
    AIQuestHostilityFearedConditions::OnEnter(blackboard);
    hostilityIntensity_.SetOwner(this);
    hostilityHighThreshold_.SetOwner(this);
    hostilityIntensity_.Get(blackboard);
    hostilityHighThreshold_.Get(blackboard);
}

void SimplisticAIQuestHostilityFearedConditions::Describe(
    engine::TypeBuilder<SimplisticAIQuestHostilityFearedConditions>& t) {
    using engine::FieldAccess;
    using S = SimplisticAIQuestHostilityFearedConditions;
    t.Base<AIQuestHostilityFearedConditions>()
        .Field<&S::hostilityIntensity_>("_hostilityIntensity", FieldAccess::Private)
        .Field<&S::hostilityHighThreshold_>("_hostilityHighThreshold", FieldAccess::Private);
}

} // namespace kestrun
