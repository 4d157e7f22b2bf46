#pragma once
// The key under which a blackboard files a variable. Key assets (and any
// other key object) are kept by identity; pseudo keys are values, kept as
// copies, so a copy of the filed pseudo key finds the variable again and a
// pseudo key made anew from the same id does not.

#include <cstddef>
#include <functional>
#include <optional>

#include "framework/variables/keys/variable_key_provider.h"
#include "framework/variables/keys/variable_pseudo.h"

namespace kestrun {

class VariableKeyHandle {
public:
    // A pseudo key by value, any other key by identity.
    explicit VariableKeyHandle(const IVariableKeyProvider<>& key);
    // A key known not to be a pseudo key (every typed key).
    static VariableKeyHandle Identity(const IVariableKeyProvider<>& key) { return VariableKeyHandle(&key); }

    const IVariableKeyProvider<>& Key() const { return pseudo_ ? *pseudo_ : *key_; }
    bool IsPseudo() const { return pseudo_.has_value(); }

    friend bool operator==(const VariableKeyHandle& a, const VariableKeyHandle& b) {
        if (a.pseudo_ || b.pseudo_) return a.pseudo_ && b.pseudo_ && *a.pseudo_ == *b.pseudo_;
        return a.key_ == b.key_;
    }
    size_t Hash() const { return pseudo_ ? pseudo_->Hash() : std::hash<const void*>{}(key_); }

private:
    explicit VariableKeyHandle(const IVariableKeyProvider<>* key) : key_(key) {}

    const IVariableKeyProvider<>* key_ = nullptr;
    std::optional<VariablePseudo> pseudo_;
};

} // namespace kestrun

template <>
struct std::hash<kestrun::VariableKeyHandle> {
    size_t operator()(const kestrun::VariableKeyHandle& key) const { return key.Hash(); }
};
