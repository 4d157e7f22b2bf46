#include "framework/foundation/events/event_signal.h"

#include <string>
#include <vector>

#include "engine/core/errors.h"

namespace kestrun {

void EventSignal<>::RefuseDuringWalk(const char* operation) const {
    if (walkDepth_ == 0) return;
    throw engine::InvalidOperationError(std::string("A listener object cannot ") + operation +
                                        " listener objects of the signal that is calling it.");
}

void EventSignal<>::Register(IEventSignalListener* listener, EventSignalRegisterArgs args) {
    if (listener == nullptr) throw engine::ArgumentNullError("Value cannot be null. (Parameter 'key')");
    RefuseDuringWalk("register");
    if (_listeners.Contains(listener))
        throw engine::DuplicateKeyError("An item with the same key has already been added.");
    Entry entry{args, {}, false};
    if (auto* object = dynamic_cast<engine::Object*>(listener)) {
        entry.owner = object;
        entry.hasOwner = true;
    }
    _listeners.Insert(listener, entry);
}

void EventSignal<>::Unregister(IEventSignalListener* listener) {
    if (listener == nullptr || !_listeners.Contains(listener)) return;
    RefuseDuringWalk("unregister");
    _listeners.Erase(listener);
}

void EventSignal<>::ClearAllListeners() {
    RefuseDuringWalk("clear");
    std::vector<IEventSignalListener*> snapshot;
    snapshot.reserve(_listeners.size());
    for (const auto& [listener, entry] : _listeners) snapshot.push_back(listener);
    for (IEventSignalListener* listener : snapshot)
        if (!_listeners.Find(listener)->args.DoNotClear) _listeners.Erase(listener);
}

void EventSignal<>::ClearForced() {
    RefuseDuringWalk("clear");
    onRaised.Clear();
    _listeners.Clear();
}

void EventSignal<>::Raise() {
    onRaised.Invoke();
    if (_listeners.empty()) return;
    struct WalkGuard {
        uint32_t& depth;
        explicit WalkGuard(uint32_t& d) : depth(d) { ++depth; }
        ~WalkGuard() { --depth; }
    } guard(walkDepth_);
    for (size_t i = 0; i < _listeners.size(); ++i) {
        const auto& [listener, entry] = _listeners.EntryAt(i);
        if (entry.hasOwner && !entry.owner) continue;
        listener->OnInvoked();
    }
}

} // namespace kestrun
