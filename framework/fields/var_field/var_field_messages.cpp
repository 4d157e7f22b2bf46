#include "framework/fields/var_field/var_field_messages.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace kestrun {

void LogFieldNotGlobal(const engine::Object* key, const engine::Object* requestingObject) {
    engine::Debug::LogError("This variable field wasn't setup as Global! " + (key == nullptr ? "" : key->ToString()),
                            requestingObject);
}

void LogFieldVariableIsNull(const CustomVariableKey<void>& key, const engine::Object* context) {
    engine::Debug::LogError(key.ID() +
                                " Variable is null, field is using default value but this field was not set to "
                                "CanBeNull!",
                            context != nullptr ? context : &key);
}

void LogFieldGlobalBlackboardMissing(const BlackboardKey* blackboardKey, const CustomVariableKey<void>& key,
                                     const engine::Object* context) {
    const std::string id = blackboardKey == nullptr ? std::string() : blackboardKey->BlackboardID();
    engine::Debug::LogError("Dependent " + id + " named global bb not found while searching " + key.ID() +
                                ", this is a warning error.",
                            context != nullptr ? context : &key);
}

} // namespace kestrun
