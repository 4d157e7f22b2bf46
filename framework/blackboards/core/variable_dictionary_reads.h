#pragma once
// What the code-built and the dictionary blackboard cores do alike over a
// key-to-variable map, so their answers cannot drift apart.

#include <memory>
#include <vector>

#include "framework/blackboards/core/custom_variable_blackboard_interface.h"
#include "framework/variables/keys/custom_variable_key_provider.h"
#include "framework/variables/core/variable_blackboard.h"

namespace engine {
class Object;
struct TypeInfo;
} // namespace engine

namespace kestrun {

// The key as a key asset; null for pseudo keys.
const ICustomVariableKeyProvider* AsKeyAsset(const IVariableKeyProvider<>& key);

// Tells a framework variable where it is filed; other variables keep nothing.
void AssignTo(IVariable<>& variable, IVariableBlackboard* blackboard, const IVariableKeyProvider<>& key);

// A variable of the value type's class, else of the key asset's own class;
// null, logged with context, when neither is known.
std::shared_ptr<IVariable<>> MakeVariableFor(const engine::TypeInfo& valueType, const IVariableKeyProvider<>& key,
                                             const engine::Object& context);

// The map by id text, its variables and its pseudo keys, in key order.
IVariableBlackboard::StringKeyMap StringKeysOf(const VariableDictionary& dictionary);
std::vector<std::shared_ptr<IVariable<>>> VariablesOf(const VariableDictionary& dictionary);
std::vector<VariablePseudo> PseudosOf(const VariableDictionary& dictionary);

} // namespace kestrun
