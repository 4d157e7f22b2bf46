/*
 * Fills the type registry for a group of states in one call: three functions each register a
 * family of types, and the timer and the text display are registered directly here.
 */
#include "framework/actors/states/effect_and_sharing_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/actors/states/effect_states.h"
#include "framework/actors/states/float_variable_text_display.h"
#include "framework/actors/states/general_float_operation_effect.h"
#include "framework/actors/states/variable_sharing_states.h"
#include "framework/actors/states/variable_timer_state.h"

namespace kestrun {

void RegisterEffectAndSharingTypes() {
    RegisterEffectStateTypes();
    RegisterFloatOperationTypes();
    RegisterVariableSharingTypes();
    engine::RegisterType<VariableTimerState>();
    engine::RegisterType<FloatVariableTextDisplay>();
}

} // namespace kestrun
