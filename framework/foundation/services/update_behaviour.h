#pragma once
// Providers of per-frame work. Plain providers hold one multicast per phase;
// a configured provider runs actions grouped by update tags in an authored
// order. An action equals another bound to the same method and object, so
// a listener can build a fresh one to unsubscribe.

#include <string>

#include "framework/foundation/events/action.h"

namespace kestrun {

class IUpdateBehaviour {
public:
    virtual ~IUpdateBehaviour() = default;
    virtual void SubscribeOnUpdate(Action<> action) = 0;
    virtual void UnsubscribeOnUpdate(const Action<>& action) = 0;
};

class IFixedUpdateBehaviour {
public:
    virtual ~IFixedUpdateBehaviour() = default;
    virtual void SubscribeOnFixedUpdate(Action<> action) = 0;
    virtual void UnsubscribeOnFixedUpdate(const Action<>& action) = 0;
};

class ILateUpdateBehaviour {
public:
    virtual ~ILateUpdateBehaviour() = default;
    virtual void SubscribeOnLateUpdate(Action<> action) = 0;
    virtual void UnsubscribeOnLateUpdate(const Action<>& action) = 0;
};

// A label that travels with a configured registration; the handler does
// not read it.
struct UpdateArgs {
    std::string UpdateName;
};

class IConfiguredUpdateBehaviour {
public:
    virtual ~IConfiguredUpdateBehaviour() = default;
    virtual void RegisterConfiguredUpdate(const std::string& tag, const UpdateArgs& args, Action<> action) = 0;
    virtual void UnregisterConfiguredUpdate(const std::string& tag, Action<> action) = 0;
    virtual void InitializeIfNot() = 0;
};

} // namespace kestrun
