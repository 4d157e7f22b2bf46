#pragma once
// The variable interfaces: IVariable<> is what blackboards, save files and
// untyped UI work with; IVariable<T> adds the typed value, its four ways of
// writing and its events.
//
//   ordinary set   SetValue         goes through SetValueDelegated when
//                                   AllMustBeDelegated, else the traced store
//                                   (refused while locked); then equalization
//   delegated set  SetValueDelegated   change delegators decide; ignores the lock
//   silent store   SetNonTraced, SetBoxedValue   no lock, hook, event or equalization
//
// Events are multicast lists reached through accessors:
//
//   variable.onVariableValueChanged() += Action<int>(&hud, &Hud::ShowScore);
//
// A variable is shared (std::shared_ptr) by the blackboards, fields and
// nodes that hold it; events pass it as a plain pointer, valid for the call.

#include <string>

#include "engine/core/types/boxed.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/events/action.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/variable_delegate_result.h"
#include "framework/variables/core/variable_fwd.h"

namespace kestrun {

template <>
class IVariable<void> {
public:
    using ChangedEvent = MulticastAction<IVariable<>*>;

    virtual ~IVariable() = default;

    virtual bool AllMustBeDelegated() const = 0;
    virtual void SetAllMustBeDelegated(bool on) = 0;
    virtual const engine::TypeInfo& ValueType() const = 0;
    virtual const engine::TypeInfo& VariableType() const = 0;
    // A value type is copied into a new box on every read.
    virtual engine::Boxed BoxedValue() const = 0;
    // The silent store of an untyped value. A value type must be exactly T
    // (InvalidCastError), and cannot be null (NullReferenceError).
    virtual void SetBoxedValue(const engine::Boxed& value) = 0;
    virtual bool IsImportable() const = 0;
    virtual void SetIsImportable(bool on) = 0;
    virtual bool IsSavedDynamically() const = 0;
    virtual void SetIsSavedDynamically(bool on) = 0;
    virtual bool ImportFromGlobalBlackboard() const = 0;
    virtual void SetImportFromGlobalBlackboard(bool on) = 0;
    virtual bool IsCustomVariable() const = 0;
    virtual bool CanSendEqualizeEvents() const = 0;
    virtual void SetCanSendEqualizeEvents(bool on) = 0;
    // Mirroring: makes other write into this variable (see CustomVariable).
    virtual void RegisterToWeave(IVariable<>* other) = 0;
    virtual void RegisterToKestrun(IVariable<>* other) = 0;
    virtual ChangedEvent& onVariableChanged() = 0;
    virtual ChangedEvent& onVariableLockChanged() = 0;
    virtual void ClearAllDelegators() = 0;
    virtual void RequestValueCheck() = 0;
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool locked) = 0;
    virtual bool ContainsContribution(const std::string& tag) = 0;
    virtual void RemoveContribution(const std::string& tag) = 0;

    static void Describe(engine::TypeBuilder<IVariable<>>& t) {
        t.Interface();
        t.info().name = t.info().fullName = "IVariable";
    }
};

template <class T>
class IVariable : public virtual IVariable<> {
public:
    using Delegator = Action<VariableDelegateResult<T>&>;
    using RequestEvent = MulticastAction<IVariable<T>*>;
    using ValueEvent = MulticastAction<T>;
    using OldValueEvent = MulticastAction<T, T>;
    // (variable, tag, old value, requested value)
    using TaggedEvent = MulticastAction<IVariable<T>*, std::string, T, T>;

    virtual T Value() const = 0;
    // The ordinary set.
    virtual void SetValue(T value) = 0;
    T GetValue() const { return Value(); }
    virtual const Action<T>& onEqualizeVariableFromWeave() const = 0;
    virtual void SetOnEqualizeVariableFromWeave(Action<T> callback) = 0;
    virtual const Action<T>& onEqualizeVariableFromKestrun() const = 0;
    virtual void SetOnEqualizeVariableFromKestrun(Action<T> callback) = 0;
    virtual void RegisterChangeDelegator(Delegator delegator) = 0;
    virtual void UnregisterChangeDelegator(const Delegator& delegator) = 0;
    // The returned record is the variable's own, overwritten by its next
    // delegated set.
    virtual VariableDelegateResult<T>& SetValueDelegated(T value, bool sendEqualization, bool sendTag,
                                                         const std::string& tag) = 0;
    virtual void SetNonTraced(T value) = 0;
    // Lets the providers refresh the value, then reads it.
    virtual T Request() = 0;
    virtual RequestEvent& onRequest() = 0;
    virtual ValueEvent& onVariableValueChanged() = 0;
    virtual OldValueEvent& onValueChangedOldValue() = 0;
    virtual TaggedEvent& onTaggedVariableChange() = 0;
    virtual void SetContribution(const std::string& tag, T value) = 0;
    virtual void SetContributionDelegated(const std::string& tag, T value) = 0;
    virtual T GetContribution(const std::string& tag) = 0;
    virtual T ContributionValue() const = 0;

    static void Describe(engine::TypeBuilder<IVariable<T>>& t) {
        t.Interface().template Implements<IVariable<>>();
        t.info().fullName = "IVariable<" + engine::TypeOf<T>().fullName + ">";
    }
};

} // namespace kestrun
