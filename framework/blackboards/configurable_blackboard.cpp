/*
 * Initialises the blackboard at creation when _initializeAtAwake is set and GlobalAtAwake is not.
 */
#include "framework/blackboards/configurable_blackboard.h"

namespace kestrun {

void ConfigurableBlackboard::Awake() {
    CustomVariableBlackboard::Awake();
    if (!GlobalAtAwake() && _initializeAtAwake) InitializeStandard();
}

} // namespace kestrun
