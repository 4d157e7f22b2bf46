#pragma once
// Runs one effect bundle for an applier: its own instant and lingering
// effects, then those of an effect stack found in the applier's blackboard.
//
//   EffectApplyHandler handler;                  // embedded in an applier state
//   handler.Apply({source, target, applier, positionalData});
//
// The two loops are also offered alone (EffectLoops) for the appliers that
// run their own lists: instant effects run in place on the configured
// object with the runner as their main; lingering effects are taken from
// the runner's pools and parked by their mode, never entered here.

#include <string>
#include <vector>

#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_map.h"
#include "framework/actors/states/variable_sharing_states.h"
#include "framework/effects/model/effect_model.h"
#include "framework/fields/var_field/var_field.h"

namespace kestrun {

struct EffectLoopFilters {
    bool Tags = true;
    // Condition results of the current application; none: ids are not read.
    const engine::OrderedMap<std::string, bool>* Conditions = nullptr;
    // Context of the parking errors when the applier is no component
    // (otherwise the applier's scene object).
    const engine::Object* Context = nullptr;
};

struct EffectLoops final {
    EffectLoops() = delete;

    static bool Passes(const EffectStateField& field, IMainBehaviour* target, const EffectLoopFilters& filters);
    // Writes source, target and (for positional effects) the whole data.
    static void WriteParticipants(IEffectState* effect, IMainBehaviour* source, IMainBehaviour* target,
                                  const PositionalEffectData* data);
    static void ApplyInstantEffects(IMainBehaviour* runner, IMainBehaviour* source, IMainBehaviour* target,
                                    const std::vector<EffectStateField>& effects, const PositionalEffectData* data,
                                    const EffectLoopFilters& filters);
    static void ApplyLingeringEffects(IMainBehaviour* runner, IMainBehaviour* source, IMainBehaviour* target,
                                      const std::vector<LingeringEffectSetup>& effects,
                                      const PositionalEffectData* data, const EffectLoopFilters& filters);
    // Adds instance to the list its setup names on main; false when main
    // is neither an actor nor a unit or has no such list.
    static bool Park(const LingeringEffectSetup& setup, IEffectState* instance, IMainBehaviour* main,
                     const engine::Object* context);
};

class EffectApplyHandler {
public:
    void Apply(const EffectApplyArgs& applyArgs);
    void ApplyInstantEffects(IMainBehaviour* applier, IMainBehaviour* source, IMainBehaviour* target,
                             const std::vector<EffectStateField>& effects, const PositionalEffectData& args);
    void ApplyLingeringEffects(IMainBehaviour* applier, IMainBehaviour* source, IMainBehaviour* target,
                               const std::vector<LingeringEffectSetup>& effects, const PositionalEffectData& args);
    void StartHandler(IMainBehaviour* applier) { (void)applier; }
    void EndHandler(IMainBehaviour* applier) { (void)applier; }

    std::vector<EqualizeVariablesSetup>& EqualizeVariables() { return equalizeVariables_; }
    VarField<EffectStackCVK>& EffectStackField() { return effectStack_; }
    std::vector<EffectStateField>& InstantEffects() { return instantEffects_; }
    std::vector<LingeringEffectSetup>& LingeringEffects() { return lingeringEffects_; }
    std::vector<EffectConditionField>& ConditionSetups() { return conditionSetups_; }
    const engine::OrderedMap<std::string, bool>& LatestEvaluations() const { return latestEvaluationsForSingleApply_; }
    // Context of the handler's error lines (the state that embeds it).
    void SetContext(const engine::Object* context) { context_ = context; }

    static void Describe(engine::TypeBuilder<EffectApplyHandler>& t);

private:
    void ApplyOnce(const EffectApplyArgs& applyArgs);
    void BeginConditions(IMainBehaviour* applier);
    void EndConditions();
    EffectLoopFilters Filters() const;

    std::vector<EqualizeVariablesSetup> equalizeVariables_;
    VarField<EffectStackCVK> effectStack_{VariableFieldOptions::CanBeNull};
    std::vector<EffectStateField> instantEffects_;
    std::vector<LingeringEffectSetup> lingeringEffects_;
    std::vector<EffectConditionField> conditionSetups_;
    engine::OrderedMap<std::string, EffectConditionField> conditionsForSingleApply_;
    engine::OrderedMap<std::string, bool> latestEvaluationsForSingleApply_;
    // Begun copies without an id: ended with the application, never evaluated.
    std::vector<EffectConditionField> unnamedConditions_;
    engine::InterfaceRef<IVariableBlackboard> applierBlackboard_;
    bool applierCheckedOut_ = false;
    const engine::Object* context_ = nullptr;
    // Applications inside applications (an effect that reaches this
    // handler again), bounded against content that loops.
    int depth_ = 0;
};

} // namespace kestrun
