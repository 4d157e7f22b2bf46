#pragma once
// A variable of a registered global blackboard, or null (logged by the
// caller) when the blackboard or the key is missing.
//
//   auto flag = FindGlobalVariable(boardKey, rvAvailableKey);
//   if (flag) flag->Value();

#include <memory>

#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"

namespace game {

template <class T, class Key>
std::shared_ptr<kestrun::IVariable<T>> FindGlobalVariable(const kestrun::BlackboardKey* board, const Key* key) {
    if (board == nullptr || key == nullptr) return nullptr;
    return kestrun::GlobalBlackboardKeeper::GetVariable<T>(board, *key);
}

} // namespace game
