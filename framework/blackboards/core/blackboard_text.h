#pragma once
// Text forms used in the blackboards' log lines.

#include <string>

#include "framework/variables/keys/variable_key_provider.h"

namespace engine {
class Object;
}

namespace kestrun {

// A key asset's engine text form (name and type); any other key's id.
std::string KeyText(const IVariableKeyProvider<>& key);
// The key as an engine object, for a log line's context; null for others.
const engine::Object* KeyObject(const IVariableKeyProvider<>& key);

} // namespace kestrun
