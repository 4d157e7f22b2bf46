#pragma once
// The options a create field installs its variable with: a flag set held in
// a 32-bit signed integer. 0 means no option; 1 is unused.

#include <cstdint>

#include "engine/core/containers/flag_enum.h"

namespace kestrun {

enum class VariableCreateOptions : int32_t {
    // The variable comes from a global blackboard: marked for import.
    Global = 2,
    // The value is produced at run time: no initial value.
    Runtime = 4,
    // An unset key is skipped without an error.
    Ignorable = 8,
    // Copied into the new variable's AllMustBeDelegated.
    AllMustBeDelegated = 16,
    // A present key takes the initial value instead of being left alone.
    CanOverrideWhenExists = 32,
    // Authoring check only: the value colour marks a missing initial value.
    MustHaveInitialValue = 64,
};

ENGINE_FLAG_ENUM(VariableCreateOptions)
constexpr bool HasCreateOption(VariableCreateOptions options, VariableCreateOptions flag) {
    return HasAnyFlag(options, flag);
}

// options with flag set or cleared, every other flag kept.
constexpr VariableCreateOptions WithCreateOption(VariableCreateOptions options, VariableCreateOptions flag, bool on) {
    const int32_t bits = static_cast<int32_t>(options);
    const int32_t mask = static_cast<int32_t>(flag);
    return static_cast<VariableCreateOptions>(on ? bits | mask : bits & ~mask);
}

} // namespace kestrun
