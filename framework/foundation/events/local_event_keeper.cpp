/*
 * Keeps a component's plain local events in a map from asset handle to action list, and holds the
 * reset functions of the payload tables. Registering creates an entry, whereas unregistering and
 * raising only look one up.
 */
#include "framework/foundation/events/local_event_keeper.h"

#include <vector>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

namespace detail {

namespace {
// A function-local static is built on first use, so a table may add its reset during static
// initialisation, whatever the order of the source files.
std::vector<void (*)()>& TableResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
} // namespace

void AddLocalEventTableReset(void (*reset)()) { TableResets().push_back(reset); }

void LogMissingLocalEventKey(const engine::Object* keeper) {
    engine::Debug::LogError("A local event needs an event asset as its key; the registration was ignored.", keeper);
}

} // namespace detail

void ResetLocalEventTables() {
    for (void (*reset)() : detail::TableResets()) reset();
}

void LocalEventKeeper<>::Register(EventSignalContainer<>* key, Action<> action) {
    if (!RequireKey(key)) return;
    // The first registration for a key creates its list here.
    eventDictionary_[EventKeyOf(key)].Subscribe(std::move(action));
}

void LocalEventKeeper<>::Unregister(EventSignalContainer<>* key, const Action<>& action) {
    if (!RequireKey(key)) return;
    // The entry stays when its last action leaves, so RaiseAll still reaches the asset.
    if (MulticastAction<>* entry = eventDictionary_.Find(EventKeyOf(key))) entry->Unsubscribe(action);
}

bool LocalEventKeeper<>::HasEntry(EventSignalContainer<>* key) const {
    return engine::Ref<EventSignalContainer<>>(key) && eventDictionary_.Contains(EventKeyOf(key));
}

void LocalEventKeeper<>::Raise(EventSignalContainer<>* key) {
    if (!engine::Ref<EventSignalContainer<>>(key)) return;
    // A copy shares the list: an action may change or destroy this keeper.
    if (const MulticastAction<>* entry = eventDictionary_.Find(EventKeyOf(key))) MulticastAction<>(*entry).Invoke();
}

void LocalEventKeeper<>::RaiseAll(EventSignalContainer<>* key) {
    engine::Ref<EventSignalContainer<>> alive(key);
    if (!alive) return;
    const MulticastAction<>* entry = eventDictionary_.Find(EventKeyOf(key));
    if (entry == nullptr) return;
    MulticastAction<>(*entry).Invoke();
    // Asked again because an action may have destroyed the asset meanwhile.
    if (EventSignalContainer<>* asset = alive.get()) asset->Raise();
}

void LocalEventKeeper<>::OnDestroy(bool) {
    onDestroy.Invoke(this);
    // Emptied after the call, so a second OnDestroy would notify nobody.
    onDestroy.Clear();
}

} // namespace kestrun
