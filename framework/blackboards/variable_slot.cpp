/*
 * Makes the typed view that a slot keeps for later lookups.
 */
#include "framework/blackboards/variable_slot.h"

namespace kestrun {

const void* VariableSlot::MakeHolder(const VariableValueKind& kind) {
    if (_variable == nullptr) return nullptr;
    void* typed = kind.castVariable(_variable.get());
    if (typed == nullptr) return nullptr;
    // Comes after the cast, so asking for a wrong type keeps the existing view.
    Release();
    _kind = &kind;
    _holder = kind.makeHolder(_variable, typed);
    return _holder;
}

} // namespace kestrun
