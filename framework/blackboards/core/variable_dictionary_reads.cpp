/*
 * Holds the shared steps for filing variables under keys and for listing a key-to-variable
 * dictionary. Filing makes a variable with MakeVariableFor and tells it its place with AssignTo;
 * the listing functions walk the dictionary once and return new containers.
 */
#include "framework/blackboards/core/variable_dictionary_reads.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "framework/blackboards/core/blackboard_text.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "framework/variables/core/custom_variable.h"

namespace kestrun {

const ICustomVariableKeyProvider* AsKeyAsset(const IVariableKeyProvider<>& key) {
    return dynamic_cast<const ICustomVariableKeyProvider*>(&key);
}

void AssignTo(IVariable<>& variable, IVariableBlackboard* blackboard, const IVariableKeyProvider<>& key) {
    if (auto* custom = dynamic_cast<CustomVariable<>*>(&variable)) {
        custom->SetAssignedBlackboard(blackboard);
        custom->SetAssignedKey(&key);
    }
}

std::shared_ptr<IVariable<>> MakeVariableFor(const engine::TypeInfo& valueType, const IVariableKeyProvider<>& key,
                                             const engine::Object& context) {
    std::shared_ptr<IVariable<>> variable = VariableClassTable::Create(valueType);
    // Only a key asset can name a variable class of its own, so a pseudo key depends on the table
    // alone.
    if (variable == nullptr)
        if (const ICustomVariableKeyProvider* asset = AsKeyAsset(key))
            variable = VariableClassTable::CreateOfClass(asset->VariableType());
    // Also reached when the asset's class could not be created; the caller gets null after the log
    // line and has to check for it.
    if (variable == nullptr)
        engine::Debug::LogError("No variable class for " + valueType.fullName + " of " + KeyText(key), &context);
    return variable;
}

IVariableBlackboard::StringKeyMap StringKeysOf(const VariableDictionary& dictionary) {
    IVariableBlackboard::StringKeyMap variables;
    for (const auto& [key, slot] : dictionary) variables.Insert(key.Key().VariableID(), slot.Variable());
    return variables;
}

// Copies the shared pointers, so the result keeps the variables alive when the dictionary changes
// later; an empty slot gives a null element.
std::vector<std::shared_ptr<IVariable<>>> VariablesOf(const VariableDictionary& dictionary) {
    std::vector<std::shared_ptr<IVariable<>>> variables;
    variables.reserve(dictionary.size());
    for (const auto& entry : dictionary) variables.push_back(entry.second.Variable());
    return variables;
}

// Each pseudo key is made from the id and value type, even where the entry is already filed under
// a pseudo key.
std::vector<VariablePseudo> PseudosOf(const VariableDictionary& dictionary) {
    std::vector<VariablePseudo> pseudos;
    pseudos.reserve(dictionary.size());
    for (const auto& entry : dictionary)
        pseudos.emplace_back(entry.first.Key().VariableID(), entry.first.Key().ValueType());
    return pseudos;
}

} // namespace kestrun
