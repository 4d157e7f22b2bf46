#pragma once
// The log lines the variable fields share.

#include <string>

namespace engine {
class Object;
}

namespace kestrun {

class BlackboardKey;
template <class T>
class CustomVariableKey;

// "This variable field wasn't setup as Global! " + the key's text form
// (nothing after the prefix without a key); requestingObject is the context.
void LogFieldNotGlobal(const engine::Object* key, const engine::Object* requestingObject = nullptr);
// The key's ID + " Variable is null, field is using default value but this
// field was not set to CanBeNull!"; the context is the field's holder, or
// the key when the field has none.
void LogFieldVariableIsNull(const CustomVariableKey<void>& key, const engine::Object* context = nullptr);
// "Dependent " + the blackboard id + " named global bb not found while
// searching " + the key's ID + ", this is a warning error." (an error).
void LogFieldGlobalBlackboardMissing(const BlackboardKey* blackboardKey, const CustomVariableKey<void>& key,
                                     const engine::Object* context = nullptr);

} // namespace kestrun
