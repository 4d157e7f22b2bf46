#include "framework/actors/conditions/condition_keys.h"

#include "framework/actors/conditions/condition_evaluate_state.h"
#include "framework/actors/conditions/condition_multi.h"
#include "framework/actors/conditions/condition_variable_tests.h"
#include "framework/actors/conditions/so_mono_condition.h"
#include "framework/blackboards/core/variable_class_table.h"

namespace kestrun {

KESTRUN_CONDITION_KEYS(KESTRUN_INSTANTIATE_KEY_VALUE)
KESTRUN_CONDITION_KEYS(KESTRUN_DEFINE_KEY)

MonoCondition* SceneObjectToMonoConditionDictionary::Get(const SceneObjectRef& object) const {
    const engine::Ref<MonoCondition>* found = entries_.Find(object);
    return found == nullptr ? nullptr : found->get();
}

void SceneObjectToMonoConditionDictionary::Describe(engine::TypeBuilder<SceneObjectToMonoConditionDictionary>& t) {
    (void)t;
}

void RegisterConditionTypes() {
    using engine::RegisterType;
    RegisterType<MonoCondition>();
    RegisterType<SOCondition>();
    RegisterType<ZidazizCondition>();
    RegisterType<BoolSOCondition>();
    engine::RegisterEnum<NumberComparisonMode>({{"Greater", 0},
                                                {"GreaterOrEqual", 1},
                                                {"Smaller", 2},
                                                {"SmallerOrEqual", 3},
                                                {"Equal", 4}},
                                               "NumberComparisonMode");
    RegisterType<NumericSOCondition::Entry>();
    RegisterType<NumericSOCondition>();
    engine::RegisterEnum<ConditionCombineMode>({{"OR", 0}, {"AND", 1}}, "MultiMonoCondition.Mode");
    RegisterType<MultiMonoCondition>();
    RegisterType<SOMonoCondition>();
    RegisterType<ConditionEvaluateState>();
    RegisterType<SceneObjectToMonoConditionDictionary>();
    KESTRUN_CONDITION_KEYS(KESTRUN_REGISTER_KEY)
    VariableClassTable::Register<engine::Ref<SOCondition>>();
    VariableClassTable::Register<MonoConditionDictionaryRef>();
}

} // namespace kestrun
