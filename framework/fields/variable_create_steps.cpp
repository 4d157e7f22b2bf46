#include "framework/fields/variable_create_steps.h"

#include <string>

#include "engine/core/debug.h"

namespace kestrun::create_field {

void ReportUnsetKey(const IVariableBlackboard& blackboard, bool ignorable) {
    if (ignorable) return;
    engine::Debug::LogError("Key is null! " + blackboard.Name() + " ignoring this one!");
}

void ReportForeignVariable(const IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key) {
    engine::Debug::LogError("Variable " + key.VariableID() + " in " + blackboard.Name() +
                            " is not of the create field's value type");
}

} // namespace kestrun::create_field
