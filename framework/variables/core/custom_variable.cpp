/*
 * Implements the untyped half of a variable: the value is read and written through its address and
 * type description, and tag operations go through Contributions(), which makes the handler on
 * first use. Key lookups prefer a live key asset and fall back to the stored pseudo key.
 */
#include "framework/variables/core/custom_variable.h"

namespace kestrun {

CustomVariable<void>::~CustomVariable() { delete contributionHandler_; }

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
    if (contributionInitialized_) return;
    contributionHandler_ = ops_->initializeContribution(*this);
    // Set after the call, so an initialization that throws is tried again on the next use, while a
    // null handler is remembered and not asked for again.
    contributionInitialized_ = true;
}

ContributionHandler<>* CustomVariable<void>::Contributions() {
    if (!ContributionSupported()) return nullptr;
    EnsureContributionInitialization();
    return contributionHandler_;
}

const ICustomVariableKeyProvider* CustomVariable<void>::CustomKey() const {
    // The flag tells a destroyed key asset from a key that was never an engine object: both have a
    // null reference here, but the second is still valid.
    if (customKeyIsObject_ && customKeyObject_.get() == nullptr) return nullptr;
    return customKey_;
}

void CustomVariable<void>::SetCustomKey(const ICustomVariableKeyProvider* key) {
    // A null key casts to null, so passing null clears the pointer, the reference and the flag
    // together.
    const auto* object = dynamic_cast<const engine::Object*>(key);
    customKey_ = key;
    customKeyObject_ = const_cast<engine::Object*>(object);
    customKeyIsObject_ = object != nullptr;
}

const IVariableKeyProvider<>& CustomVariable<void>::AssignedKey() const {
    if (const ICustomVariableKeyProvider* key = CustomKey()) return *key;
    return pseudoKey_;
}

void CustomVariable<void>::SetAssignedKey(const IVariableKeyProvider<>* key) {
    if (const auto* asset = dynamic_cast<const ICustomVariableKeyProvider*>(key)) {
        SetCustomKey(asset);
    } else if (const auto* pseudo = dynamic_cast<const VariablePseudo*>(key)) {
        pseudoKey_ = *pseudo;
    }
}

} // namespace kestrun
