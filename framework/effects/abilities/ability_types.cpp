/*
 * Registers the types of the ability area with the type registry through one public function and
 * two file-local helpers, one for the sub-behaviour and layer runners and one for the ability
 * states, presets and skill button.
 */
#include "framework/effects/abilities/ability_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/effects/abilities/ability_cycle_states.h"
#include "framework/effects/abilities/ability_execution_starter_state.h"
#include "framework/effects/abilities/ability_execution_state.h"
#include "framework/effects/abilities/ability_flag_states.h"
#include "framework/effects/abilities/ability_master_state.h"
#include "framework/effects/abilities/ability_overriders.h"
#include "framework/effects/abilities/index_selection_main_behaviour_execution_state.h"
#include "framework/effects/abilities/iteration_main_behaviour_execution_state.h"
#include "framework/effects/abilities/layer_execution_states.h"
#include "framework/effects/abilities/main_behaviour_execution_state.h"
#include "framework/effects/abilities/pluggable_options.h"
#include "framework/effects/abilities/selection_main_behaviour_execution_state.h"
#include "framework/effects/abilities/skill_button_state.h"
#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

namespace {

// A new runner has to be added here by hand, together with its include above; nothing in this
// function finds types by itself.
void RegisterSubBehaviourRunners() {
    using engine::RegisterType;
    RegisterType<MainBehaviourExecutionState>();
    RegisterType<IterationMainBehaviourExecutionState>();
    RegisterType<IndexSelectionMainBehaviourExecutionState>();
    RegisterType<SelectionMainBehaviourExecutionState>();
    // The names and numbers are written out by hand, so a change to the PluggableType enumerators
    // has to be repeated here, or names and values would no longer match.
    engine::RegisterEnum<PluggableType>({{"State", 0}, {"Main", 1}}, "PluggableType");
    RegisterType<PluggableOptions>();
    RegisterType<LayerExecutionState>();
    RegisterType<LayerMainBehaviourExecutionState>();
    RegisterType<LayerPluggableStateExecutionState>();
    RegisterType<LayerMainOrStateExecutionState>();
}

void RegisterAbilityStates() {
    using engine::RegisterType;
    RegisterType<AbilityExecutionState>();
    RegisterType<AbilityExecutionStarterState>();
    // Setup is a described type of its own, held by value in the master's _stateSetup list, so it
    // gets its own registration ahead of the master.
    RegisterType<AbilityMasterState::Setup>();
    RegisterType<AbilityMasterState>();
    RegisterType<AbilityCycleExecutionState>();
    RegisterType<AbilityCycleContinueState>();
    RegisterType<OnExitResetContinueCycleCounterState>();
    RegisterType<AbilityBranchStates>();
    RegisterType<AbilityDesireState>();
    RegisterType<CanAndShouldUseAbilityOnDesireState>();
    RegisterType<AbilityOwnerContinueAbilityOnWindowedInputState>();
    RegisterType<AbilityBaseVBO>();
    RegisterType<AbilityExecutorVBO>();
    RegisterType<SkillButtonState>();
    // The class table is given the Ref, not the state itself: a variable of this kind holds a
    // reference to a button state. The key class for it is registered next.
    VariableClassTable::Register<engine::Ref<SkillButtonState>>();
    RegisterType<SkillButtonStateCVK>();
}

} // namespace

// Both helpers are local to this source, so a type left out of them is not registered by this
// call.
void RegisterAbilityTypes() {
    RegisterSubBehaviourRunners();
    RegisterAbilityStates();
}

} // namespace kestrun
