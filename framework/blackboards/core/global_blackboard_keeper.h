#pragma once
// The registry of global blackboards, by key asset (identity) and by the
// key's id text. A miss answers null without a message; a blackboard that
// was destroyed without unregistering reads as a miss too.
//
//   GlobalBlackboardKeeper::Add(gameKey, &gameBlackboard);
//   auto coins = GlobalBlackboardKeeper::GetVariable(gameKey, coinsKey);   // null when not registered
//
// Registering under a key or id already in use replaces the first
// blackboard silently (after the log line). Main thread only; the events
// are raised after both maps changed.

#include <memory>
#include <string>

#include "engine/core/containers/ordered_map.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/blackboard_reference.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class GlobalBlackboardKeeper {
public:
    GlobalBlackboardKeeper() = delete;

    using KeyEvent = MulticastAction<const BlackboardKey*>;
    using BlackboardMap = engine::OrderedMap<const BlackboardKey*, BlackboardReference>;

    // The live key map itself.
    static const BlackboardMap& AllBlackboards();

    static void Add(const BlackboardKey* key, IVariableBlackboard* blackboard);
    // Removes the key's entry and the entry under its id, whatever that one
    // points to; raises onBlackboardRemoved even when nothing was there.
    static void Remove(const BlackboardKey* key);
    // Removes only the entries (by key, by id) that still point to
    // blackboard, so a blackboard that was replaced never removes its
    // replacement. Logs and raises only when an entry went.
    static void RemoveIfRegistered(const BlackboardKey* key, const IVariableBlackboard* blackboard);

    static bool Contains(const BlackboardKey* key);
    static bool Contains(const std::string& id);
    static IVariableBlackboard* Get(const BlackboardKey* key);
    static IVariableBlackboard* Get(const std::string& id);

    // The registered blackboard's full typed lookup; null when none is.
    template <class T>
    static std::shared_ptr<IVariable<T>> GetVariable(const BlackboardKey* key,
                                                     const IVariableKeyProvider<T>& variableKey) {
        IVariableBlackboard* blackboard = Get(key);
        return blackboard == nullptr ? nullptr : blackboard->Get(variableKey, false);
    }
    template <class T>
    static std::shared_ptr<IVariable<T>> GetVariable(const std::string& id,
                                                     const IVariableKeyProvider<T>& variableKey) {
        IVariableBlackboard* blackboard = Get(id);
        return blackboard == nullptr ? nullptr : blackboard->Get(variableKey, false);
    }
    static std::shared_ptr<IVariable<>> GetVariableBoxed(const BlackboardKey* key,
                                                         const IVariableKeyProvider<>& variableKey);
    static std::shared_ptr<IVariable<>> GetVariableBoxed(const std::string& id,
                                                         const IVariableKeyProvider<>& variableKey);

    static KeyEvent& onBlackboardAdded();
    static KeyEvent& onBlackboardRemoved();

    // Empties both maps and drops the listeners (tests, between cases).
    static void Reset();
};

} // namespace kestrun
