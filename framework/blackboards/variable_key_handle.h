#pragma once
// The key under which a blackboard files a variable. Key assets (and any
// other key object) are kept by identity; pseudo keys are values, kept as
// copies, so a copy of the filed pseudo key finds the variable again and a
// pseudo key made anew from the same id does not.

#include <cstddef>
#include <functional>
#include <optional>

#include "framework/variables/variable_key_provider.h"
#include "framework/variables/variable_pseudo.h"

namespace kestrun {

class VariableKeyHandle {
public:
    // A pseudo key by value, any other key by identity.
    explicit VariableKeyHandle(const IVariableKeyProvider<>& key);
    // A key known not to be a pseudo key (every typed key).
    static VariableKeyHandle Identity(const IVariableKeyProvider<>& key) { return VariableKeyHandle(&key); }

    const IVariableKeyProvider<>& Key() const { return _pseudo ? *_pseudo : *_key; }
    bool IsPseudo() const { return _pseudo.has_value(); }

    friend bool operator==(const VariableKeyHandle& a, const VariableKeyHandle& b) {
        if (a._pseudo || b._pseudo) return a._pseudo && b._pseudo && *a._pseudo == *b._pseudo;
        return a._key == b._key;
    }
    size_t Hash() const { return _pseudo ? _pseudo->Hash() : std::hash<const void*>{}(_key); }

private:
    explicit VariableKeyHandle(const IVariableKeyProvider<>* key) : _key(key) {}

    const IVariableKeyProvider<>* _key = nullptr;
    std::optional<VariablePseudo> _pseudo;
};

} // namespace kestrun

template <>
struct std::hash<kestrun::VariableKeyHandle> {
    size_t operator()(const kestrun::VariableKeyHandle& key) const { return key.Hash(); }
};
