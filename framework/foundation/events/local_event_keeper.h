#pragma once
// A scene component that keeps one object's local events, using the global
// event assets as keys:
//
//   keeper->Register(hitEvent, {this, &Enemy::Flinch});
//   keeper->Raise(hitEvent);      // only this keeper's actions
//   keeper->RaiseAll(hitEvent);   // this keeper's actions, then the asset
//
// RaiseAll does nothing at all when the keeper never had an entry for the
// asset. Payload events live in per-type tables (PerType, PerTypeEasy,
// PerTypeString) that never meet one another: raise with the same type
// arguments that registered.

#include <cstdint>
#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/local_event_table.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

// Base of every keeper; the typed switch records hold their keeper by it.
class BaseLocalEventKeeper : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BaseLocalEventKeeper>& t) { t.Base<engine::Component>(); }

protected:
    BaseLocalEventKeeper() = default;
};

// Maps are keyed by the asset's handle: a destroyed asset, or a new one in
// its memory, never matches an old entry.
template <class T>
uint64_t EventKeyOf(T* asset) {
    return engine::Ref<T>(asset).key();
}

namespace detail {
void LogMissingLocalEventKey(const engine::Object* keeper);
} // namespace detail

template <>
class LocalEventKeeper<> : public BaseLocalEventKeeper {
public:
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    using PerType = LocalEventTable<detail::PerTypeTag<TEventSignalContainer, TEventSignal>, uint64_t, TArg>;
    template <class TArg>
    using PerTypeEasy = LocalEventTable<detail::PerTypeEasyTag, uint64_t, TArg>;
    template <class TArg>
    using PerTypeString = LocalEventTable<detail::PerTypeStringTag, std::string, TArg>;

    // Told with the keeper as it is destroyed; the per-type tables listen.
    MulticastAction<LocalEventKeeper*> onDestroy;

    void Register(EventSignalContainer<>* key, Action<> action);
    void Unregister(EventSignalContainer<>* key, const Action<>& action);
    void Raise(EventSignalContainer<>* key);
    void RaiseAll(EventSignalContainer<>* key);
    // True while the keeper has an entry for key, also an emptied one.
    bool HasEntry(EventSignalContainer<>* key) const;

    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void Register(TEventSignalContainer* container, Action<TArg> action) {
        if (!RequireKey(container)) return;
        PerType<TEventSignalContainer, TEventSignal, TArg>::Register(this, EventKeyOf(container), std::move(action));
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void Unregister(TEventSignalContainer* container, const Action<TArg>& action) {
        if (!RequireKey(container)) return;
        PerType<TEventSignalContainer, TEventSignal, TArg>::Unregister(this, EventKeyOf(container), action);
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void Raise(TEventSignalContainer* container, const TArg& arg) {
        if (container == nullptr) return;
        PerType<TEventSignalContainer, TEventSignal, TArg>::InvokeEvent(this, EventKeyOf(container), arg);
    }
    // Raises the asset globally whether or not this keeper has an entry.
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RaiseAll(TEventSignalContainer* eventSignalContainer, const TArg& arg) {
        engine::Ref<TEventSignalContainer> alive(eventSignalContainer);
        if (!alive) return;
        PerType<TEventSignalContainer, TEventSignal, TArg>::InvokeEvent(this, EventKeyOf(eventSignalContainer), arg);
        if (TEventSignalContainer* asset = alive.get()) asset->Raise(arg);
    }

    template <class TArg>
    void RegisterEasyArg(EventSignalContainer<>* container, Action<TArg> action) {
        if (!RequireKey(container)) return;
        PerTypeEasy<TArg>::Register(this, EventKeyOf(container), std::move(action));
    }
    template <class TArg>
    void UnregisterEasyArg(EventSignalContainer<>* container, const Action<TArg>& action) {
        if (!RequireKey(container)) return;
        PerTypeEasy<TArg>::Unregister(this, EventKeyOf(container), action);
    }
    template <class TArg>
    void RaiseEasyArg(EventSignalContainer<>* container, const TArg& arg) {
        if (container == nullptr) return;
        PerTypeEasy<TArg>::InvokeEvent(this, EventKeyOf(container), arg);
    }

    template <class TArg>
    void RegisterString(const std::string& container, Action<TArg> action) {
        PerTypeString<TArg>::Register(this, container, std::move(action));
    }
    template <class TArg>
    void UnregisterString(const std::string& container, const Action<TArg>& action) {
        PerTypeString<TArg>::Unregister(this, container, action);
    }
    template <class TArg>
    void RaiseString(const std::string& container, const TArg& arg) {
        PerTypeString<TArg>::InvokeEvent(this, container, arg);
    }

    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<LocalEventKeeper>& t) { t.Base<BaseLocalEventKeeper>(); }

private:
    template <class T>
    bool RequireKey(T* key) const {
        if (engine::Ref<T>(key)) return true;
        detail::LogMissingLocalEventKey(this);
        return false;
    }

    engine::OrderedMap<uint64_t, MulticastAction<>> eventDictionary_;
};

template <class Tag, class Key, class TArg>
void LocalEventTable<Tag, Key, TArg>::Register(Keeper* keeper, const Key& key, Action<TArg> action) {
    auto& table = Dictionary();
    InnerMap* inner = table.Find(keeper);
    if (inner == nullptr) {
        table.Insert(keeper, InnerMap());
        inner = table.Find(keeper);
        keeper->onDestroy.Subscribe(&LocalEventTable::OnKeeperDestroyed);
    }
    (*inner)[key].Subscribe(std::move(action));
}

} // namespace kestrun
