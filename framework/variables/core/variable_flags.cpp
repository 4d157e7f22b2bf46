/*
 * Stores the lock flag before raising its event, so listeners already read the new state.
 */
#include "framework/variables/core/variable_flags.h"

namespace kestrun {

void VariableFlags::SetIsLocked(bool locked) {
    const bool changed = isLocked_ != locked;
    isLocked_ = locked;
    if (changed && onVariableLockChanged_.HasSubscribers()) onVariableLockChanged_.Invoke(this);
}

} // namespace kestrun
