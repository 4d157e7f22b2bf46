#pragma once
// Where and how a variable field finds its variable. No member has the
// value 1; the zero value is a field of the owner's own blackboard.

#include <cstdint>

#include "engine/core/containers/flag_enum.h"

namespace kestrun {

enum class VariableFieldOptions : int32_t {
    None = 0,
    // In the blackboard of a related actor or main, through the relation stack.
    FromRelation = 2,
    // In a global blackboard, or in that of an actor held in a global variable.
    Global = 4,
    // No variable: the field reads and writes its default value.
    Direct = 8,
    // Start from the actor held in the ActorCVK variable.
    ByActor = 16,
    // May stay without a variable; reading then gives the zero value silently.
    IntentionalNull = 32,
    // A key missing from the target blackboard gets its variable created there.
    CanBeAddedAtRuntime = 64,
    // Start from the main held in the MainCVK variable (on the global road: as ByActor).
    ByMain = 128,
    // May stay without a variable: no error, and the default value is used.
    CanBeNull = 256,
};

ENGINE_FLAG_ENUM(VariableFieldOptions)
// Whether every flag of flag is set in options.
constexpr bool HasOptions(VariableFieldOptions options, VariableFieldOptions flag) {
    return (options & flag) == flag && flag != VariableFieldOptions::None;
}

} // namespace kestrun
