/*
 * Enters the asset blackboards and their overrider in the engine's type registry, the base class
 * ahead of the class built on it.
 */
#include "framework/blackboards/asset_blackboard_types.h"

#include "engine/core/type_registry.h"
#include "framework/blackboards/scriptable_configurable_blackboard.h"

namespace kestrun {

void RegisterAssetBlackboardTypes() {
    using engine::RegisterType;
    RegisterType<SOVariableBlackboardOverrider>();
    RegisterType<BaseScriptableVariableBlackboard>();
    RegisterType<InheritedScriptableVariableBlackboard>();
    RegisterType<ScriptableConfigurableBlackboard>();
}

} // namespace kestrun
