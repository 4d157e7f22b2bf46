#pragma once
// What a signal offers, by payload count: IEventSignal<> for plain events,
// IEventSignal<T1> and IEventSignal<T1, T2> for events with payloads.

#include "framework/foundation/events/action.h"

namespace kestrun {

template <class... Ts>
class IEventSignal;

template <>
class IEventSignal<> {
public:
    virtual ~IEventSignal() = default;
    virtual void Register(Action<> action) = 0;
    virtual void Unregister(Action<> action) = 0;
    virtual void ClearAllListeners() = 0;
};

template <class T1>
class IEventSignal<T1> {
public:
    virtual ~IEventSignal() = default;
    virtual void Register(Action<T1> action) = 0;
    virtual void Unregister(Action<T1> action) = 0;
    virtual void ClearAll() = 0;
};

template <class T1, class T2>
class IEventSignal<T1, T2> {
public:
    virtual ~IEventSignal() = default;
    virtual void Register(Action<T1, T2> action) = 0;
    virtual void Unregister(Action<T1, T2> action) = 0;
    virtual void ClearAll() = 0;
};

// An object registered on a plain signal as a whole, called after the
// signal's actions.
class IEventSignalListener {
public:
    virtual ~IEventSignalListener() = default;
    virtual void OnInvoked() = 0;
};

struct EventSignalRegisterArgs {
    // The listener object survives ClearAllListeners.
    bool DoNotClear = false;
};

} // namespace kestrun
