#pragma once
// The two steps the animation states take with key fields of their own:
// the key's variable in a blackboard (null without a key or a blackboard;
// the blackboard logs a miss), and a variable's value (the type's zero
// value without one).

#include <memory>

#include "engine/core/objects/object.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

template <class Key>
auto LookupVariable(const engine::Ref<Key>& key, IVariableBlackboard* blackboard) -> decltype(key->Get(blackboard)) {
    return key && blackboard != nullptr ? key->Get(blackboard) : nullptr;
}

template <class T>
T ValueOf(const std::shared_ptr<IVariable<T>>& variable) {
    return variable ? variable->Value() : T{};
}

} // namespace kestrun
