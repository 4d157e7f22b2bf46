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

#include <memory>
#include <string>
#include <utility>

#include "engine/core/boxed.h"
#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "framework/variables/contribution_handler.h"
#include "framework/variables/custom_variable.h"
#include "framework/variables/typed_variable_core.h"
#include "framework/variables/value_change_test.h"
#include "framework/variables/variable.h"
#include "framework/variables/variable_delegate_result.h"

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

    CustomVariable() = default;

    // --- IVariable<>

    const engine::TypeInfo& ValueType() const override { return engine::TypeOf<T>(); }
    // CustomVariable<T>, also for subclasses.
    const engine::TypeInfo& VariableType() const override { return engine::TypeOf<CustomVariable<T>>(); }
    engine::Boxed BoxedValue() const override { return engine::Boxed::Of(_value); }
    void SetBoxedValue(const engine::Boxed& value) override {
        T converted{};
        value.StoreTo(engine::TypeOf<T>(), &converted);
        _value = std::move(converted);
    }
    // other must be a variable of T; NullReferenceError otherwise.
    void RegisterToWeave(IVariable<>* other) override {
        Peer(other).SetOnEqualizeVariableFromWeave(EqualizeEntry());
    }
    void RegisterToKestrun(IVariable<>* other) override {
        Peer(other).SetOnEqualizeVariableFromKestrun(EqualizeEntry());
    }
    ChangedEvent& onVariableChanged() override { return _onVariableChanged; }
    bool ContainsContribution(const std::string& tag) override {
        ContributionHandler<T>* handler = Contributions();
        return handler != nullptr && handler->ContainsContribution(tag);
    }
    void RemoveContribution(const std::string& tag) override {
        if (ContributionHandler<T>* handler = Contributions()) handler->RemoveContribution(tag);
    }

    // --- IVariable<T>

    T Value() const override { return _value; }
    void SetValue(T value) override {
        if (_allMustBeDelegated) {
            SetValueDelegated(std::move(value), false, false, {});
        } else {
            SetValueInternal(std::move(value));
        }
        SendEqualization();
    }
    VariableDelegateResult<T>& SetValueDelegated(T value, bool sendEqualization, bool sendTag,
                                                 const std::string& tag) override;
    void SetNonTraced(T value) override { _value = std::move(value); }
    // The value read after the handlers ran, so one that wrote it wins.
    T Request() override {
        this->RequestValueCheck();
        return _value;
    }
    ValueEvent& onVariableValueChanged() override { return _onVariableValueChanged; }

    // Without contribution support these act on the value itself.
    void SetContribution(const std::string& tag, T value) override {
        if (ContributionHandler<T>* handler = Contributions()) handler->SetContribution(tag, std::move(value));
        else SetValue(std::move(value));
    }
    void SetContributionDelegated(const std::string& tag, T value) override {
        if (ContributionHandler<T>* handler = Contributions()) handler->SetContributionDelegated(tag, std::move(value));
        else SetValue(std::move(value));
    }
    T GetContribution(const std::string& tag) override {
        ContributionHandler<T>* handler = Contributions();
        return handler != nullptr ? handler->GetContribution(tag) : _value;
    }
    // The handler's sum once contributions started; never starts them.
    T ContributionValue() const override {
        return _contributionInitialized && _contributionHandler ? _contributionHandler->ContributionValue() : _value;
    }

    // --- the variable's own operations

    // The entry a mirrored package variable writes through: the traced
    // store, which never sends the value back.
    void OnEqualizeVariable(T value) { SetValueInternal(std::move(value)); }
    // The traced store: refused while locked; never sends equalization.
    void SetValueInternal(T value) {
        if (_isLocked) return;
        T old = std::move(_value);
        _value = std::move(value);
        OnValueSet();
        RaiseValueEvents(old);
    }

    virtual bool ContributionSupported() const { return false; }
    // Called after every store of the traced and the delegated set.
    virtual void OnValueSet() {}
    virtual bool EvaluateIsChanged(const T& oldValue, const T& newValue) const {
        return IsValueChanged(oldValue, newValue);
    }
    virtual std::unique_ptr<ContributionHandler<T>> InitializeContribution() { return nullptr; }
    // Asks InitializeContribution once per variable.
    void EnsureContributionInitialization() {
        if (_contributionInitialized) return;
        _contributionHandler = InitializeContribution();
        if (_contributionHandler) _contributionHandler->Variable = this;
        _contributionInitialized = true;
    }

    static void Describe(engine::TypeBuilder<CustomVariable<T>>& t) {
        t.template Base<CustomVariable<>>().template Implements<IVariable<T>>();
        t.info().fullName = "CustomVariable<" + engine::TypeOf<T>().fullName + ">";
    }

protected:
    T _value{};

private:
    IVariable<T>& Peer(IVariable<>* other) const {
        auto* typed = dynamic_cast<IVariable<T>*>(other);
        if (typed == nullptr) throw engine::NullReferenceError("Object reference not set to an instance of an object.");
        return *typed;
    }
    Action<T> EqualizeEntry() { return Action<T>(this, &CustomVariable::OnEqualizeVariable); }

    // The handler when contributions are supported (made on first use).
    ContributionHandler<T>* Contributions() {
        if (!ContributionSupported()) return nullptr;
        EnsureContributionInitialization();
        return _contributionHandler.get();
    }

    void SendEqualization() {
        if (_canSendEqualizeEvents && this->_onEqualizeVariableFromKestrun) this->_onEqualizeVariableFromKestrun(T(_value));
    }
    bool AnyValueListener() const {
        return _onVariableValueChanged.HasSubscribers() || this->_onValueChangedOldValue.HasSubscribers() ||
               _onVariableChanged.HasSubscribers();
    }
    void RaiseValueEvents(const T& old) {
        if (AnyValueListener()) RaiseIfChanged(old);
    }
    // Out of line, so that a set nobody listens to stays a few instructions.
    [[gnu::noinline]] void RaiseIfChanged(const T& old) {
        if (!EvaluateIsChanged(old, _value)) return;
        // Copies: a nested set must not change what this raise passes on.
        _onVariableValueChanged.Invoke(T(_value));
        this->_onValueChangedOldValue.Invoke(old, T(_value));
        _onVariableChanged.Invoke(this);
    }

    std::unique_ptr<ContributionHandler<T>> _contributionHandler;
    bool _contributionInitialized = false;
    ValueEvent _onVariableValueChanged;
    ChangedEvent _onVariableChanged;
};

template <class T>
VariableDelegateResult<T>& CustomVariable<T>::SetValueDelegated(T value, bool sendEqualization, bool sendTag,
                                                                const std::string& tag) {
    T old = _value;
    VariableDelegateResult<T>& record = this->Delegate(old, value, sendTag, tag);
    if (!record.ShouldChange) return record;
    _value = record.FinalValue;
    OnValueSet();
    RaiseValueEvents(old);
    this->RaiseTagged(sendTag, tag, old, value);
    if (sendEqualization) SendEqualization();
    return record;
}

} // namespace kestrun
