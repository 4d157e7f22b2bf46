/*
 * Builds the pseudo key's texts, import list and identity. Equality and hash read the same four
 * fields, so equal keys hash alike. The list counts by pointer, which ties a key to the copies
 * sharing it.
 */
#include "framework/variables/keys/variable_pseudo.h"

#include <utility>

#include "framework/variables/core/short_type_name.h"

namespace kestrun {

VariablePseudo::VariablePseudo(std::string id, const engine::TypeInfo* valueType)
    : id_(std::move(id)),
      importableBlackboardIDs_(std::make_shared<const IdList>()),
      createdPseudoIDs_(true),
      valueType_(valueType) {}

std::string VariablePseudo::GlobalBlackboardID() const {
    std::string id = "Pseudo-";
    if (valueType_ != nullptr) id += ShortTypeName(*valueType_);
    return id;
}

const std::vector<std::string>& VariablePseudo::ImportableBlackboardIDs() const {
    // Only a default-constructed key gets here without a list. Making it changes the key's
    // equality and hash, and a copy taken earlier makes its own list and then compares unequal.
    if (!createdPseudoIDs_) {
        importableBlackboardIDs_ = std::make_shared<const IdList>();
        createdPseudoIDs_ = true;
    }
    return *importableBlackboardIDs_;
}

bool operator==(const VariablePseudo& a, const VariablePseudo& b) {
    return a.id_ == b.id_ && a.importableBlackboardIDs_ == b.importableBlackboardIDs_ &&
           a.createdPseudoIDs_ == b.createdPseudoIDs_ && a.valueType_ == b.valueType_;
}

size_t VariablePseudo::Hash() const {
    size_t hash = std::hash<std::string>{}(id_);
    auto mix = [&hash](size_t part) { hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    mix(std::hash<const void*>{}(importableBlackboardIDs_.get()));
    mix(std::hash<bool>{}(createdPseudoIDs_));
    mix(std::hash<const void*>{}(valueType_));
    return hash;
}

} // namespace kestrun
