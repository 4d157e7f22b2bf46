#include "framework/actors/effect_and_sharing_types.h"

#include "engine/core/type_registry.h"
#include "framework/actors/effect_states.h"
#include "framework/actors/float_variable_text_display.h"
#include "framework/actors/general_float_operation_effect.h"
#include "framework/actors/variable_sharing_states.h"
#include "framework/actors/variable_timer_state.h"

namespace kestrun {

void RegisterEffectAndSharingTypes() {
    RegisterEffectStateTypes();
    RegisterFloatOperationTypes();
    RegisterVariableSharingTypes();
    engine::RegisterType<VariableTimerState>();
    engine::RegisterType<FloatVariableTextDisplay>();
}

} // namespace kestrun
