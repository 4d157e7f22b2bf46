#pragma once
// The records a serialized-dictionary blackboard writes its two maps into
// before they become JSON text plus an object list (KSerialization). Key
// assets and every engine object inside a value land in the object list;
// pseudo keys (id text and value type name), variable classes, flags and
// values land in the text. A value is kept as its own value form (text and
// objects) inside the entry, so any registered value type can be stored
// without a record type per value type.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

// A key asset by reference; otherwise a pseudo key by id and value type.
struct StoredVariableKey {
    engine::Ref<engine::Object> asset;
    std::string pseudoId;
    std::string pseudoType;

    static void Describe(engine::TypeBuilder<StoredVariableKey>& t) {
        t.ValueType()
            .Field<&StoredVariableKey::asset>("asset")
            .Field<&StoredVariableKey::pseudoId>("pseudoId")
            .Field<&StoredVariableKey::pseudoType>("pseudoType");
    }
};

struct StoredVariable {
    // The registered variable class, empty when the class is not registered
    // (the class table's class for the value type is made then).
    std::string variableClass;
    std::string valueJson;
    std::vector<engine::Ref<engine::Object>> valueObjects;
    bool isImportable = false;
    bool importFromGlobalBlackboard = false;
    bool allMustBeDelegated = false;
    bool isSavedDynamically = false;
    bool canSendEqualizeEvents = false;
    bool isLocked = false;

    static void Describe(engine::TypeBuilder<StoredVariable>& t) {
        t.ValueType()
            .Field<&StoredVariable::variableClass>("variableClass")
            .Field<&StoredVariable::valueJson>("valueJson")
            .Field<&StoredVariable::valueObjects>("valueObjects")
            .Field<&StoredVariable::isImportable>("isImportable")
            .Field<&StoredVariable::importFromGlobalBlackboard>("importFromGlobalBlackboard")
            .Field<&StoredVariable::allMustBeDelegated>("allMustBeDelegated")
            .Field<&StoredVariable::isSavedDynamically>("isSavedDynamically")
            .Field<&StoredVariable::canSendEqualizeEvents>("canSendEqualizeEvents")
            .Field<&StoredVariable::isLocked>("isLocked");
    }
};

// One entry of the key map; an entry may hold no variable.
struct StoredDictionaryEntry {
    StoredVariableKey key;
    bool hasVariable = false;
    StoredVariable variable;

    static void Describe(engine::TypeBuilder<StoredDictionaryEntry>& t) {
        t.ValueType()
            .Field<&StoredDictionaryEntry::key>("key")
            .Field<&StoredDictionaryEntry::hasVariable>("hasVariable")
            .Field<&StoredDictionaryEntry::variable>("variable");
    }
};

// One entry of the id map.
struct StoredIdEntry {
    std::string id;
    StoredVariableKey key;

    static void Describe(engine::TypeBuilder<StoredIdEntry>& t) {
        t.ValueType().Field<&StoredIdEntry::id>("id").Field<&StoredIdEntry::key>("key");
    }
};

using StoredDictionary = std::vector<StoredDictionaryEntry>;
using StoredIdDictionary = std::vector<StoredIdEntry>;

} // namespace kestrun
