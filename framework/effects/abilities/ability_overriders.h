#pragma once
// The presets of the ability system: the four variables each ability's
// blackboard shares with the combo runner, and the four of the owner's.
//
//   AbilityBaseVBO      _isAbilityFinished, _executingActor, _onCanQueueNextAbility, _onCanTransitionNextAbility
//   AbilityExecutorVBO  _canReceiveNextAbilityInput, _isExecutingAbility, _currentAbilityIndex, _doNextAbilityTrigger
//
// An ability event left empty by its author gets an event of that
// blackboard's own, so every pooled instance of a template raises its own
// windows and no runner hears another owner's ability.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class AbilityBaseVBO : public VariableBlackboardOverrider {
public:
    using EventField = VariableCreateField<ActorEventCVK, engine::Ref<ActorEventSignalContainer>>;
    using EventVariable = std::shared_ptr<IVariable<engine::Ref<ActorEventSignalContainer>>>;

    // What the preset put into its blackboard, by key, so a runner that uses
    // the same keys takes them without four lookups on every start.
    struct Installed {
        const IVariableBlackboard* blackboard = nullptr;
        std::shared_ptr<IVariable<bool>> isAbilityFinished;
        std::shared_ptr<IVariable<ActorCVK::ValueT>> executingActor;
        EventVariable onCanQueueNextAbility;
        EventVariable onCanTransitionNextAbility;
    };
    // The variables installed into blackboard, or null when it was another one.
    const Installed* InstalledIn(const IVariableBlackboard* blackboard) const {
        return installed_.blackboard == blackboard && blackboard != nullptr ? &installed_ : nullptr;
    }
    const boolCVK* IsAbilityFinishedKey() const { return isAbilityFinished_.Key.get(); }
    const ActorCVK* ExecutingActorKey() const { return executingActor_.Key.get(); }
    const ActorEventCVK* OnCanQueueNextAbilityKey() const { return onCanQueueNextAbility_.Key.get(); }
    const ActorEventCVK* OnCanTransitionNextAbilityKey() const { return onCanTransitionNextAbility_.Key.get(); }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    void Configure(boolCVK* isAbilityFinished, ActorCVK* executingActor, ActorEventCVK* onCanQueue,
                   ActorEventCVK* onCanTransition);

    static void Describe(engine::TypeBuilder<AbilityBaseVBO>& t);

private:
    VariableCreateField<boolCVK, bool> isAbilityFinished_;
    VariableCreateField<ActorCVK, ActorCVK::ValueT> executingActor_;
    EventField onCanQueueNextAbility_;
    EventField onCanTransitionNextAbility_;
    Installed installed_;
};

class AbilityExecutorVBO : public VariableBlackboardOverrider {
public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    using VariableBlackboardOverrider::ApplyOverrides;
    void Configure(boolCVK* canReceiveNextInput, boolCVK* isExecuting, intCVK* currentIndex, boolCVK* doNextTrigger);

    static void Describe(engine::TypeBuilder<AbilityExecutorVBO>& t);

private:
    VariableCreateField<boolCVK, bool> canReceiveNextAbilityInput_;
    VariableCreateField<boolCVK, bool> isExecutingAbility_;
    VariableCreateField<intCVK, int> currentAbilityIndex_;
    VariableCreateField<boolCVK, bool> doNextAbilityTrigger_;
};

} // namespace kestrun
