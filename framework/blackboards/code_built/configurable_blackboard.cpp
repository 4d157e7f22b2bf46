/*
 * Runs the base Awake, then standard initialisation if requested and GlobalAtAwake is false.
 */
#include "framework/blackboards/code_built/configurable_blackboard.h"

namespace kestrun {

void ConfigurableBlackboard::Awake() {
    CustomVariableBlackboard::Awake();
    if (!GlobalAtAwake() && initializeAtAwake_) InitializeStandard();
}

} // namespace kestrun
