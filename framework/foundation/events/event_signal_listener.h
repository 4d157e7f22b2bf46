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

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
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
    explicit EventSignalListener(EventSignalContainer<>* event) : event_(event) {}
    // A copy keeps the authored asset but is not subscribed.
    EventSignalListener(const EventSignalListener& other) : onInvoked(other.onInvoked), event_(other.event_) {}
    // Takes the authored asset (content and Instantiate assign it) and keeps
    // this holder's own callback; a subscribed holder moves to the new asset.
    EventSignalListener& operator=(const EventSignalListener& other);

    // Without an asset this does nothing and stays unregistered.
    void Register();
    void Unregister();
    void OnInvoke() const { onInvoked(); }

    bool wasRegistered() const { return wasRegistered_; }
    EventSignalContainer<>* event() const { return event_.get(); }
    void SetEvent(EventSignalContainer<>* event) { event_ = event; }

    static void Describe(engine::TypeBuilder<EventSignalListener>& t) {
        t.Field<&EventSignalListener::event_>("_event");
    }

private:
    bool wasRegistered_ = false;
    engine::Ref<EventSignalContainer<>> event_;
};

inline constexpr const char* kEventSignalListenerNullEvent =
    "Event is null, but to not break anything its handled, everything will work just fine.";

template <class T1, class TEventSignal, class TEventSignalContainer>
class EventSignalListener<T1, TEventSignal, TEventSignalContainer> {
    static_assert(std::is_base_of_v<EventSignalContainer<T1, TEventSignal>, TEventSignalContainer>);

public:
    Action<T1> onInvoked;

    EventSignalListener() = default;
    explicit EventSignalListener(TEventSignalContainer* event) : event_(event) {}
    EventSignalListener(const EventSignalListener& other) : onInvoked(other.onInvoked), event_(other.event_) {}
    // As the plain holder: the asset is taken, the callback and the
    // subscription stay this holder's.
    EventSignalListener& operator=(const EventSignalListener& other) {
        if (this == &other) return *this;
        const bool wasRegistered = wasRegistered_;
        UnregisterTry();
        event_ = other.event_;
        if (wasRegistered) RegisterTry();
        return *this;
    }

    void RegisterTry() {
        if (wasRegistered_) return;
        TEventSignalContainer* event = event_.get();
        if (event == nullptr) {
            engine::Debug::LogError(kEventSignalListenerNullEvent);
            return;
        }
        event->Register(Callback());
        wasRegistered_ = true;
    }

    void UnregisterTry() {
        if (!wasRegistered_) return;
        if (TEventSignalContainer* event = event_.get()) event->Unregister(Callback());
        wasRegistered_ = false;
    }

    void OnInvoke(T1 arg) const { onInvoked(arg); }

    bool wasRegistered() const { return wasRegistered_; }
    TEventSignalContainer* event() const { return event_.get(); }
    void SetEvent(TEventSignalContainer* event) { event_ = event; }

    static void Describe(engine::TypeBuilder<EventSignalListener>& t) {
        t.template Field<&EventSignalListener::event_>("_event");
    }

private:
    Action<T1> Callback() { return Action<T1>(this, &EventSignalListener::OnInvoke); }

    bool wasRegistered_ = false;
    engine::Ref<TEventSignalContainer> event_;
};

} // namespace kestrun
