#pragma once
// Binds one action to an update provider so that it can be registered and
// unregistered again and again without ever being in twice. A listener
// runs its action only while registered, so an action a configured handler
// still holds until its next phase start does nothing.

#include <string>

#include "engine/core/objects/object.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/services/update_behaviour.h"

namespace kestrun {

// A provider held by pointer, read as null once a provider that is an
// engine object has been destroyed.
template <class I>
class ProviderHandle {
public:
    ProviderHandle() = default;
    ProviderHandle(I* provider) : provider_(provider), owner_(dynamic_cast<engine::Object*>(provider)) {
        ownedByEngine_ = owner_ != nullptr;
    }
    I* get() const { return ownedByEngine_ && !owner_ ? nullptr : provider_; }

private:
    I* provider_ = nullptr;
    engine::Ref<engine::Object> owner_;
    bool ownedByEngine_ = false;
};

class UpdateListener {
public:
    UpdateListener() = default;
    UpdateListener(const UpdateListener&) = default;
    UpdateListener& operator=(const UpdateListener&) = default;
    // A provider that outlives the listener must not call it afterwards.
    ~UpdateListener() { UnregisterTry(); }

    Action<> onInvoked;

    bool IsRegistered() const { return wasRegistered_; }
    // Stores a binding for RegisterTryDefaults; registers nothing.
    void SetDefault(IConfiguredUpdateBehaviour* updateHandler, std::string updateName, GenericKey* key);
    void RegisterTryDefaults();
    // Nothing when already registered (the first binding stays in force).
    void RegisterTry(IConfiguredUpdateBehaviour* updateHandler, const std::string& updateName, GenericKey* key);
    void RegisterTry(IUpdateBehaviour* updateBehaviour);
    void UnregisterTry();
    void OnInvoke();

private:
    Action<> InvokeAction() { return Action<>(this, &UpdateListener::OnInvoke); }

    bool wasRegistered_ = false;
    ProviderHandle<IUpdateBehaviour> behaviour_;
    ProviderHandle<IConfiguredUpdateBehaviour> updateHandler_;
    bool registeredWithUpdateHandler_ = false;
    std::string registeredUpdateID_;
    ProviderHandle<IConfiguredUpdateBehaviour> defaultUpdateHandler_;
    std::string defaultUpdateName_;
    engine::Ref<GenericKey> defaultUpdateKey_;
};

// A listener of one plain phase: onInvoked is whatever can be called with
// no arguments (an action, or a multicast when others subscribe to it).
template <class I, class Invoked, void (I::*Subscribe)(Action<>), void (I::*Unsubscribe)(const Action<>&)>
class PhaseListener {
public:
    PhaseListener() = default;
    PhaseListener(const PhaseListener&) = default;
    PhaseListener& operator=(const PhaseListener&) = default;
    // A provider that outlives the listener must not call it afterwards.
    ~PhaseListener() { UnregisterTry(); }

    Invoked onInvoked;

    bool IsRegistered() const { return wasRegistered_; }
    void RegisterTry(I* behaviour) {
        if (wasRegistered_ || behaviour == nullptr) return;
        behaviour_ = behaviour;
        (behaviour->*Subscribe)(InvokeAction());
        wasRegistered_ = true;
    }
    void UnregisterTry() {
        if (!wasRegistered_) return;
        if (I* behaviour = behaviour_.get()) (behaviour->*Unsubscribe)(InvokeAction());
        wasRegistered_ = false;
    }
    void OnInvoke() {
        if (wasRegistered_) onInvoked();
    }

private:
    Action<> InvokeAction() { return Action<>(this, &PhaseListener::OnInvoke); }

    bool wasRegistered_ = false;
    ProviderHandle<I> behaviour_;
};

using FixedUpdateListener = PhaseListener<IFixedUpdateBehaviour, MulticastAction<>,
                                          &IFixedUpdateBehaviour::SubscribeOnFixedUpdate,
                                          &IFixedUpdateBehaviour::UnsubscribeOnFixedUpdate>;
using LateUpdateListener = PhaseListener<ILateUpdateBehaviour, Action<>, &ILateUpdateBehaviour::SubscribeOnLateUpdate,
                                         &ILateUpdateBehaviour::UnsubscribeOnLateUpdate>;

} // namespace kestrun
