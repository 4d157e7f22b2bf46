/*
 * Registers the float operator types in one call, which RegisterFieldTypes makes last.
 */
#include "framework/fields/operators/float_operator_keys.h"

#include "framework/blackboards/core/variable_class_table.h"
#include "framework/fields/operators/string_variable_filter_aeee.h"

namespace kestrun {

void RegisterVariableOperatorTypes() {
    engine::RegisterType<FloatOperationEffect>();
    engine::RegisterType<FloatVariableOperatorComponent>();
    // Expands to one registration for each entry of the key list, so a new entry there needs no
    // edit here.
    KESTRUN_FLOAT_OPERATOR_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<engine::Ref<FloatVariableOperatorComponent>>();
    engine::RegisterType<FloatVariableOperatorVBO>();
    engine::RegisterType<ActorEnterExitEvaluator>();
    engine::RegisterType<StringVariableFilterAEEE>();
}

} // namespace kestrun
