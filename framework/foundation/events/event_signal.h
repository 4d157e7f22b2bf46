#pragma once
// The signal objects that event assets own. A signal keeps its subscribers
// until they unsubscribe or are cleared; it never drops them by itself.
//
//   EventSignal<> plain: actions, then listener objects (IEventSignalListener)
//                  that may ask to survive ClearAllListeners.
//   EventSignal<T1>, EventSignal<T1, T2>: actions taking the payload, which
//                  each subscriber receives by value.

#include <cstdint>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "framework/foundation/events/event_signal_interface.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class BaseEventSignal {
public:
    virtual ~BaseEventSignal() = default;
};

template <class... Ts>
class EventSignal;

template <>
class EventSignal<> : public BaseEventSignal, public IEventSignal<> {
public:
    MulticastAction<> onRaised;

    void Register(Action<> action) override { onRaised.Subscribe(std::move(action)); }
    void Unregister(Action<> action) override { onRaised.Unsubscribe(action); }
    // Removes the listener objects registered without DoNotClear; actions stay.
    void ClearAllListeners() override;

    // A listener already in the table, or a null one, is refused with
    // DuplicateKeyError / ArgumentNullError; the first registration stays.
    void Register(IEventSignalListener* listener, EventSignalRegisterArgs args);
    void Unregister(IEventSignalListener* listener);
    // Removes every action and every listener object.
    void ClearForced();
    // Actions in subscription order, then listener objects in table order.
    // Inline, so that raising a signal without listener objects costs the
    // walk of its actions only.
    void Raise() {
        onRaised.Invoke();
        if (!listeners_.empty()) [[unlikely]]
            RaiseListeners();
    }

    size_t listenerCount() const { return listeners_.size(); }
    bool HasListener(IEventSignalListener* listener) const { return listeners_.Contains(listener); }

private:
    void RaiseListeners();

    struct Entry {
        EventSignalRegisterArgs args;
        // A listener that is an engine object is skipped once destroyed.
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
    };

    struct Called {
        IEventSignalListener* listener;
        engine::Ref<engine::Object> owner;
        bool hasOwner;
    };

    engine::OrderedMap<IEventSignalListener*, Entry> listeners_;
    std::vector<Called> walkBuffer_;
    uint32_t walkDepth_ = 0;
};

template <class T1>
class EventSignal<T1> : public BaseEventSignal, public IEventSignal<T1> {
public:
    MulticastAction<T1> onRaised;

    void Register(Action<T1> action) override { onRaised.Subscribe(std::move(action)); }
    void Unregister(Action<T1> action) override { onRaised.Unsubscribe(action); }
    void ClearAll() override { onRaised.Clear(); }
    virtual void Raise(const T1& arg) { onRaised.Invoke(arg); }
    void Clear() { onRaised.Clear(); }
};

template <class T1, class T2>
class EventSignal<T1, T2> : public BaseEventSignal, public IEventSignal<T1, T2> {
public:
    MulticastAction<T1, T2> onRaised;

    void Register(Action<T1, T2> action) override { onRaised.Subscribe(std::move(action)); }
    void Unregister(Action<T1, T2> action) override { onRaised.Unsubscribe(action); }
    void ClearAll() override { onRaised.Clear(); }
    void Clear() { onRaised.Clear(); }
    void Raise(const T1& arg1, const T2& arg2) { onRaised.Invoke(arg1, arg2); }
};

} // namespace kestrun
