#pragma once
// The process-wide tables behind a local keeper's payload events: one table
// per combination of type arguments, mapping each keeper to its own map from
// event key to actions. A keeper enters a table at its first Register there
// and leaves it when it is destroyed.

#include <cstdint>
#include <string>

#include "engine/core/containers/ordered_map.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

template <class... Ts>
class LocalEventKeeper;

namespace detail {
// Tables enter themselves here on first use, so that one call empties all.
void AddLocalEventTableReset(void (*reset)());
} // namespace detail

// Empties every local-event table (between tests).
void ResetLocalEventTables();

// Tag tells tables with the same key and payload apart (PerType, Easy, String).
template <class Tag, class Key, class TArg>
class LocalEventTable {
public:
    using Keeper = LocalEventKeeper<>;
    using InnerMap = engine::OrderedMap<Key, MulticastAction<TArg>>;

    static engine::OrderedMap<Keeper*, InnerMap>& Dictionary() {
        static engine::OrderedMap<Keeper*, InnerMap>* table = Create();
        return *table;
    }

    static void Register(Keeper* keeper, const Key& key, Action<TArg> action);

    static void Unregister(Keeper* keeper, const Key& key, const Action<TArg>& action) {
        InnerMap* inner = Dictionary().Find(keeper);
        if (inner == nullptr) return;
        if (MulticastAction<TArg>* entry = inner->Find(key)) entry->Unsubscribe(action);
    }

    static void InvokeEvent(Keeper* keeper, const Key& key, const TArg& arg) {
        InnerMap* inner = Dictionary().Find(keeper);
        if (inner == nullptr) return;
        // Copied so that a callback that destroys the keeper cannot free the
        // list being walked; the copy shares it without allocating.
        if (const MulticastAction<TArg>* entry = inner->Find(key)) MulticastAction<TArg>(*entry).Invoke(arg);
    }

    // True also for an entry whose last action was unsubscribed.
    static bool Exists(Keeper* keeper, const Key& key) {
        const InnerMap* inner = Dictionary().Find(keeper);
        return inner != nullptr && inner->Contains(key);
    }

    static void OnKeeperDestroyed(Keeper* keeper) {
        if (InnerMap* inner = Dictionary().Find(keeper)) {
            inner->Clear();
            Dictionary().Erase(keeper);
        }
    }

private:
    static engine::OrderedMap<Keeper*, InnerMap>* Create() {
        detail::AddLocalEventTableReset([] { Dictionary().Clear(); });
        return new engine::OrderedMap<Keeper*, InnerMap>();
    }
};

namespace detail {
template <class TEventSignalContainer, class TEventSignal>
struct PerTypeTag {};
struct PerTypeEasyTag {};
struct PerTypeStringTag {};
} // namespace detail

} // namespace kestrun
