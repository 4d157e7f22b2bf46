#pragma once
// Guarded typed access on any blackboard: ask HasKey first, so that a key
// the blackboard cannot answer is no logged miss.
//
//   std::shared_ptr<IVariable<int>> coins;
//   if (VariableBlackboardExtensions::TryGet(board, *coinsKey, coins) && coins) ...
//   VariableBlackboardExtensions::TrySet(board, *titleKey, std::string("Hello"));

#include <memory>
#include <utility>

#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class VariableBlackboardExtensions {
public:
    VariableBlackboardExtensions() = delete;

    // True when the blackboard has the key (finders included), even when the
    // typed lookup then gives null (another value type).
    template <class T>
    static bool TryGet(IVariableBlackboard& blackboard, const IVariableKeyProvider<T>& key,
                       std::shared_ptr<IVariable<T>>& variable) {
        variable = nullptr;
        if (!blackboard.HasKey(key, true)) return false;
        variable = blackboard.Get(key, false);
        return true;
    }

    // Sets the value through the ordinary set when the key is there and its
    // variable is of T; otherwise nothing.
    template <class T>
    static void TrySet(IVariableBlackboard& blackboard, const IVariableKeyProvider<T>& key, T value) {
        if (!blackboard.HasKey(key, true)) return;
        if (const std::shared_ptr<IVariable<T>>& variable = blackboard.Get(key, false)) variable->SetValue(std::move(value));
    }
};

} // namespace kestrun
