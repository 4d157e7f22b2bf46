#pragma once
// How keys reach the registry of global blackboards. The registry lives in
// the blackboards library, above the keys, and installs its lookup here
// when its types are registered; until then every lookup is a miss.

#include <string>

#include "framework/variables/core/variable_fwd.h"

namespace kestrun {

// The data asset that names a global blackboard (blackboards library).
class BlackboardKey;

struct GlobalBlackboards final {
    GlobalBlackboards() = delete;

    // Null when nothing is registered under key.
    using Lookup = IVariableBlackboard* (*)(const BlackboardKey* key);
    // The key's name, for the lines that report a miss.
    using Naming = std::string (*)(const BlackboardKey* key);

    static void InstallLookup(Lookup lookup, Naming naming);
    // The blackboard registered under key; null for a miss or a null key.
    static IVariableBlackboard* Find(const BlackboardKey* key);
    // "null" for a null key.
    static std::string NameOf(const BlackboardKey* key);
};

} // namespace kestrun
