/*
 * Runs the listener-object half of a plain signal, a table from listener pointer to its arguments
 * and, for engine objects, a reference to the owner. Registering and clearing edit that table,
 * while a raise copies it first and calls OnInvoked from the copy.
 */
#include "framework/foundation/events/event_signal.h"

#include <string>
#include <vector>

#include "engine/core/diagnostics/errors.h"

namespace kestrun {

void EventSignal<>::Register(IEventSignalListener* listener, EventSignalRegisterArgs args) {
    if (listener == nullptr) throw engine::ArgumentNullError("Value cannot be null. (Parameter 'key')");
    if (listeners_.Contains(listener))
        throw engine::DuplicateKeyError("An item with the same key has already been added.");
    Entry entry{args, {}, false};
    // The interface is not tied to engine::Object, so the cast finds out; any other listener keeps
    // hasOwner false and is called without a liveness test.
    if (auto* object = dynamic_cast<engine::Object*>(listener)) {
        entry.owner = object;
        entry.hasOwner = true;
    }
    listeners_.Insert(listener, entry);
}

void EventSignal<>::Unregister(IEventSignalListener* listener) {
    if (listener == nullptr || !listeners_.Contains(listener)) return;
    listeners_.Erase(listener);
}

void EventSignal<>::ClearAllListeners() {
    // Keys are copied first so that no entry is erased while the table is being walked.
    std::vector<IEventSignalListener*> snapshot;
    snapshot.reserve(listeners_.size());
    for (const auto& [listener, entry] : listeners_) snapshot.push_back(listener);
    for (IEventSignalListener* listener : snapshot)
        if (!listeners_.Find(listener)->args.DoNotClear) listeners_.Erase(listener);
}

void EventSignal<>::ClearForced() {
    onRaised.Clear();
    listeners_.Clear();
}

void EventSignal<>::RaiseListeners() {
    // A raise walks the table as it was when it began; listeners added or
    // removed meanwhile show from the next raise. The outermost raise reuses
    // one buffer, so steady raises allocate nothing.
    std::vector<Called> nested;
    // The depth still counts only the raises already under way: 0 picks the shared buffer, while a
    // raise from inside a callback reads 1 or more and fills its own vector, leaving the outer
    // list intact.
    std::vector<Called>& called = walkDepth_ == 0 ? walkBuffer_ : nested;
    for (const auto& [listener, entry] : listeners_) called.push_back({listener, entry.owner, entry.hasOwner});
    // The destructor also runs when a callback throws, so the depth cannot stay raised.
    struct WalkGuard {
        uint32_t& depth;
        std::vector<Called>& called;
        ~WalkGuard() {
            --depth;
            called.clear();
        }
    } guard{++walkDepth_, called};
    for (const Called& c : called) {
        // An empty owner alone is ambiguous: hasOwner tells a destroyed object from a listener
        // that never was one.
        if (c.hasOwner && !c.owner) continue;
        c.listener->OnInvoked();
    }
}

} // namespace kestrun
