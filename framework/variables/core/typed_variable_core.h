#pragma once
// What every typed variable shares, whether the framework's or a graph's:
// the change delegators and their one record, the mirror slots, and the
// request, old-value and tagged events. How the value is held, written and
// announced belongs to the class on top, and so do the untyped
// ClearAllDelegators and RequestValueCheck (ClearDelegators, RaiseRequest).

#include <string>
#include <utility>

#include "framework/foundation/events/action.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_delegate_result.h"

namespace kestrun {

template <class T>
class TypedVariableCore : public IVariable<T> {
public:
    using typename IVariable<T>::Delegator;
    using typename IVariable<T>::RequestEvent;
    using typename IVariable<T>::OldValueEvent;
    using typename IVariable<T>::TaggedEvent;

    const Action<T>& onEqualizeVariableFromWeave() const override { return onEqualizeVariableFromWeave_; }
    void SetOnEqualizeVariableFromWeave(Action<T> callback) override {
        onEqualizeVariableFromWeave_ = std::move(callback);
    }
    const Action<T>& onEqualizeVariableFromKestrun() const override { return onEqualizeVariableFromKestrun_; }
    void SetOnEqualizeVariableFromKestrun(Action<T> callback) override {
        onEqualizeVariableFromKestrun_ = std::move(callback);
    }
    // From the first registration on, every delegated set runs the list,
    // even an empty one, until ClearAllDelegators.
    void RegisterChangeDelegator(Delegator delegator) override {
        changeDelegatorsInitialized_ = true;
        changeDelegation_.Subscribe(std::move(delegator));
    }
    void UnregisterChangeDelegator(const Delegator& delegator) override {
        if (changeDelegatorsInitialized_) changeDelegation_.Unsubscribe(delegator);
    }
    RequestEvent& onRequest() override { return onRequest_; }
    OldValueEvent& onValueChangedOldValue() override { return onValueChangedOldValue_; }
    TaggedEvent& onTaggedVariableChange() override { return onTaggedVariableChange_; }

protected:
    TypedVariableCore() = default;

    void ClearDelegators() {
        changeDelegatorsInitialized_ = false;
        changeDelegation_.Clear();
    }
    void RaiseRequest() {
        if (onRequest_.HasSubscribers()) onRequest_.Invoke(this);
    }

    // The first half of a delegated set from old to value: fills the record
    // and runs the delegators. When its ShouldChange is still set, the value
    // to store is its FinalValue. Each delegator sees what the ones before
    // it wrote; a nested delegated set overwrites the record, and its
    // outcome stands.
    VariableDelegateResult<T>& Delegate(const T& old, const T& value, bool sendTag, const std::string& tag) {
        VariableDelegateResult<T>& record = delegateResult_;
        record.HasTag = sendTag;
        record.OldValue = old;
        record.NewValue = value;
        record.Tag = tag;
        record.Variable = this;
        record.FinalValue = value;
        record.ShouldChange = true;
        if (changeDelegatorsInitialized_) changeDelegation_.Invoke(record);
        return record;
    }
    // The tagged event of a delegated set reports the requested value.
    void RaiseTagged(bool sendTag, const std::string& tag, const T& old, const T& requested) {
        if (sendTag && onTaggedVariableChange_.HasSubscribers()) onTaggedVariableChange_.Invoke(this, tag, old, requested);
    }

    Action<T> onEqualizeVariableFromWeave_;
    Action<T> onEqualizeVariableFromKestrun_;
    RequestEvent onRequest_;
    OldValueEvent onValueChangedOldValue_;
    TaggedEvent onTaggedVariableChange_;

private:
    VariableDelegateResult<T> delegateResult_;
    MulticastAction<VariableDelegateResult<T>&> changeDelegation_;
    bool changeDelegatorsInitialized_ = false;
};

} // namespace kestrun
