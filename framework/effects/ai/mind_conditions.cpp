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

bool DefaultAIQuestHostilityFearedConditions::DecideIdle() {
    return _questIntensity.Value() <= 0.0f && _hostilityIntensity.Value() <= 0.0f && _fearIntensity.Value() <= 0.0f;
}

bool DefaultAIQuestHostilityFearedConditions::DecideHostile() {
    const float q = _questIntensity.Value(), h = _hostilityIntensity.Value(), f = _fearIntensity.Value();
    const float qHigh = _questHighThreshold.Value();
    const float hLow = _hostilityLowThreshold.Value(), hMed = _hostilityMediumThreshold.Value();
    const float fLow = _fearLowThreshold.Value(), fMed = _fearMediumThreshold.Value(), fHigh = _fearHighThreshold.Value();
    return (f < fLow && h > 0.0f && q <= 0.0f) || (f < fHigh && h > hMed && q < qHigh) ||
           (f < fMed && Between(hLow, h, hMed) && q < qHigh);
}

bool DefaultAIQuestHostilityFearedConditions::DecideFeared() {
    const float q = _questIntensity.Value(), h = _hostilityIntensity.Value(), f = _fearIntensity.Value();
    const float qMed = _questMediumThreshold.Value(), qHigh = _questHighThreshold.Value();
    const float hLow = _hostilityLowThreshold.Value();
    const float fLow = _fearLowThreshold.Value(), fMed = _fearMediumThreshold.Value(), fHigh = _fearHighThreshold.Value();
    return (f > fLow && h <= 0.0f && q < qMed) || (Between(fLow, f, fMed) && h < hLow && q < qMed) ||
           (Between(fMed, f, fHigh) && h < hLow && q < qHigh) || f > fHigh;
}

bool DefaultAIQuestHostilityFearedConditions::DecideQuest() {
    const float q = _questIntensity.Value(), h = _hostilityIntensity.Value(), f = _fearIntensity.Value();
    const float qLow = _questLowThreshold.Value(), qMed = _questMediumThreshold.Value(), qHigh = _questHighThreshold.Value();
    const float hLow = _hostilityLowThreshold.Value();
    const float fLow = _fearLowThreshold.Value(), fMed = _fearMediumThreshold.Value(), fHigh = _fearHighThreshold.Value();
    return (f < fHigh && q > qHigh) || (f < fHigh && h < hLow && Between(qLow, q, qMed)) ||
           (Between(fMed, f, fHigh) && h < hLow && Between(qMed, q, qHigh)) ||
           (f < fLow && h < hLow && Between(qLow, q, qMed));
}

void DefaultAIQuestHostilityFearedConditions::Describe(engine::TypeBuilder<DefaultAIQuestHostilityFearedConditions>& t) {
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
