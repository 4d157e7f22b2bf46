#include "framework/effects/ai/mind_conditions.h"

namespace kestrun {

namespace {

// a < v < b
bool Between(float low, float value, float high) { return low < value && value < high; }

} // namespace

void DefaultAIQuestHostilityFearedConditions::OnEnter(IVariableBlackboard* blackboard) {
    AIQuestHostilityFearedConditions::OnEnter(blackboard);
    for (VarField<floatCVK>* field :
         {&_questIntensity, &_questLowThreshold, &_questMediumThreshold, &_questHighThreshold, &_hostilityIntensity,
          &_hostilityLowThreshold, &_hostilityMediumThreshold, &_hostilityHighThreshold, &_fearIntensity,
          &_fearLowThreshold, &_fearMediumThreshold, &_fearHighThreshold}) {
        field->SetOwner(this);
        field->Get(blackboard);
    }
}

DefaultAIQuestHostilityFearedConditions::Levels DefaultAIQuestHostilityFearedConditions::Read() const {
    return {_questIntensity.Value(),
            _hostilityIntensity.Value(),
            _fearIntensity.Value(),
            _questLowThreshold.Value(),
            _questMediumThreshold.Value(),
            _questHighThreshold.Value(),
            _hostilityLowThreshold.Value(),
            _hostilityMediumThreshold.Value(),
            _fearLowThreshold.Value(),
            _fearMediumThreshold.Value(),
            _fearHighThreshold.Value()};
}

bool DefaultAIQuestHostilityFearedConditions::DecideIdle() {
    const Levels l = Read();
    return l.q <= 0.0f && l.h <= 0.0f && l.f <= 0.0f;
}

bool DefaultAIQuestHostilityFearedConditions::DecideHostile() {
    const Levels l = Read();
    return (l.f < l.fLow && l.h > 0.0f && l.q <= 0.0f) || (l.f < l.fHigh && l.h > l.hMed && l.q < l.qHigh) ||
           (l.f < l.fMed && Between(l.hLow, l.h, l.hMed) && l.q < l.qHigh);
}

bool DefaultAIQuestHostilityFearedConditions::DecideFeared() {
    const Levels l = Read();
    return (l.f > l.fLow && l.h <= 0.0f && l.q < l.qMed) ||
           (Between(l.fLow, l.f, l.fMed) && l.h < l.hLow && l.q < l.qMed) ||
           (Between(l.fMed, l.f, l.fHigh) && l.h < l.hLow && l.q < l.qHigh) || l.f > l.fHigh;
}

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
        .Field<&S::_questIntensity>("_questIntensity", FieldAccess::Private)
        .Field<&S::_questLowThreshold>("_questLowThreshold", FieldAccess::Private)
        .Field<&S::_questMediumThreshold>("_questMediumThreshold", FieldAccess::Private)
        .Field<&S::_questHighThreshold>("_questHighThreshold", FieldAccess::Private)
        .Field<&S::_hostilityIntensity>("_hostilityIntensity", FieldAccess::Private)
        .Field<&S::_hostilityLowThreshold>("_hostilityLowThreshold", FieldAccess::Private)
        .Field<&S::_hostilityMediumThreshold>("_hostilityMediumThreshold", FieldAccess::Private)
        .Field<&S::_hostilityHighThreshold>("_hostilityHighThreshold", FieldAccess::Private)
        .Field<&S::_fearIntensity>("_fearIntensity", FieldAccess::Private)
        .Field<&S::_fearLowThreshold>("_fearLowThreshold", FieldAccess::Private)
        .Field<&S::_fearMediumThreshold>("_fearMediumThreshold", FieldAccess::Private)
        .Field<&S::_fearHighThreshold>("_fearHighThreshold", FieldAccess::Private);
}

void SimplisticAIQuestHostilityFearedConditions::OnEnter(IVariableBlackboard* blackboard) {
    AIQuestHostilityFearedConditions::OnEnter(blackboard);
    _hostilityIntensity.SetOwner(this);
    _hostilityHighThreshold.SetOwner(this);
    _hostilityIntensity.Get(blackboard);
    _hostilityHighThreshold.Get(blackboard);
}

void SimplisticAIQuestHostilityFearedConditions::Describe(
    engine::TypeBuilder<SimplisticAIQuestHostilityFearedConditions>& t) {
    using engine::FieldAccess;
    using S = SimplisticAIQuestHostilityFearedConditions;
    t.Base<AIQuestHostilityFearedConditions>()
        .Field<&S::_hostilityIntensity>("_hostilityIntensity", FieldAccess::Private)
        .Field<&S::_hostilityHighThreshold>("_hostilityHighThreshold", FieldAccess::Private);
}

} // namespace kestrun
