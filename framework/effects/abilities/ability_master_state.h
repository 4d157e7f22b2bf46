#pragma once
// Picks and runs one sub-state by the owner's current ability mode (a
// GenericKey), re-entering the mode's sub-state each time the running one
// finishes while continuing is allowed, and finishing itself when it is
// not. A local evaluation event switches to the then-current mode at once.
//
//   AbilityMasterState  _currentMode "abilityMode", _canContinue "keepAttacking",
//                       _stateSetup [{melee, MeleeCombo}, {ranged, BowCombo}],
//                       _evaluationLocalEvent "modeChanged"
//
// The first setup of a key holds; a mode without a setup runs nothing.

#include <vector>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class AbilityMasterState : public MonoStateComponent, public IInitializedSubState {
public:
    struct Setup {
        engine::Ref<GenericKey> Key;
        engine::Ref<MonoStateComponent> State;

        static void Describe(engine::TypeBuilder<Setup>& t) {
            t.ValueType().Field<&Setup::Key>("Key").Field<&Setup::State>("State");
            t.info().name = t.info().fullName = "AbilityMasterState.Setup";
        }
    };

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize(IScriptableObjectPool* pool) override;
    MonoStateComponent* CurrentState() const { return currentState_.get(); }
    std::vector<Setup>& StateSetup() { return stateSetup_; }

    static void Describe(engine::TypeBuilder<AbilityMasterState>& t);

protected:
    void OnFirstEnable() override;
    void OnGetVariablesFromAny() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void BuildDictionaryIfNot();
    MonoStateComponent* StateForMode();
    void EnterForMode(bool listenToFinish);
    void OnEvaluate();
    void OnCurrentFinished(IActorState* state);
    void LeaveCurrent();

    VariableField<GenericKeyCVK> currentMode_;
    VariableField<boolCVK, bool> canContinue_;
    std::vector<Setup> stateSetup_;
    engine::OrderedMap<const GenericKey*, engine::Ref<MonoStateComponent>> stateDictionary_;
    bool dictionaryBuilt_ = false;
    engine::Ref<MonoStateComponent> currentState_;
    bool evaluateOnCurrentFinish_ = false;
    engine::Ref<EventSignalContainer<>> evaluationLocalEvent_;
    bool isInitialized_ = false;
    // Sub-states that finish as they are entered re-enter inside the finish
    // notification; past this depth the master finishes instead.
    int reentryDepth_ = 0;
};

} // namespace kestrun
