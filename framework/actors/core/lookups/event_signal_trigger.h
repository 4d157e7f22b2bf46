#pragma once
// A latch on an event asset, for machines that poll: every raise sets a
// flag and calls onInvoked; GetAndUseTrigger reads and clears the flag, so
// several raises between two reads count as one.
//
//   requestTrigger.Register();                   // on enter
//   if (requestTrigger.GetAndUseTrigger()) ...   // in a decision
//   requestTrigger.Unregister();                 // on exit
//
// The flag outlives registration: a raise before Unregister is still read.
// The owner unregisters (or destroys the trigger, which unregisters), so
// no subscription outlives it.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class EventSignalTrigger {
public:
    EventSignalTrigger() = default;
    explicit EventSignalTrigger(EventSignalContainer<>* event) : event_(event) {}
    EventSignalTrigger(const EventSignalTrigger& other) : event_(other.event_) {}
    EventSignalTrigger& operator=(const EventSignalTrigger& other);
    ~EventSignalTrigger() { Unregister(); }

    void Register();
    void Unregister();
    bool Triggered() const { return triggered_; }
    bool GetAndUseTrigger();
    bool WasRegistered() const { return wasRegistered_; }

    static void Describe(engine::TypeBuilder<EventSignalTrigger>& t);

    MulticastAction<> onInvoked;

private:
    void Invoke();

    bool wasRegistered_ = false;
    engine::Ref<EventSignalContainer<>> event_;
    // The signal subscribed to, kept so that Unregister reaches it even
    // when the asset's signal was replaced since.
    std::shared_ptr<EventSignal<>> signal_;
    bool triggered_ = false;
};

} // namespace kestrun
