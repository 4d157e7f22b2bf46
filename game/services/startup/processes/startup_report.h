#pragma once
// How the start-up processes and listeners report a bool into the start-up
// blackboard:
//
//   ReportBool(*this, Blackboard(), isInitializedCVK_.get(), true);
//
// A present variable takes the value with its ordinary set, so whoever
// listens to it (a delegator waiting for the flag) hears the change; a
// missing one is created with the value. No key: nothing is written. No
// blackboard: a warning naming the process and the key, nothing written.

#include "engine/core/objects/object.h"
#include "framework/variables/core/variable_blackboard.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

void ReportBool(const engine::Object& reporter, kestrun::IVariableBlackboard* blackboard, const kestrun::boolCVK* key,
                bool value);

} // namespace game
