#pragma once
// The key of a variable created by text id rather than through a key asset.
// A small value: copies of one pseudo key share its (always empty) import
// list, and that shared list is part of its identity, so
//
//   VariablePseudo a("coins", &TypeOf<int>());
//   VariablePseudo copy = a;                      // copy == a
//   VariablePseudo b("coins", &TypeOf<int>());    // b != a: a list of its own
//
// Blackboards therefore file copies of the one key they made and find the
// variable again by id text.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/variables/keys/variable_key_provider.h"

namespace kestrun {

class VariablePseudo final : public IVariableKeyProvider<> {
public:
    // A key with no id, no type and no list yet (it makes its list when
    // first asked).
    VariablePseudo() = default;
    VariablePseudo(std::string id, const engine::TypeInfo* valueType);

    bool ShowInSceneGUI() const override { return false; }
    // "Pseudo-" + the short name of the value type.
    std::string GlobalBlackboardID() const override;
    std::string VariableID() const override { return id_; }
    const engine::TypeInfo* ValueType() const override { return valueType_; }
    const std::vector<std::string>& ImportableBlackboardIDs() const override;
    // Pseudo keys copy no values.
    engine::Boxed CopyValue(const IVariable<>*) const override { return {}; }

    std::string StringID() const override { return id_; }
    void SetIDEditor(const std::string& id) override { id_ = id; }

    // Field by field: the id by text, the list by identity, the type by
    // identity.
    friend bool operator==(const VariablePseudo& a, const VariablePseudo& b);
    size_t Hash() const;

private:
    using IdList = std::vector<std::string>;

    std::string id_;
    // Made once and never replaced, so asking for it keeps the key's identity.
    mutable std::shared_ptr<const IdList> importableBlackboardIDs_;
    mutable bool createdPseudoIDs_ = false;
    const engine::TypeInfo* valueType_ = nullptr;
};

} // namespace kestrun

template <>
struct std::hash<kestrun::VariablePseudo> {
    size_t operator()(const kestrun::VariablePseudo& key) const { return key.Hash(); }
};
