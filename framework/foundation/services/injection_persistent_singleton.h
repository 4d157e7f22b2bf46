#pragma once
// A persistent singleton whose real initialisation waits for the moment
// the start-up flow injects the application: at once when the global
// injected flag is already true, otherwise when the injected event asset
// is raised (and again at every later raise).

#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/foundation/services/persistent_singleton.h"

namespace kestrun {

// The global bool that says the application is injected, as the singleton
// reads it: an authored field naming a variable of a global blackboard.
class IApplicationInjectedFlag {
public:
    static void Describe(engine::TypeBuilder<IApplicationInjectedFlag>& t) { t.Interface(); }

    virtual ~IApplicationInjectedFlag() = default;
    // The global blackboard that holds the flag is registered.
    virtual bool IsAvailable() const = 0;
    // Resolves the field; false when it cannot.
    virtual bool Value() const = 0;
};

template <class T>
class InjectionPersistentSingleton : public PersistentSingleton<T> {
public:
    bool IsInjected() const { return _isInjected; }

    void SetApplicationInjectedFlag(std::shared_ptr<IApplicationInjectedFlag> flag) {
        _isApplicationInjected = std::move(flag);
    }
    void SetApplicationInjectedEvent(EventSignalContainer<>* event) { _applicationInjected = event; }

    static void Describe(engine::TypeBuilder<InjectionPersistentSingleton>& t) {
        using engine::FieldAccess;
        t.template Base<PersistentSingleton<T>>()
            .template Field<&InjectionPersistentSingleton::_isApplicationInjected>("_isApplicationInjected",
                                                                                   FieldAccess::Private)
            .template Field<&InjectionPersistentSingleton::_applicationInjected>("_applicationInjected",
                                                                                 FieldAccess::Private);
    }

protected:
    virtual void OnInitializeInjected() {}
    virtual void OnInitializeNonInjected() {}
    virtual void OnInstanceDestroyedInjected() {}
    virtual void OnInstanceDestroyedNonInjected() {}

    void OnInitialize() override {
        PersistentSingleton<T>::OnInitialize();
        if (_applicationInjected) _applicationInjected->Register(InjectedAction());
        if (_isApplicationInjected != nullptr && _isApplicationInjected->IsAvailable() &&
            _isApplicationInjected->Value()) {
            OnApplicationInjected();
            return;
        }
        OnInitializeNonInjected();
    }

    void OnInstanceDestroyed() override {
        PersistentSingleton<T>::OnInstanceDestroyed();
        if (_applicationInjected) _applicationInjected->Unregister(InjectedAction());
        if (FlagValue()) {
            OnInstanceDestroyedInjected();
        } else {
            OnInstanceDestroyedNonInjected();
        }
    }

private:
    void OnApplicationInjected() {
        (void)FlagValue();
        _isInjected = true;
        OnInitializeInjected();
    }
    Action<> InjectedAction() { return Action<>(this, &InjectionPersistentSingleton::OnApplicationInjected); }
    bool FlagValue() const { return _isApplicationInjected != nullptr && _isApplicationInjected->Value(); }

    std::shared_ptr<IApplicationInjectedFlag> _isApplicationInjected;
    engine::Ref<EventSignalContainer<>> _applicationInjected;
    bool _isInjected = false;
};

} // namespace kestrun
