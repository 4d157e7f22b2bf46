#pragma once
// The two entry forms of the code-configured blackboards of this layer: a
// key with a new empty variable, a key with a new variable holding a
// value. A missing key makes no entry.

#include "framework/blackboards/core/custom_variable_blackboard_interface.h"
#include "framework/blackboards/core/variable_key_handle.h"
#include "framework/blackboards/core/variable_slot.h"

namespace kestrun::ui_table {

template <class TKey>
void AddEmpty(VariableDictionary& table, const TKey* key) {
    if (key != nullptr) table.Insert(VariableKeyHandle(*key), VariableSlot(key->CreateVariable()));
}

template <class TKey, class TValue>
void AddHolding(VariableDictionary& table, const TKey* key, const TValue& value) {
    if (key == nullptr) return;
    auto variable = key->CreateVariable();
    variable->SetValue(value);
    table.Insert(VariableKeyHandle(*key), VariableSlot(variable));
}

} // namespace kestrun::ui_table
