/*
 * Runs an asset's decoration between its two hooks and describes its authored lists. The core
 * calls ApplyOverrideWrites with the map built and the in-progress mark set, so code called from
 * here may ask this asset for variables.
 */
#include "framework/blackboards/code_built/inherited_scriptable_variable_blackboard.h"

namespace kestrun {

void InheritedScriptableVariableBlackboard::ApplyOverrideWrites() {
    OnBeforeApplyDecorationOverrides();
    // A copy: an overrider may change the list while it writes.
    const std::vector<engine::Ref<SOVariableBlackboardOverrider>> overrides = decorationOverrides_;
    // Empty entries are skipped; when two overriders set one key to 3 and then 7, 7 stays.
    for (const engine::Ref<SOVariableBlackboardOverrider>& overrider : overrides)
        if (SOVariableBlackboardOverrider* live = overrider.get()) live->ApplyOverrides(*this);
    OnAfterApplyDecorationOverrides();
}

void InheritedScriptableVariableBlackboard::Describe(engine::TypeBuilder<InheritedScriptableVariableBlackboard>& t) {
    using engine::FieldAccess;
    t.Base<BaseScriptableVariableBlackboard>()
        .Field<&InheritedScriptableVariableBlackboard::decorationOverrides_>("_decorationOverrides",
                                                                            FieldAccess::Private)
        .Field<&InheritedScriptableVariableBlackboard::variableFinders_>("_variableFinders", FieldAccess::Private);
}

} // namespace kestrun
