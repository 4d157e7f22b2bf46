#pragma once
// Data assets that hold one event delegation, so that a starter and its
// parties meet through one shared asset. Replacing the held delegation
// while it runs is refused. An asset without a delegation logs an error and
// answers as an idle one.

#include <memory>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/event_delegation.h"

namespace kestrun {

inline constexpr const char* kDelegationOverrideWhileRunning =
    "You've tried to override a running event delegation reference";

namespace detail {
void LogMissingDelegation(const engine::Object* asset);
} // namespace detail

class BaseEventDelegationContainer : public engine::DataAsset {
public:
    virtual bool IsDelegating() const = 0;

    static void Describe(engine::TypeBuilder<BaseEventDelegationContainer>& t) { t.Base<engine::DataAsset>(); }
};

template <class... Ts>
class EventDelegationContainer;

template <>
class EventDelegationContainer<> : public BaseEventDelegationContainer {
public:
    EventDelegationContainer() : eventDelegation_(std::make_shared<kestrun::EventDelegation<>>()) {}

    const std::shared_ptr<kestrun::EventDelegation<>>& EventDelegation() const { return eventDelegation_; }
    void SetEventDelegation(std::shared_ptr<kestrun::EventDelegation<>> eventDelegation);

    bool IsDelegating() const override { return eventDelegation_ != nullptr && eventDelegation_->IsDelegating(); }
    bool Start() { return Held() ? eventDelegation_->Start() : false; }
    bool Cancel() { return Held() ? eventDelegation_->Cancel() : false; }
    void UpdateDelegation(IEventDelegator<>* delegator, bool value) {
        if (Held()) eventDelegation_->UpdateDelegation(delegator, value);
    }
    void Register(IEventDelegator<>* delegator) {
        if (Held()) eventDelegation_->Register(delegator);
    }
    void Unregister(IEventDelegator<>* delegator) {
        if (Held()) eventDelegation_->Unregister(delegator);
    }

    static void Describe(engine::TypeBuilder<EventDelegationContainer>& t) { t.Base<BaseEventDelegationContainer>(); }

private:
    bool Held() const {
        if (eventDelegation_ != nullptr) return true;
        detail::LogMissingDelegation(this);
        return false;
    }

    std::shared_ptr<kestrun::EventDelegation<>> eventDelegation_;
};

template <class T1>
class EventDelegationContainer<T1> : public BaseEventDelegationContainer {
public:
    EventDelegationContainer() : eventDelegation_(std::make_shared<EventDelegation<T1>>()) {}

    const std::shared_ptr<EventDelegation<T1>>& eventDelegation() const { return eventDelegation_; }
    void SetEventDelegation(std::shared_ptr<EventDelegation<T1>> eventDelegation) {
        if (eventDelegation_ != nullptr && eventDelegation_->IsDelegating())
            return engine::Debug::LogError(kDelegationOverrideWhileRunning, this);
        eventDelegation_ = std::move(eventDelegation);
    }

    bool IsDelegating() const override { return eventDelegation_ != nullptr && eventDelegation_->IsDelegating(); }
    bool Start(T1 startValue) { return Held() ? eventDelegation_->Start(std::move(startValue)) : false; }
    bool Cancel() { return Held() ? eventDelegation_->Cancel() : false; }
    void UpdateDelegation(IEventDelegator<T1>* delegator, bool value) {
        if (Held()) eventDelegation_->UpdateDelegation(delegator, value);
    }
    void Register(IEventDelegator<T1>* delegator) {
        if (Held()) eventDelegation_->Register(delegator);
    }
    void Unregister(IEventDelegator<T1>* delegator) {
        if (Held()) eventDelegation_->Unregister(delegator);
    }
    void SubscribeOnStart(Action<T1> action) {
        if (Held()) eventDelegation_->SubscribeOnStart(std::move(action));
    }
    void UnsubscribeOnStart(const Action<T1>& action) {
        if (Held()) eventDelegation_->UnsubscribeOnStart(action);
    }
    void SubscribeOnComplete(Action<T1> action) {
        if (Held()) eventDelegation_->SubscribeOnComplete(std::move(action));
    }
    void UnsubscribeOnComplete(const Action<T1>& action) {
        if (Held()) eventDelegation_->UnsubscribeOnComplete(action);
    }
    void SubscribeOnCanceled(Action<T1> action) {
        if (Held()) eventDelegation_->SubscribeOnCanceled(std::move(action));
    }
    void UnsubscribeOnCanceled(const Action<T1>& action) {
        if (Held()) eventDelegation_->UnsubscribeOnCanceled(action);
    }

    static void Describe(engine::TypeBuilder<EventDelegationContainer>& t) {
        t.template Base<BaseEventDelegationContainer>();
    }

private:
    bool Held() const {
        if (eventDelegation_ != nullptr) return true;
        detail::LogMissingDelegation(this);
        return false;
    }

    std::shared_ptr<EventDelegation<T1>> eventDelegation_;
};

} // namespace kestrun
