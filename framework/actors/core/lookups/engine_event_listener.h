#pragma once
// Forwards an engine event (an authored callback list, with no argument or
// one) to onInvoked while registered. Registration is idempotent both ways.
//
//   listener.onInvoked.Subscribe({this, &Door::Open});
//   listener.Register(&button->onClick);   // on enable
//   listener.Unregister();                 // on disable
//
// The event must outlive the registration; the owner unregisters on
// disable or destroy (the listener also unregisters when it is destroyed).

#include "engine/core/types/inspector_event.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

template <class... Args>
class EngineEventListener {
public:
    using Event = engine::InspectorEvent<Args...>;

    EngineEventListener() = default;
    EngineEventListener(const EngineEventListener&) = delete;
    EngineEventListener& operator=(const EngineEventListener&) = delete;
    ~EngineEventListener() { Unregister(); }

    void Register(Event* event) {
        if (wasRegistered_ || event == nullptr) return;
        engineEvent_ = event;
        handle_ = event->AddListener(this, &EngineEventListener::Invoke);
        wasRegistered_ = true;
    }
    void Unregister() {
        if (!wasRegistered_) return;
        engineEvent_->RemoveListener(this, &EngineEventListener::Invoke);
        wasRegistered_ = false;
    }
    // The names of the one-argument form.
    void RegisterTry(Event* event) { Register(event); }
    void UnregisterTry() { Unregister(); }
    bool WasRegistered() const { return wasRegistered_; }

    MulticastAction<Args...> onInvoked;

private:
    void Invoke(const Args&... args) { onInvoked.Invoke(args...); }

    bool wasRegistered_ = false;
    Event* engineEvent_ = nullptr;
    engine::ListenerHandle handle_{};
};

} // namespace kestrun
