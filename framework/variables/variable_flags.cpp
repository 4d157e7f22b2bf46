/*
 * Stores a variable's lock flag, then announces a real change, so handlers read the new state.
 */
#include "framework/variables/variable_flags.h"

namespace kestrun {

void VariableFlags::SetIsLocked(bool locked) {
    const bool changed = _isLocked != locked;
    _isLocked = locked;
    if (changed && _onVariableLockChanged.HasSubscribers()) _onVariableLockChanged.Invoke(this);
}

} // namespace kestrun
