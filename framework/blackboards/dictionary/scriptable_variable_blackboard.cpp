/*
 * Applies the asset blackboard's override sources through the shared core, at most once per
 * applied flag, and describes its single own field on top of the dictionary base's.
 */
#include "framework/blackboards/dictionary/scriptable_variable_blackboard.h"

namespace kestrun {

void ScriptableVariableBlackboard::ApplyOverrideBlackboards() {
    // Passing false turns off the line per source.
    Core().ApplyOverridesOnce(isOverridesApplied_, [this] { Core().ApplySources(overrideVariableBlackboards_, false); });
}

void ScriptableVariableBlackboard::Describe(engine::TypeBuilder<ScriptableVariableBlackboard>& t) {
    t.Base<DictionaryBlackboard<BaseScriptableVariableBlackboard>>().Field<
        &ScriptableVariableBlackboard::EditorShowCreationTree>("EditorShowCreationTree");
}

} // namespace kestrun
