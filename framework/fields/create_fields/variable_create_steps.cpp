/*
 * Logs the two errors a create field can meet while installing, an unset key and a present
 * variable of another value type, with the blackboard as context.
 */
#include "framework/fields/create_fields/variable_create_steps.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"

namespace kestrun::create_field {
namespace {

// The blackboard whose create field is at fault, when it is an engine object.
const engine::Object* ContextOf(const IVariableBlackboard& blackboard) {
    // The cast crosses from the interface to the object class, so a blackboard that is no engine
    // object gives null as the context.
    return dynamic_cast<const engine::Object*>(&blackboard);
}

} // namespace

void ReportUnsetKey(const IVariableBlackboard& blackboard, bool ignorable) {
    if (ignorable) return;
    engine::Debug::LogError("Key is null! " + blackboard.Name() + " ignoring this one!", ContextOf(blackboard));
}

void ReportForeignVariable(const IVariableBlackboard& blackboard, const IVariableKeyProvider<>& key) {
    engine::Debug::LogError("Variable " + key.VariableID() + " in " + blackboard.Name() +
                            " is not of the create field's value type",
                            ContextOf(blackboard));
}

} // namespace kestrun::create_field
