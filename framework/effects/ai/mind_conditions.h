#pragma once
// The pluggable decisions of the mind machine: which of idle, hostile,
// feared and quest the AI should be in, from intensities and thresholds in
// its blackboard. A conditions component is told the blackboard when the
// machine starts and that it stopped after it stops.
//
//   Default:    the quest, hostility and fear intensities against low, medium and high thresholds
//   Simplistic: hostile at or above the hostility high threshold, else idle

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class AIQuestHostilityFearedConditions : public engine::Component {
public:
    virtual void OnEnter(IVariableBlackboard* blackboard) { (void)blackboard; }
    virtual void OnExit() {}
    virtual bool DecideIdle() = 0;
    virtual bool DecideHostile() = 0;
    virtual bool DecideFeared() = 0;
    virtual bool DecideQuest() = 0;

    static void Describe(engine::TypeBuilder<AIQuestHostilityFearedConditions>& t) { t.Base<engine::Component>(); }
};

class DefaultAIQuestHostilityFearedConditions : public AIQuestHostilityFearedConditions {
public:
    void OnEnter(IVariableBlackboard* blackboard) override;
    bool DecideIdle() override;
    bool DecideHostile() override;
    bool DecideFeared() override;
    bool DecideQuest() override;

    static void Describe(engine::TypeBuilder<DefaultAIQuestHostilityFearedConditions>& t);

private:
    // The intensities q, h, f and their thresholds, read once per decision.
    struct Levels {
        float q, h, f, qLow, qMed, qHigh, hLow, hMed, fLow, fMed, fHigh;
    };
    Levels Read() const;

    VarField<floatCVK> questIntensity_, questLowThreshold_, questMediumThreshold_, questHighThreshold_;
    VarField<floatCVK> hostilityIntensity_, hostilityLowThreshold_, hostilityMediumThreshold_,
        hostilityHighThreshold_;
    VarField<floatCVK> fearIntensity_, fearLowThreshold_, fearMediumThreshold_, fearHighThreshold_;
};

class SimplisticAIQuestHostilityFearedConditions : public AIQuestHostilityFearedConditions {
public:
    void OnEnter(IVariableBlackboard* blackboard) override;
    bool DecideIdle() override { return hostilityIntensity_.Value() < hostilityHighThreshold_.Value(); }
    bool DecideHostile() override { return hostilityIntensity_.Value() >= hostilityHighThreshold_.Value(); }
    bool DecideFeared() override { return false; }
    bool DecideQuest() override { return false; }

    static void Describe(engine::TypeBuilder<SimplisticAIQuestHostilityFearedConditions>& t);

private:
    VarField<floatCVK> hostilityIntensity_, hostilityHighThreshold_;
};

} // namespace kestrun
