#pragma once
// Event assets: one data asset per global event, referenced by authored
// fields. Whoever holds the asset subscribes to it or raises it; the asset
// forwards to the signal it owns.
//
//   EventSignalContainer<>                        a plain event
//   EventSignalContainer<T1, TEventSignal>        one payload; Raise is virtual
//   EventSignalContainer<T1, T2, TEventSignal>    two payloads
//
// Clearing differs by shape: on a plain asset ClearAllListeners drops only
// the listener objects that did not ask to stay and ClearForced drops
// everything; on a typed asset ClearAllListeners drops every action.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_signal.h"

namespace kestrun {

// Code that only clears an event of any shape holds this base.
class BaseEventSignalContainer : public engine::DataAsset {
public:
    virtual void ClearAllListeners() = 0;

    static void Describe(engine::TypeBuilder<BaseEventSignalContainer>& t) { t.Base<engine::DataAsset>(); }

protected:
    // A null signal would leave the asset nothing to forward to.
    void LogNullSignal() const { engine::Debug::LogError("An event asset needs a signal; the new one was null.", this); }
};

template <class... Ts>
class EventSignalContainer;

template <>
class EventSignalContainer<> : public BaseEventSignalContainer {
public:
    EventSignalContainer() : eventSignal_(std::make_shared<EventSignal<>>()) {}

    void ClearAllListeners() override { eventSignal_->ClearAllListeners(); }

    // Clears the current signal first, so its subscribers are never called
    // through it again; the new signal may bring subscribers of its own.
    void SetEventSignal(std::shared_ptr<EventSignal<>> signal);
    void Register(Action<> action) { eventSignal_->Register(std::move(action)); }
    void Unregister(Action<> action) { eventSignal_->Unregister(std::move(action)); }
    void Register(IEventSignalListener* listener, EventSignalRegisterArgs args) { eventSignal_->Register(listener, args); }
    void Unregister(IEventSignalListener* listener) { eventSignal_->Unregister(listener); }
    void ClearForced() { eventSignal_->ClearForced(); }
    void Raise() { eventSignal_->Raise(); }

    const std::shared_ptr<EventSignal<>>& signal() const { return eventSignal_; }
    bool canDebug() const { return canDebug_; }

    static void Describe(engine::TypeBuilder<EventSignalContainer>& t) {
        t.Base<BaseEventSignalContainer>().template Field<&EventSignalContainer::canDebug_>("_canDebug");
    }

private:
    bool canDebug_ = false;
    std::shared_ptr<EventSignal<>> eventSignal_;
};

template <class T1, class TEventSignal>
class EventSignalContainer<T1, TEventSignal> : public BaseEventSignalContainer {
    static_assert(std::is_base_of_v<EventSignal<T1>, TEventSignal> && std::is_default_constructible_v<TEventSignal>,
                  "the signal is an EventSignal<T1> made without arguments");

public:
    using Payload = T1;
    using Signal = TEventSignal;

    EventSignalContainer() : eventSignal_(std::make_shared<TEventSignal>()) {}

    void ClearAllListeners() override { eventSignal_->ClearAll(); }
    // Derived assets may add to a raise (the panel assets log it).
    virtual void Raise(const T1& arg) { eventSignal_->Raise(arg); }

    void SetEventSignal(std::shared_ptr<TEventSignal> signal) {
        if (signal == nullptr) return LogNullSignal();
        eventSignal_->Clear();
        eventSignal_ = std::move(signal);
    }
    void Register(Action<T1> action) { eventSignal_->Register(std::move(action)); }
    void Unregister(Action<T1> action) { eventSignal_->Unregister(std::move(action)); }
    void Clear() { eventSignal_->Clear(); }

    const std::shared_ptr<TEventSignal>& signal() const { return eventSignal_; }
    bool canDebug() const { return canDebug_; }

    static void Describe(engine::TypeBuilder<EventSignalContainer>& t) {
        t.template Base<BaseEventSignalContainer>().template Field<&EventSignalContainer::canDebug_>("_canDebug");
    }

private:
    bool canDebug_ = false;
    std::shared_ptr<TEventSignal> eventSignal_;
};

template <class T1, class T2, class TEventSignal>
class EventSignalContainer<T1, T2, TEventSignal> : public BaseEventSignalContainer {
    static_assert(std::is_base_of_v<EventSignal<T1, T2>, TEventSignal> && std::is_default_constructible_v<TEventSignal>,
                  "the signal is an EventSignal<T1, T2> made without arguments");

public:
    EventSignalContainer() : eventSignal_(std::make_shared<TEventSignal>()) {}

    void ClearAllListeners() override { eventSignal_->ClearAll(); }

    void SetEventSignal(std::shared_ptr<TEventSignal> signal) {
        if (signal == nullptr) return LogNullSignal();
        eventSignal_->Clear();
        eventSignal_ = std::move(signal);
    }
    void Register(Action<T1, T2> action) { eventSignal_->Register(std::move(action)); }
    void Unregister(Action<T1, T2> action) { eventSignal_->Unregister(std::move(action)); }
    void Clear() { eventSignal_->Clear(); }
    void Raise(const T1& arg1, const T2& arg2) { eventSignal_->Raise(arg1, arg2); }

    const std::shared_ptr<TEventSignal>& signal() const { return eventSignal_; }

    static void Describe(engine::TypeBuilder<EventSignalContainer>& t) {
        t.template Base<BaseEventSignalContainer>().template Field<&EventSignalContainer::canDebug_>("_canDebug");
    }

private:
    bool canDebug_ = false;
    std::shared_ptr<TEventSignal> eventSignal_;
};

} // namespace kestrun
