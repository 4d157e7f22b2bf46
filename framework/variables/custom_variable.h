#pragma once
// The part of every framework variable that does not depend on its value
// type: flags, the lock, and the key and blackboard it was created under.
// The typed variable is CustomVariable<T> (typed_variable.h).

#include "engine/core/object.h"
#include "framework/variables/custom_variable_key_provider.h"
#include "framework/variables/variable.h"
#include "framework/variables/variable_flags.h"
#include "framework/variables/variable_fwd.h"
#include "framework/variables/variable_pseudo.h"

namespace kestrun {

template <>
class CustomVariable<void> : public VariableFlags {
public:
    CustomVariable(const CustomVariable&) = delete;
    CustomVariable& operator=(const CustomVariable&) = delete;

    bool ImportFromGlobalBlackboard() const override { return _injectFromGlobalBlackboard; }
    void SetImportFromGlobalBlackboard(bool on) override { _injectFromGlobalBlackboard = on; }
    bool IsCustomVariable() const override { return true; }
    void RegisterToWeave(IVariable<>*) override {}
    void RegisterToKestrun(IVariable<>*) override {}
    // The pseudo key the variable was created under, if any.
    const VariablePseudo& PseudoKey() const { return _pseudoKey; }
    void SetPseudoKey(const VariablePseudo& key) { _pseudoKey = key; }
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
    IVariableBlackboard* AssignedBlackboard() const { return _assignedBlackboard; }
    void SetAssignedBlackboard(IVariableBlackboard* blackboard) { _assignedBlackboard = blackboard; }

    static void Describe(engine::TypeBuilder<CustomVariable<>>& t) {
        t.Implements<IVariable<>>();
        t.info().name = t.info().fullName = "CustomVariable";
    }

protected:
    CustomVariable() = default;

    bool _injectFromGlobalBlackboard = false;

private:
    VariablePseudo _pseudoKey;
    const ICustomVariableKeyProvider* _customKey = nullptr;
    // Set when the key is an engine object (key assets are), so that a
    // destroyed one reads as none.
    engine::Ref<engine::Object> _customKeyObject;
    bool _customKeyIsObject = false;
    IVariableBlackboard* _assignedBlackboard = nullptr;
};

} // namespace kestrun
