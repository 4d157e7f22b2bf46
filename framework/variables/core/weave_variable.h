#pragma once
// A graph variable that also answers the framework's variable interfaces,
// so framework code can hold it wherever it holds a framework variable.
//
//   WeaveVariable<int> score("score");
//   score.onVariableValueChanged() += Action<int>(&hud, &Hud::Show);
//   score.SetValue(3);      // the graph write: Show(3) when 3 is new
//
// What differs from CustomVariable<T>:
//   - every write is the graph variable's write: stored, passed to a bound
//     setter, and announced through the graph notification, which alone
//     reaches the framework listeners (hooked on first use of
//     onVariableValueChanged or onVariableChanged, never unhooked);
//   - the lock is stored and announced but no write looks at it;
//   - SetValue delegates when AllMustBeDelegated; no write sends equalization;
//   - contributions are refused with an error log, import with "NotSupported";
//   - in a mirror it only receives: a framework variable's ordinary set
//     writes here through OnEqualizeVariable, nothing is sent back;
//   - onValueChangedOldValue keeps its subscribers but is never raised (the
//     graph notification carries only the new value).

#include <string>
#include <utility>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/types/type_registry.h"
#include "engine/graph/graph_variable.h"
#include "framework/foundation/events/action.h"
#include "framework/variables/core/typed_variable_core.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_flags.h"

namespace kestrun {

// The untyped members every graph variable gains.
class WeaveVariableState : public VariableFlags {
public:
    static constexpr const char* kContributionError =
        "Contribution Not supported directly for Weave variables, use handler manually.";

    bool ImportFromGlobalBlackboard() const override { return false; }
    // Logs "NotSupported"; stores nothing.
    void SetImportFromGlobalBlackboard(bool on) override;
    // CanSendEqualizeEvents is stored and reported only.
    bool IsCustomVariable() const override { return false; }
    bool ContainsContribution(const std::string& tag) override;
    void RemoveContribution(const std::string& tag) override;

protected:
    static void LogContributionError();
};

template <class T>
class WeaveVariable : public engine::GraphVariable<T>, public TypedVariableCore<T>, public WeaveVariableState {
public:
    using typename IVariable<T>::ValueEvent;
    using ChangedEvent = IVariable<>::ChangedEvent;

    WeaveVariable() = default;
    explicit WeaveVariable(std::string name, T value = T{}) : engine::GraphVariable<T>(std::move(name), std::move(value)) {}
    WeaveVariable(const WeaveVariable&) = delete;
    WeaveVariable& operator=(const WeaveVariable&) = delete;

    // --- IVariable<>
    const engine::TypeInfo& ValueType() const override { return engine::TypeOf<T>(); }
    const engine::TypeInfo& VariableType() const override { return engine::TypeOf<WeaveVariable<T>>(); }
    engine::Boxed BoxedValue() const override { return engine::Boxed::Of(this->Read()); }
    // The graph write of the unboxed value: may raise the value events.
    void SetBoxedValue(const engine::Boxed& value) override { this->Write(value.Unbox<T>()); }
    // other must be a variable of T (InvalidCastError).
    void RegisterToWeave(IVariable<>* other) override { Peer(other).SetOnEqualizeVariableFromWeave(EqualizeEntry()); }
    void RegisterToKestrun(IVariable<>* other) override {
        Peer(other).SetOnEqualizeVariableFromKestrun(EqualizeEntry());
    }
    void ClearAllDelegators() override { this->ClearDelegators(); }
    void RequestValueCheck() override { this->RaiseRequest(); }
    // Asking for the event hooks the graph notification.
    ChangedEvent& onVariableChanged() override {
        EnsureRegister();
        return onVariableChanged_;
    }

    // --- IVariable<T>
    T Value() const override { return this->Read(); }
    void SetValue(T value) override {
        if (AllMustBeDelegated()) SetValueDelegated(std::move(value), false, false, {});
        else this->Write(value);
    }
    // sendEqualization is accepted and unused: a graph variable never sends.
    VariableDelegateResult<T>& SetValueDelegated(T value, bool sendEqualization, bool sendTag,
                                                 const std::string& tag) override;
    void SetNonTraced(T value) override { this->Store(value); }
    T Request() override {
        this->RequestValueCheck();
        return this->Read();
    }
    ValueEvent& onVariableValueChanged() override {
        EnsureRegister();
        return onVariableValueChangedPrivate_;
    }
    void SetContribution(const std::string&, T) override { LogContributionError(); }
    void SetContributionDelegated(const std::string&, T) override { LogContributionError(); }
    T GetContribution(const std::string&) override {
        LogContributionError();
        return this->Read();
    }
    T ContributionValue() const override {
        LogContributionError();
        return this->Read();
    }

    // --- the graph side of a mirror
    // Where a mirrored framework variable writes; never sends back.
    void OnEqualizeVariable(T value) { SetValueInternal(std::move(value)); }
    void SetValueInternal(T value) { this->Write(value); }
    bool IsHooked() const { return wasRegistered_; }

    static void Describe(engine::TypeBuilder<WeaveVariable<T>>& t) {
        t.template Implements<IVariable<T>>();
        t.info().fullName = "WeaveVariable<" + engine::TypeOf<T>().fullName + ">";
    }

private:
    IVariable<T>& Peer(IVariable<>* other) const {
        auto* typed = dynamic_cast<IVariable<T>*>(other);
        if (typed == nullptr) throw engine::InvalidCastError("Specified cast is not valid.");
        return *typed;
    }
    Action<T> EqualizeEntry() { return Action<T>(this, &WeaveVariable::OnEqualizeVariable); }

    void EnsureRegister() {
        if (wasRegistered_) return;
        wasRegistered_ = true;
        this->AddValueChangedListener([this](const engine::Boxed& value) { OnVariableValueChanged(value); });
    }
    void OnVariableValueChanged(const engine::Boxed& value) {
        if (onVariableValueChangedPrivate_.HasSubscribers()) onVariableValueChangedPrivate_.Invoke(value.Unbox<T>());
        if (onVariableChanged_.HasSubscribers()) onVariableChanged_.Invoke(this);
    }

    bool wasRegistered_ = false;
    ValueEvent onVariableValueChangedPrivate_;
    ChangedEvent onVariableChanged_;
};

template <class T>
VariableDelegateResult<T>& WeaveVariable<T>::SetValueDelegated(T value, bool, bool sendTag, const std::string& tag) {
    T old = this->Read();
    VariableDelegateResult<T>& record = this->Delegate(old, value, sendTag, tag);
    if (!record.ShouldChange) return record;
    this->Write(record.FinalValue);
    this->RaiseTagged(sendTag, tag, old, value);
    return record;
}

} // namespace kestrun
