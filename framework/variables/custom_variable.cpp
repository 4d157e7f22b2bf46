/*
 * Implements the part of a framework variable that needs no value type at compile time. Boxed
 * access works on the value's address and runtime type, contributions go through a handler made on
 * first use, and the assigned key is either an asset or a pseudo key.
 */
#include "framework/variables/custom_variable.h"

namespace kestrun {

CustomVariable<void>::~CustomVariable() { delete _contributionHandler; }

engine::Boxed CustomVariable<void>::BoxedValue() const { return engine::Boxed::FromAddress(ValueType(), value_); }

// StoreTo checks the box before it writes, so a refused value leaves the
// variable as it was.
void CustomVariable<void>::SetBoxedValue(const engine::Boxed& value) { value.StoreTo(ValueType(), value_); }

const std::string& CustomVariable<void>::NoTag() {
    static const std::string none;
    return none;
}

bool CustomVariable<void>::ContainsContribution(const std::string& tag) {
    ContributionHandler<>* handler = Contributions();
    return handler != nullptr && handler->ContainsContribution(tag);
}

void CustomVariable<void>::RemoveContribution(const std::string& tag) {
    if (ContributionHandler<>* handler = Contributions()) handler->RemoveContribution(tag);
}

void CustomVariable<void>::EnsureContributionInitialization() {
    // The flag, not the pointer, marks the work as done, so a null result is kept and not
    // requested again.
    if (_contributionInitialized) return;
    _contributionHandler = ops_->initializeContribution(*this);
    _contributionInitialized = true;
}

ContributionHandler<>* CustomVariable<void>::Contributions() {
    if (!ContributionSupported()) return nullptr;
    EnsureContributionInitialization();
    return _contributionHandler;
}

const ICustomVariableKeyProvider* CustomVariable<void>::CustomKey() const {
    // Tests the handle before the raw pointer is handed out, since that pointer would dangle once
    // the asset is destroyed. Keys that are not engine objects skip the test, because their handle
    // is null from the start.
    if (_customKeyIsObject && _customKeyObject.get() == nullptr) return nullptr;
    return _customKey;
}

void CustomVariable<void>::SetCustomKey(const ICustomVariableKeyProvider* key) {
    // A null key casts to null, so passing null clears all three fields.
    const auto* object = dynamic_cast<const engine::Object*>(key);
    _customKey = key;
    _customKeyObject = const_cast<engine::Object*>(object);
    _customKeyIsObject = object != nullptr;
}

const IVariableKeyProvider<>& CustomVariable<void>::AssignedKey() const {
    if (const ICustomVariableKeyProvider* key = CustomKey()) return *key;
    return _pseudoKey;
}

void CustomVariable<void>::SetAssignedKey(const IVariableKeyProvider<>* key) {
    if (const auto* asset = dynamic_cast<const ICustomVariableKeyProvider*>(key)) {
        SetCustomKey(asset);
    } else if (const auto* pseudo = dynamic_cast<const VariablePseudo*>(key)) {
        _pseudoKey = *pseudo;
    }
}

} // namespace kestrun
