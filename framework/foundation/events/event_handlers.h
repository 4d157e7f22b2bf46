#pragma once
// Authored switches that let a field choose whether a component listens to
// (EventListenHandler) or raises (EventRaiseHandler) an event globally, on
// a local keeper, or both; the global side always comes first. A switch set
// without the asset or keeper it needs logs an error and skips that side.
//
// Note the constructor order: the local flag first.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/events/local_event_keeper.h"

namespace kestrun {

namespace detail {
void LogHandlerWithoutEvent();
void LogHandlerWithoutKeeper();
} // namespace detail

template <class... Ts>
class EventListenHandler;
template <class... Ts>
class EventRaiseHandler;

// The four authored fields both plain switches share.
struct PlainEventSwitch {
    engine::Ref<EventSignalContainer<>> Event;
    bool IsGlobal = false;
    bool IsLocal = false;
    engine::Ref<LocalEventKeeper<>> EventKeeper;

    PlainEventSwitch() = default;
    PlainEventSwitch(bool isLocal, bool isGlobal) : IsGlobal(isGlobal), IsLocal(isLocal) {}

    EventSignalContainer<>* GlobalEvent() const {
        if (Event) return Event.get();
        detail::LogHandlerWithoutEvent();
        return nullptr;
    }
    LocalEventKeeper<>* LocalKeeper() const {
        if (EventKeeper) return EventKeeper.get();
        detail::LogHandlerWithoutKeeper();
        return nullptr;
    }

    static void Describe(engine::TypeBuilder<PlainEventSwitch>& t) {
        t.ValueType()
            .Field<&PlainEventSwitch::Event>("Event")
            .Field<&PlainEventSwitch::IsGlobal>("IsGlobal")
            .Field<&PlainEventSwitch::IsLocal>("IsLocal")
            .Field<&PlainEventSwitch::EventKeeper>("EventKeeper");
    }
};

template <>
class EventListenHandler<> : public PlainEventSwitch {
public:
    using PlainEventSwitch::PlainEventSwitch;

    void Register(const Action<>& action) const {
        if (IsGlobal)
            if (auto* event = GlobalEvent()) event->Register(action);
        if (IsLocal)
            if (auto* keeper = LocalKeeper()) keeper->Register(Event.get(), action);
    }
    void Unregister(const Action<>& action) const {
        if (IsGlobal)
            if (auto* event = GlobalEvent()) event->Unregister(action);
        if (IsLocal)
            if (auto* keeper = LocalKeeper()) keeper->Unregister(Event.get(), action);
    }

    static void Describe(engine::TypeBuilder<EventListenHandler>& t) { t.ValueType().Base<PlainEventSwitch>(); }
};

template <>
class EventRaiseHandler<> : public PlainEventSwitch {
public:
    using PlainEventSwitch::PlainEventSwitch;

    // Global subscribers first, then the keeper's actions (local only).
    void Raise() const {
        if (IsGlobal)
            if (auto* event = GlobalEvent()) event->Raise();
        if (IsLocal)
            if (auto* keeper = LocalKeeper()) keeper->Raise(Event.get());
    }

    static void Describe(engine::TypeBuilder<EventRaiseHandler>& t) { t.ValueType().Base<PlainEventSwitch>(); }
};

// The typed switches hold their keeper by its base and use it only when it
// is the keeper of their payload.
template <class TValue, class TEventSignal, class TContainer>
struct TypedEventSwitch {
    engine::Ref<TContainer> Event;
    bool IsGlobal = false;
    bool IsLocal = false;
    engine::Ref<BaseLocalEventKeeper> BaseEventKeeper;

    TypedEventSwitch() = default;
    TypedEventSwitch(bool isLocal, bool isGlobal) : IsGlobal(isGlobal), IsLocal(isLocal) {}

    LocalEventKeeper<TValue, TEventSignal, TContainer>* EventKeeper() const {
        return dynamic_cast<LocalEventKeeper<TValue, TEventSignal, TContainer>*>(BaseEventKeeper.get());
    }

protected:
    TContainer* GlobalEvent() const {
        if (Event) return Event.get();
        detail::LogHandlerWithoutEvent();
        return nullptr;
    }
    LocalEventKeeper<TValue, TEventSignal, TContainer>* LocalKeeper() const {
        if (auto* keeper = EventKeeper()) return keeper;
        detail::LogHandlerWithoutKeeper();
        return nullptr;
    }
};

template <class TValue, class TEventSignal, class TContainer>
class EventListenHandler<TValue, TEventSignal, TContainer> : public TypedEventSwitch<TValue, TEventSignal, TContainer> {
    using Switch = TypedEventSwitch<TValue, TEventSignal, TContainer>;

public:
    using Switch::Switch;

    void Register(const Action<TValue>& action) const {
        if (this->IsGlobal)
            if (auto* event = this->GlobalEvent()) event->Register(action);
        if (this->IsLocal)
            if (auto* keeper = this->LocalKeeper()) keeper->Register(this->Event.get(), action);
    }
    void Unregister(const Action<TValue>& action) const {
        if (this->IsGlobal)
            if (auto* event = this->GlobalEvent()) event->Unregister(action);
        if (this->IsLocal)
            if (auto* keeper = this->LocalKeeper()) keeper->Unregister(this->Event.get(), action);
    }
};

template <class TValue, class TEventSignal, class TContainer>
class EventRaiseHandler<TValue, TEventSignal, TContainer> : public TypedEventSwitch<TValue, TEventSignal, TContainer> {
    using Switch = TypedEventSwitch<TValue, TEventSignal, TContainer>;

public:
    using Switch::Switch;

    // Through the asset's overridable raise, then the keeper's (local only).
    void Raise(const TValue& value) const {
        if (this->IsGlobal)
            if (auto* event = this->GlobalEvent()) event->Raise(value);
        if (this->IsLocal)
            if (auto* keeper = this->LocalKeeper()) keeper->Raise(this->Event.get(), value);
    }
};

} // namespace kestrun
