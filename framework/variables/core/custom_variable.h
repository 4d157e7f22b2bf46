#pragma once
// The part of every framework variable that does not depend on its value
// type: flags, the lock, the key and blackboard it was created under, the
// untyped reads and writes of the value, the changed event and the
// contribution handler. The typed variable is CustomVariable<T>
// (typed_variable.h), a thin layer for get, set and the change test.
//
// The value type reaches this part as data: the value's address and one
// constant table per value type (VariableValueOps). Overriding the untyped
// interface in every CustomVariable<T> instead would cost each value type
// an override and its thunks per function.

#include <string>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/object.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/contributions/contribution_handler.h"
#include "framework/variables/keys/custom_variable_key_provider.h"
#include "framework/variables/core/variable.h"
#include "framework/variables/core/variable_flags.h"
#include "framework/variables/core/variable_fwd.h"
#include "framework/variables/keys/variable_pseudo.h"

namespace kestrun {

// What a value type supplies to the untyped part of its variables.
struct VariableValueOps {
    const engine::TypeInfo& (*valueType)();
    const engine::TypeInfo& (*variableType)();
    // Makes other, a variable of the same value type, write into self
    // through its weave (weave) or its framework mirror slot.
    void (*registerPeer)(CustomVariable<>& self, IVariable<>* other, bool weave);
    // InitializeContribution of self, with the handler bound to self.
    ContributionHandler<>* (*initializeContribution)(CustomVariable<>& self);
    void (*requestValueCheck)(CustomVariable<>& self);
    void (*clearAllDelegators)(CustomVariable<>& self);
};

template <>
class CustomVariable<void> : public VariableFlags {
public:
    using ChangedEvent = IVariable<>::ChangedEvent;

    CustomVariable(const CustomVariable&) = delete;
    CustomVariable& operator=(const CustomVariable&) = delete;
    ~CustomVariable() override;

    // --- IVariable<>

    const engine::TypeInfo& ValueType() const override { return ops_->valueType(); }
    // CustomVariable<T>, also for subclasses.
    const engine::TypeInfo& VariableType() const override { return ops_->variableType(); }
    engine::Boxed BoxedValue() const override;
    void SetBoxedValue(const engine::Boxed& value) override;
    bool ImportFromGlobalBlackboard() const override { return injectFromGlobalBlackboard_; }
    void SetImportFromGlobalBlackboard(bool on) override { injectFromGlobalBlackboard_ = on; }
    bool IsCustomVariable() const override { return true; }
    // other must be a variable of the same value type; NullReferenceError
    // otherwise.
    void RegisterToWeave(IVariable<>* other) override { ops_->registerPeer(*this, other, true); }
    void RegisterToKestrun(IVariable<>* other) override { ops_->registerPeer(*this, other, false); }
    ChangedEvent& onVariableChanged() override { return onVariableChanged_; }
    void ClearAllDelegators() override { ops_->clearAllDelegators(*this); }
    void RequestValueCheck() override { ops_->requestValueCheck(*this); }
    bool ContainsContribution(const std::string& tag) override;
    void RemoveContribution(const std::string& tag) override;

    // --- keys and blackboard

    // The pseudo key the variable was created under, if any.
    const VariablePseudo& PseudoKey() const { return pseudoKey_; }
    void SetPseudoKey(const VariablePseudo& key) { pseudoKey_ = key; }
    // The key asset the variable was created under; null when none was set
    // or it has been destroyed.
    const ICustomVariableKeyProvider* CustomKey() const;
    void SetCustomKey(const ICustomVariableKeyProvider* key);

    // The live key asset, else the pseudo key.
    const IVariableKeyProvider<>& AssignedKey() const;
    // A key asset goes to CustomKey, a pseudo key is copied to PseudoKey;
    // null and other keys change nothing. The other one is left as it was,
    // so a variable given a key asset keeps reporting it.
    void SetAssignedKey(const IVariableKeyProvider<>* key);

    // Set by the blackboard that created the variable; never called by it.
    IVariableBlackboard* AssignedBlackboard() const { return assignedBlackboard_; }
    void SetAssignedBlackboard(IVariableBlackboard* blackboard) { assignedBlackboard_ = blackboard; }

    // --- hooks of the variable classes

    virtual bool ContributionSupported() const { return false; }
    // Asks InitializeContribution once per variable.
    void EnsureContributionInitialization();

    static void Describe(engine::TypeBuilder<CustomVariable<>>& t) {
        t.Implements<IVariable<>>();
        t.info().name = t.info().fullName = "CustomVariable";
    }

protected:
    // value is the typed variable's own value, of the type ops describes.
    CustomVariable(const VariableValueOps& ops, void* value) : ops_(&ops), value_(value) {}

    // The tag of an untagged delegated set; shared, so that a set builds no
    // text of its own.
    static const std::string& NoTag();
    // The handler when contributions are supported (made on first use).
    ContributionHandler<>* Contributions();
    // The handler once contributions started; never starts them.
    ContributionHandler<>* StartedContributions() const {
        return contributionInitialized_ ? contributionHandler_ : nullptr;
    }

    bool injectFromGlobalBlackboard_ = false;
    ChangedEvent onVariableChanged_;

private:
    const VariableValueOps* ops_;
    void* value_;
    // Owned; made by the variable's InitializeContribution.
    ContributionHandler<>* contributionHandler_ = nullptr;
    bool contributionInitialized_ = false;
    VariablePseudo pseudoKey_;
    const ICustomVariableKeyProvider* customKey_ = nullptr;
    // Set when the key is an engine object (key assets are), so that a
    // destroyed one reads as none.
    engine::Ref<engine::Object> customKeyObject_;
    bool customKeyIsObject_ = false;
    IVariableBlackboard* assignedBlackboard_ = nullptr;
};

} // namespace kestrun
