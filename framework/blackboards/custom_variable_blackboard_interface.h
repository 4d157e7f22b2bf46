#pragma once
// What the framework's own blackboards answer beyond IVariableBlackboard:
// the live dictionary and the steps of their standard initialisation.

#include "engine/core/ordered_map.h"
#include "framework/blackboards/variable_key_handle.h"
#include "framework/blackboards/variable_slot.h"

namespace kestrun {

using VariableDictionary = engine::OrderedMap<VariableKeyHandle, VariableSlot>;

class ICustomVariableBlackboard {
public:
    virtual ~ICustomVariableBlackboard() = default;

    // The live key -> variable map itself.
    virtual VariableDictionary& Dictionary() = 0;
    virtual void ApplyOverrideBlackboards() = 0;
    virtual void CreateInitialDictionary() = 0;
    virtual void InitializeStandard() = 0;
};

} // namespace kestrun
