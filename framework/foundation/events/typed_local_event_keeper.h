/*
 * Maps the number that EventKeyOf gives for an asset to a list of actions. Unregister leaves an
 * emptied entry in place, so RaiseAll still goes on to the asset afterwards. Both raises invoke a
 * copy of the list, which lets a callback destroy the keeper.
 */
#pragma once
// A keeper of one payload type whose subscriptions live in the component
// itself; SceneObjectLocalEventKeeper is the one for scene objects.

#include <cstdint>
#include <type_traits>

#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/local_event_keeper.h"
#include "framework/foundation/events/payload_signals.h"

namespace kestrun {

template <class TValue, class TEventSignal, class TContainer>
class LocalEventKeeper<TValue, TEventSignal, TContainer> : public BaseLocalEventKeeper {
    // A signal or asset made for another payload fails to compile here.
    static_assert(std::is_base_of_v<EventSignal<TValue>, TEventSignal>);
    static_assert(std::is_base_of_v<EventSignalContainer<TValue, TEventSignal>, TContainer>);

public:
    void Register(TContainer* key, Action<TValue> action) {
        if (!RequireKey(key)) return;
        // The one place where entries are made.
        eventDictionary_[EventKeyOf(key)].Subscribe(std::move(action));
    }
    void Unregister(TContainer* key, const Action<TValue>& action) {
        if (!RequireKey(key)) return;
        if (MulticastAction<TValue>* entry = eventDictionary_.Find(EventKeyOf(key))) entry->Unsubscribe(action);
    }
    void Raise(TContainer* key, const TValue& value) {
        // Passed over silently, while Register and Unregister log a missing key.
        if (key == nullptr) return;
        if (const MulticastAction<TValue>* entry = eventDictionary_.Find(EventKeyOf(key)))
            MulticastAction<TValue>(*entry).Invoke(value);
    }
    // Nothing at all without an entry; otherwise local actions, then the asset.
    void RaiseAll(TContainer* key, const TValue& value) {
        // A callback may destroy the asset, so it is held through a Ref and asked for again after
        // the local actions; key itself is not used by then.
        engine::Ref<TContainer> alive(key);
        if (!alive) return;
        const MulticastAction<TValue>* entry = eventDictionary_.Find(EventKeyOf(key));
        if (entry == nullptr) return;
        // From here on no member is touched, as the keeper may be gone.
        MulticastAction<TValue>(*entry).Invoke(value);
        if (TContainer* asset = alive.get()) asset->Raise(value);
    }

protected:
    LocalEventKeeper() = default;

private:
    bool RequireKey(TContainer* key) const {
        if (key != nullptr) return true;
        detail::LogMissingLocalEventKey(this);
        return false;
    }

    engine::OrderedMap<uint64_t, MulticastAction<TValue>> eventDictionary_;
};

class SceneObjectLocalEventKeeper
    : public LocalEventKeeper<engine::SceneObject*, SceneObjectEventSignal, SceneObjectEventSignalContainer> {
public:
    // Names BaseLocalEventKeeper directly, passing over the template instance between them, which
    // declares no Describe.
    static void Describe(engine::TypeBuilder<SceneObjectLocalEventKeeper>& t) { t.Base<BaseLocalEventKeeper>(); }
};

} // namespace kestrun
