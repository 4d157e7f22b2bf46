#pragma once
// The framework's variable: one value of T that announces its real changes.
//
//   auto health = std::make_shared<CustomVariable<int>>();
//   health->onVariableValueChanged() += Action<int>(&bar, &HealthBar::Show);
//   health->SetValue(80);   // stored; Show(80) when 80 differs from before
//
// Writing, and what each way of writing does:
//
//                       lock       OnValueSet  delegators  events  equalization
//   SetValue            refuses*   yes         if AllMustBeDelegated  yes   always**
//   SetValueInternal    refuses    yes         no          yes     no
//   SetValueDelegated   ignores    yes         yes         yes     when asked
//   SetNonTraced        ignores    no          no          no      no
//   SetBoxedValue       ignores    no          no          no      no
//   * unless AllMustBeDelegated, which goes through SetValueDelegated
//   ** when CanSendEqualizeEvents and a peer is set, even after a refusal
//
// The change test runs only when one of the three value events has a
// subscriber; when it says changed they are raised in this order:
// onVariableValueChanged(new), onValueChangedOldValue(old, new),
// onVariableChanged(variable). Each reads the stored value when it is
// raised, so a handler that sets the variable again (a nested set, which
// runs to its end first) changes what the later events report as new.
//
// Main thread only. A variable is shared and never copied.
//
// Only what needs T is here: the typed reads and writes, the change test
// and the typed events. Flags, the lock, the untyped reads and writes, the
// changed event and the contribution handler belong to CustomVariable<>
// (custom_variable.h), which reaches the value through VariableValueOps.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/types/type_registry.h"
#include "framework/variables/contributions/contribution_handler.h"
#include "framework/variables/core/custom_variable.h"
#include "framework/variables/core/typed_variable_core.h"
#include "framework/variables/core/value_change_test.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_delegate_result.h"

namespace kestrun {

template <class T>
class CustomVariable : public TypedVariableCore<T>, public CustomVariable<> {
public:
    using typename IVariable<T>::Delegator;
    using typename IVariable<T>::RequestEvent;
    using typename IVariable<T>::ValueEvent;
    using typename IVariable<T>::OldValueEvent;
    using typename IVariable<T>::TaggedEvent;
    using ChangedEvent = IVariable<>::ChangedEvent;

    CustomVariable() : CustomVariable<>(kOps, &value_) {}

    // --- IVariable<T>

    T Value() const override { return value_; }
    void SetValue(T value) override {
        if (allMustBeDelegated_) {
            SetValueDelegated(std::move(value), false, false, NoTag());
        } else {
            SetValueInternal(std::move(value));
        }
        SendEqualization();
    }
    VariableDelegateResult<T>& SetValueDelegated(T value, bool sendEqualization, bool sendTag,
                                                 const std::string& tag) override;
    void SetNonTraced(T value) override { value_ = std::move(value); }
    // The value read after the handlers ran, so one that wrote it wins.
    T Request() override {
        this->RaiseRequest();
        return value_;
    }
    ValueEvent& onVariableValueChanged() override { return onVariableValueChanged_; }

    // Without contribution support these act on the value itself.
    void SetContribution(const std::string& tag, T value) override {
        if (ContributionHandler<T>* handler = Typed(Contributions())) handler->SetContribution(tag, std::move(value));
        else SetValue(std::move(value));
    }
    void SetContributionDelegated(const std::string& tag, T value) override {
        if (ContributionHandler<T>* handler = Typed(Contributions()))
            handler->SetContributionDelegated(tag, std::move(value));
        else SetValue(std::move(value));
    }
    T GetContribution(const std::string& tag) override {
        ContributionHandler<T>* handler = Typed(Contributions());
        return handler != nullptr ? handler->GetContribution(tag) : value_;
    }
    // The handler's sum once contributions started; never starts them.
    T ContributionValue() const override {
        ContributionHandler<T>* handler = Typed(StartedContributions());
        return handler != nullptr ? handler->ContributionValue() : value_;
    }

    // --- the variable's own operations

    // The entry a mirrored package variable writes through: the traced
    // store, which never sends the value back.
    void OnEqualizeVariable(T value) { SetValueInternal(std::move(value)); }
    // The traced store: refused while locked; never sends equalization.
    void SetValueInternal(T value) {
        if (isLocked_) return;
        T old = std::move(value_);
        value_ = std::move(value);
        OnValueSet();
        RaiseValueEvents(old);
    }

    // Called after every store of the traced and the delegated set. Declared
    // here, not in CustomVariable<>, so that the set reads it from the
    // variable's first vtable without moving this.
    virtual void OnValueSet() {}
    virtual bool EvaluateIsChanged(const T& oldValue, const T& newValue) const {
        return IsValueChanged(oldValue, newValue);
    }
    virtual std::unique_ptr<ContributionHandler<T>> InitializeContribution() { return {}; }

    static void Describe(engine::TypeBuilder<CustomVariable<T>>& t) {
        t.template Base<CustomVariable<>>().template Implements<IVariable<T>>();
        t.info().fullName = "CustomVariable<" + engine::TypeOf<T>().fullName + ">";
    }

protected:
    T value_{};

private:
    // Every handler of a variable of T is a ContributionHandler<T>.
    static ContributionHandler<T>* Typed(ContributionHandler<>* handler) {
        return static_cast<ContributionHandler<T>*>(handler);
    }

    // The typed operations of the untyped part, one table per value type.
    static void RegisterPeer(CustomVariable<>& self, IVariable<>* other, bool weave);
    static ContributionHandler<>* MakeContributionHandler(CustomVariable<>& self);
    static void RaiseRequestOf(CustomVariable<>& self) { static_cast<CustomVariable&>(self).RaiseRequest(); }
    static void ClearDelegatorsOf(CustomVariable<>& self) { static_cast<CustomVariable&>(self).ClearDelegators(); }
    static constexpr VariableValueOps kOps{&engine::TypeOf<T>,   &engine::TypeOf<CustomVariable<T>>,
                                           &RegisterPeer,        &MakeContributionHandler,
                                           &RaiseRequestOf,      &ClearDelegatorsOf};

    void SendEqualization() {
        if (canSendEqualizeEvents_ && this->onEqualizeVariableFromKestrun_) this->onEqualizeVariableFromKestrun_(T(value_));
    }
    void RaiseValueEvents(const T& old) {
        if (onVariableValueChanged_.HasSubscribers() || this->onValueChangedOldValue_.HasSubscribers() ||
            onVariableChanged_.HasSubscribers())
            RaiseIfChanged(old);
    }
    // Out of line, so that a set nobody listens to stays a few instructions.
    [[gnu::noinline]] void RaiseIfChanged(const T& old) {
        if (!EvaluateIsChanged(old, value_)) return;
        // Copies: a nested set must not change what this raise passes on.
        if (onVariableValueChanged_.HasSubscribers()) onVariableValueChanged_.Invoke(T(value_));
        if (this->onValueChangedOldValue_.HasSubscribers()) this->onValueChangedOldValue_.Invoke(old, T(value_));
        if (onVariableChanged_.HasSubscribers()) onVariableChanged_.Invoke(this);
    }

    ValueEvent onVariableValueChanged_;
};

template <class T>
VariableDelegateResult<T>& CustomVariable<T>::SetValueDelegated(T value, bool sendEqualization, bool sendTag,
                                                                const std::string& tag) {
    T old = value_;
    VariableDelegateResult<T>& record = this->Delegate(old, value, sendTag, tag);
    if (!record.ShouldChange) return record;
    value_ = record.FinalValue;
    OnValueSet();
    RaiseValueEvents(old);
    this->RaiseTagged(sendTag, tag, old, value);
    if (sendEqualization) SendEqualization();
    return record;
}

// other must be a variable of T.
template <class T>
void CustomVariable<T>::RegisterPeer(CustomVariable<>& self, IVariable<>* other, bool weave) {
    auto* peer = dynamic_cast<IVariable<T>*>(other);
    if (peer == nullptr) throw engine::NullReferenceError("Object reference not set to an instance of an object.");
    Action<T> entry(&static_cast<CustomVariable&>(self), &CustomVariable::OnEqualizeVariable);
    if (weave) peer->SetOnEqualizeVariableFromWeave(std::move(entry));
    else peer->SetOnEqualizeVariableFromKestrun(std::move(entry));
}

template <class T>
ContributionHandler<>* CustomVariable<T>::MakeContributionHandler(CustomVariable<>& self) {
    auto& variable = static_cast<CustomVariable&>(self);
    ContributionHandler<T>* handler = variable.InitializeContribution().release();
    if (handler != nullptr) handler->Variable = &variable;
    return handler;
}

} // namespace kestrun
