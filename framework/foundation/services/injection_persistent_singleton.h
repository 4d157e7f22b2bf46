#pragma once
// A persistent singleton whose real initialisation waits for the moment
// the start-up flow injects the application: at once when the global
// injected flag is already true, otherwise when the injected event asset
// is raised (and again at every later raise).

#include <memory>
#include <utility>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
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
    bool IsInjected() const { return isInjected_; }

    void SetApplicationInjectedFlag(std::shared_ptr<IApplicationInjectedFlag> flag) {
        isApplicationInjected_ = std::move(flag);
    }
    void SetApplicationInjectedEvent(EventSignalContainer<>* event) { applicationInjected_ = event; }

    static void Describe(engine::TypeBuilder<InjectionPersistentSingleton>& t) {
        using engine::FieldAccess;
        t.template Base<PersistentSingleton<T>>()
            .template Field<&InjectionPersistentSingleton::isApplicationInjected_>("_isApplicationInjected",
                                                                                   FieldAccess::Private)
            .template Field<&InjectionPersistentSingleton::applicationInjected_>("_applicationInjected",
                                                                                 FieldAccess::Private);
    }

protected:
    virtual void OnInitializeInjected() {}
    virtual void OnInitializeNonInjected() {}
    virtual void OnInstanceDestroyedInjected() {}
    virtual void OnInstanceDestroyedNonInjected() {}

    void OnInitialize() override {
        PersistentSingleton<T>::OnInitialize();
        if (applicationInjected_) applicationInjected_->Register(InjectedAction());
        if (isApplicationInjected_ != nullptr && isApplicationInjected_->IsAvailable() &&
            isApplicationInjected_->Value()) {
            OnApplicationInjected();
            return;
        }
        OnInitializeNonInjected();
    }

    void OnInstanceDestroyed() override {
        PersistentSingleton<T>::OnInstanceDestroyed();
        if (applicationInjected_) applicationInjected_->Unregister(InjectedAction());
        if (FlagValue()) {
            OnInstanceDestroyedInjected();
        } else {
            OnInstanceDestroyedNonInjected();
        }
    }

private:
    void OnApplicationInjected() {
        (void)FlagValue();
        isInjected_ = true;
        OnInitializeInjected();
    }
    Action<> InjectedAction() { return Action<>(this, &InjectionPersistentSingleton::OnApplicationInjected); }
    bool FlagValue() const { return isApplicationInjected_ != nullptr && isApplicationInjected_->Value(); }

    std::shared_ptr<IApplicationInjectedFlag> isApplicationInjected_;
    engine::Ref<EventSignalContainer<>> applicationInjected_;
    bool isInjected_ = false;
};

} // namespace kestrun
