#pragma once
// What the framework's own blackboards answer beyond IVariableBlackboard:
// the live dictionary and the steps of their standard initialisation.

#include <memory>
#include <string>

#include "engine/core/containers/ordered_map.h"
#include "framework/blackboards/core/variable_key_handle.h"
#include "framework/blackboards/core/variable_slot.h"
#include "framework/variables/core/variable_blackboard.h"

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

// GetBoxed(id) of the framework's blackboards: the id text looked up among
// blackboard's own variables (StringKeyDictionary), null when no own key
// carries it.
inline std::shared_ptr<IVariable<>> OwnVariableById(IVariableBlackboard& blackboard, const std::string& id) {
    IVariableBlackboard::StringKeyMap variables = blackboard.StringKeyDictionary();
    const std::shared_ptr<IVariable<>>* found = variables.Find(id);
    return found == nullptr ? nullptr : *found;
}

} // namespace kestrun
