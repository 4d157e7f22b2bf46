#pragma once
// The editor's view records of a serialized-dictionary blackboard's
// variables, and the two stored records its tooling may use. The running
// system builds none of them; they are plain data with the few operations
// the inspector calls.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

// One variable as the inspector shows it.
struct VariableDisplayer {
    struct Values {
        const IVariableKeyProvider<>* Key = nullptr;
        std::shared_ptr<IVariable<>> Variable;

        std::string ID() const { return Key != nullptr ? Key->VariableID() : std::string(); }
        // The row title: "<id> : " and, when the variable holds a value, its text.
        std::string GetFoldoutName() const {
            if (Variable == nullptr) return ID() + " : ";
            const engine::Boxed value = Variable->BoxedValue();
            return value.IsNull() ? ID() + " : " : ID() + " : " + value.ToString();
        }
    };

    Values Value;
    // The blackboard that holds the variable.
    IVariableBlackboard* Blackboard = nullptr;

    void Remove() {
        if (Blackboard != nullptr && Value.Key != nullptr) Blackboard->Remove(*Value.Key);
    }
};

struct VariableDisplayerGroup {
    std::string GroupName;
    std::vector<VariableDisplayer> Displayers;
};

// A stored record of one key or variable.
struct SerializedVariableObject {
    std::string AssetName;
    std::string ID;
    std::string Json;
    std::vector<engine::Ref<engine::Object>> EngineObjects;

    static void Describe(engine::TypeBuilder<SerializedVariableObject>& t) {
        t.ValueType()
            .Field<&SerializedVariableObject::AssetName>("AssetName")
            .Field<&SerializedVariableObject::ID>("ID")
            .Field<&SerializedVariableObject::Json>("Json")
            .Field<&SerializedVariableObject::EngineObjects>("EngineObjects");
    }
};

struct SerializedVariablePair {
    SerializedVariableObject Key;
    SerializedVariableObject Variable;

    static void Describe(engine::TypeBuilder<SerializedVariablePair>& t) {
        t.ValueType()
            .Field<&SerializedVariablePair::Key>("Key")
            .Field<&SerializedVariablePair::Variable>("Variable");
    }
};

} // namespace kestrun
