/*
 * Hands the asset-side blackboard types to the type registry; RegisterBlackboardTypes calls this
 * as one of its groups, so startup code needs no separate call.
 */
#include "framework/blackboards/code_built/asset_blackboard_types.h"

#include "engine/core/types/type_registry.h"
#include "framework/blackboards/code_built/scriptable_configurable_blackboard.h"

namespace kestrun {

void RegisterAssetBlackboardTypes() {
    using engine::RegisterType;
    RegisterType<SOVariableBlackboardOverrider>();
    RegisterType<BaseScriptableVariableBlackboard>();
    RegisterType<InheritedScriptableVariableBlackboard>();
    RegisterType<ScriptableConfigurableBlackboard>();
}

} // namespace kestrun
