/*
 * Builds a slot's typed view when a lookup asks for a kind not kept yet.
 */
#include "framework/blackboards/core/variable_slot.h"

namespace kestrun {

const void* VariableSlot::MakeHolder(const VariableValueKind& kind) {
    if (variable_ == nullptr) return nullptr;
    void* typed = kind.castVariable(variable_.get());
    if (typed == nullptr) return nullptr;
    // Comes after the cast has succeeded, so asking for a wrong type leaves the kept view intact.
    Release();
    kind_ = &kind;
    holder_ = kind.makeHolder(variable_, typed);
    return holder_;
}

} // namespace kestrun
