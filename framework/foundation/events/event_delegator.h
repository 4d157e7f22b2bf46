#pragma once
// The parties of an event delegation and the delegation interfaces.

#include <memory>

#include "framework/foundation/events/action.h"
#include "framework/foundation/events/arg_var.h"

namespace kestrun {

template <class... Ts>
class IEventDelegator;

template <>
class IEventDelegator<> {
public:
    virtual ~IEventDelegator() = default;
    virtual void OnDelegationBegin() = 0;
    virtual void OnDelegationCompleted() = 0;
    virtual void OnDelegationCancelled() = 0;
};

// One holder is shared by every party and subscriber of a run.
template <class T1>
class IEventDelegator<T1> {
public:
    virtual ~IEventDelegator() = default;
    virtual void OnDelegationBegin(const std::shared_ptr<ArgVar<T1>>& arg) = 0;
    virtual void OnDelegationCompleted(const std::shared_ptr<ArgVar<T1>>& arg) = 0;
    virtual void OnDelegationCancelled(const std::shared_ptr<ArgVar<T1>>& arg) = 0;
};

class IBaseEventDelegation {
public:
    virtual ~IBaseEventDelegation() = default;
    virtual bool IsDelegating() const = 0;
};

template <class... Ts>
class IEventDelegation;

template <>
class IEventDelegation<> {
public:
    virtual ~IEventDelegation() = default;
    virtual void Register(IEventDelegator<>* delegator) = 0;
    virtual void Unregister(IEventDelegator<>* delegator) = 0;
    virtual void UpdateDelegation(IEventDelegator<>* delegator, bool isDelegatorFinished) = 0;
    virtual bool Start() = 0;
    virtual bool Cancel() = 0;
    virtual void SubscribeOnStart(Action<> action) = 0;
    virtual void UnsubscribeOnStart(const Action<>& action) = 0;
    virtual void SubscribeOnComplete(Action<> action) = 0;
    virtual void UnsubscribeOnComplete(const Action<>& action) = 0;
    virtual void SubscribeOnCanceled(Action<> action) = 0;
    virtual void UnsubscribeOnCanceled(const Action<>& action) = 0;
    virtual void SubscribeOnAnyFinalize(Action<> action) = 0;
    virtual void UnsubscribeOnAnyFinalize(const Action<>& action) = 0;
};

template <class T1>
class IEventDelegation<T1> {
public:
    virtual ~IEventDelegation() = default;
    virtual void Register(IEventDelegator<T1>* delegator) = 0;
    virtual void Unregister(IEventDelegator<T1>* delegator) = 0;
    virtual void UpdateDelegation(IEventDelegator<T1>* delegator, bool isDelegatorFinished) = 0;
    virtual bool Start(T1 startValue) = 0;
    virtual bool Cancel() = 0;
    virtual void SubscribeOnStart(Action<T1> action) = 0;
    virtual void UnsubscribeOnStart(const Action<T1>& action) = 0;
    virtual void SubscribeOnComplete(Action<T1> action) = 0;
    virtual void UnsubscribeOnComplete(const Action<T1>& action) = 0;
    virtual void SubscribeOnCanceled(Action<T1> action) = 0;
    virtual void UnsubscribeOnCanceled(const Action<T1>& action) = 0;
    virtual void SubscribeOnAnyFinalized(Action<T1> action) = 0;
    virtual void UnsubscribeOnAnyFinalized(const Action<T1>& action) = 0;
};

} // namespace kestrun
