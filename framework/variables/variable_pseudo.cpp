/*
 * Implements an identity for a variable known only by id and value type, with a blackboard id
 * derived from the type and a list of importable ids rebuilt on demand. Equality and hash cover
 * the same four members, so equal objects hash alike.
 */
#include "framework/variables/variable_pseudo.h"

#include <utility>

#include "framework/variables/short_type_name.h"

namespace kestrun {

VariablePseudo::VariablePseudo(std::string id, const engine::TypeInfo* valueType)
    : _id(std::move(id)),
      _importableBlackboardIDs(std::make_shared<const IdList>()),
      _createdPseudoIDs(true),
      _valueType(valueType) {}

std::string VariablePseudo::GlobalBlackboardID() const {
    std::string id = "Pseudo-";
    if (_valueType != nullptr) id += ShortTypeName(*_valueType);
    return id;
}

const std::vector<std::string>& VariablePseudo::ImportableBlackboardIDs() const {
    // Runs only while the flag is false; the fresh list and the raised flag both count in equality
    // and hash.
    if (!_createdPseudoIDs) {
        _importableBlackboardIDs = std::make_shared<const IdList>();
        _createdPseudoIDs = true;
    }
    return *_importableBlackboardIDs;
}

// The id lists are compared by pointer, so two lists with equal contents still differ.
bool operator==(const VariablePseudo& a, const VariablePseudo& b) {
    return a._id == b._id && a._importableBlackboardIDs == b._importableBlackboardIDs &&
           a._createdPseudoIDs == b._createdPseudoIDs && a._valueType == b._valueType;
}

size_t VariablePseudo::Hash() const {
    size_t hash = std::hash<std::string>{}(_id);
    auto mix = [&hash](size_t part) { hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    mix(std::hash<const void*>{}(_importableBlackboardIDs.get()));
    mix(std::hash<bool>{}(_createdPseudoIDs));
    mix(std::hash<const void*>{}(_valueType));
    return hash;
}

} // namespace kestrun
