#pragma once
// A holder that subscribes one callback slot of its owner to one event
// asset. Register and Unregister may be called freely from enable/disable
// or enter/exit hooks: repeating one in the state it leads to does nothing.
// The holder does not unregister itself when its owner goes away.
//
//   EventSignalListener<> onLevelStart;          // _event set in the editor
//   onLevelStart.onInvoked = {this, &Hud::Show};
//   onLevelStart.Register();

#include <type_traits>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"

namespace kestrun {

template <class... Ts>
class EventSignalListener;

template <>
class EventSignalListener<> {
public:
    // The owner's callback; assigning it redirects the next raise.
    Action<> onInvoked;

    EventSignalListener() = default;
    explicit EventSignalListener(EventSignalContainer<>* event) : _event(event) {}
    // A copy keeps the authored asset but is not subscribed.
    EventSignalListener(const EventSignalListener& other) : onInvoked(other.onInvoked), _event(other._event) {}
    // Takes the authored asset (content and Instantiate assign it) and keeps
    // this holder's own callback; a subscribed holder moves to the new asset.
    EventSignalListener& operator=(const EventSignalListener& other);

    // Without an asset this does nothing and stays unregistered.
    void Register();
    void Unregister();
    void OnInvoke() const { onInvoked(); }

    bool wasRegistered() const { return _wasRegistered; }
    EventSignalContainer<>* event() const { return _event.get(); }
    void SetEvent(EventSignalContainer<>* event) { _event = event; }

    static void Describe(engine::TypeBuilder<EventSignalListener>& t) {
        t.Field<&EventSignalListener::_event>("_event");
    }

private:
    bool _wasRegistered = false;
    engine::Ref<EventSignalContainer<>> _event;
};

inline constexpr const char* kEventSignalListenerNullEvent =
    "Event is null, but to not break anything its handled, everything will work just fine.";

template <class T1, class TEventSignal, class TEventSignalContainer>
class EventSignalListener<T1, TEventSignal, TEventSignalContainer> {
    static_assert(std::is_base_of_v<EventSignalContainer<T1, TEventSignal>, TEventSignalContainer>);

public:
    Action<T1> onInvoked;

    EventSignalListener() = default;
    explicit EventSignalListener(TEventSignalContainer* event) : _event(event) {}
    EventSignalListener(const EventSignalListener& other) : onInvoked(other.onInvoked), _event(other._event) {}
    // As the plain holder: the asset is taken, the callback and the
    // subscription stay this holder's.
    EventSignalListener& operator=(const EventSignalListener& other) {
        if (this == &other) return *this;
        const bool wasRegistered = _wasRegistered;
        UnregisterTry();
        _event = other._event;
        if (wasRegistered) RegisterTry();
        return *this;
    }

    void RegisterTry() {
        if (_wasRegistered) return;
        TEventSignalContainer* event = _event.get();
        if (event == nullptr) {
            engine::Debug::LogError(kEventSignalListenerNullEvent);
            return;
        }
        event->Register(Callback());
        _wasRegistered = true;
    }

    void UnregisterTry() {
        if (!_wasRegistered) return;
        if (TEventSignalContainer* event = _event.get()) event->Unregister(Callback());
        _wasRegistered = false;
    }

    void OnInvoke(T1 arg) const { onInvoked(arg); }

    bool wasRegistered() const { return _wasRegistered; }
    TEventSignalContainer* event() const { return _event.get(); }
    void SetEvent(TEventSignalContainer* event) { _event = event; }

    static void Describe(engine::TypeBuilder<EventSignalListener>& t) {
        t.template Field<&EventSignalListener::_event>("_event");
    }

private:
    Action<T1> Callback() { return Action<T1>(this, &EventSignalListener::OnInvoke); }

    bool _wasRegistered = false;
    engine::Ref<TEventSignalContainer> _event;
};

} // namespace kestrun
