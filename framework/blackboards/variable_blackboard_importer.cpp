/*
 * Replaces marked variables of a target blackboard with the variables that registered global
 * blackboards hold under the same keys. ImportVariables first settles the target, then gathers the
 * replacements, and only then writes them. The target is an interface reference, so the
 * serialization callbacks carry it through a JSON string and a list of object references.
 */
#include "framework/blackboards/variable_blackboard_importer.h"

#include <memory>
#include <utility>

#include "engine/core/boxed.h"
#include "engine/core/debug.h"
#include "framework/blackboards/blackboard_text.h"
#include "framework/blackboards/global_blackboard_keeper.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

namespace {

// One replacement waiting to be written; it holds its own key handle and a share of the variable,
// so it does not depend on the dictionary slot it came from.
struct Import {
    VariableKeyHandle key;
    std::shared_ptr<IVariable<>> variable;
};

// Both flags are needed: an importable variable whose ImportFromGlobalBlackboard is false stays
// local.
bool IsMarkedForImport(const IVariable<>* variable) {
    return variable != nullptr && variable->IsImportable() && variable->ImportFromGlobalBlackboard();
}

// The first importable id under which a global blackboard is registered.
IVariableBlackboard* FirstRegisteredSource(const IVariableKeyProvider<>& key) {
    // The order of the ids sets the priority: with ids A and B, B is used only if A is not
    // registered.
    for (const std::string& id : key.ImportableBlackboardIDs())
        if (GlobalBlackboardKeeper::Contains(id)) return GlobalBlackboardKeeper::Get(id);
    return nullptr;
}

} // namespace

void VariableBlackboardImporter::ChooseTarget() {
    // The actor choice below overrides this one when both flags are set. With neither set, the
    // target already held, such as one restored by OnAfterDeserialize, is kept.
    if (_useKestrun) _variableBlackboard = _kestrunVariableBlackboard.get();
    if (!_useActor) return;
    IActor* actor = _actor.get();
    if (actor == nullptr) {
        engine::Debug::LogError("Importer uses an actor but has none: " + ToString(), this);
        // Clearing the target keeps ImportVariables from writing into one chosen earlier.
        _variableBlackboard = nullptr;
        return;
    }
    _variableBlackboard = actor->VariableBlackboard();
}

void VariableBlackboardImporter::ImportVariables() {
    ChooseTarget();
    IVariableBlackboard* target = _variableBlackboard.get();
    if (target == nullptr) {
        // ChooseTarget has already logged a missing actor, so this error is kept for the case
        // where no actor is used.
        if (!_useActor) engine::Debug::LogError("Importer has no blackboard to import into: " + ToString(), this);
        return;
    }
    // Walking the variables needs Dictionary(), which is reached through this interface; a target
    // of another kind is left unchanged, without a message.
    auto* framework = dynamic_cast<ICustomVariableBlackboard*>(target);
    if (framework == nullptr) return;

    // Replacements are collected first because writing to the target inside the loop could change
    // the dictionary being walked.
    std::vector<Import> imports;
    for (const auto& [key, slot] : framework->Dictionary()) {
        if (!IsMarkedForImport(slot.get())) continue;
        const IVariableKeyProvider<>& provider = key.Key();
        IVariableBlackboard* source = FirstRegisteredSource(provider);
        if (source == nullptr) {
            engine::Debug::Log("Could not imported " + KeyText(provider), this);
            // One key without a registered source does not stop the others; its local variable
            // stays in place.
            continue;
        }
        // A source without the key reports the miss itself; the local
        // variable stays.
        if (std::shared_ptr<IVariable<>> shared = source->GetBoxed(provider)) imports.push_back({key, std::move(shared)});
    }
    // The source's variable object itself is put in, not a copy of its value, so target and source
    // share it afterwards.
    for (Import& import : imports) target->ReplaceOrCreateAdd(import.key.Key(), std::move(import.variable));
}

void VariableBlackboardImporter::OnBeforeSerialize() {
    auto* object = dynamic_cast<engine::Object*>(_variableBlackboard.get());
    // Only a target that is also an engine::Object can be stored as a reference; any other, or
    // none, is written as a typed null.
    const engine::Boxed value =
        object != nullptr ? engine::Boxed::FromObject(object) : engine::Boxed::Null(engine::TypeOf<engine::Object>());
    KSerialization::SerializeWithReferences(value, _serializedObject_variableBlackboard,
                                            _serializedJson_variableBlackboard);
}

void VariableBlackboardImporter::OnAfterDeserialize() {
    engine::Boxed value;
    // Empty text is tested first, so the deserializer is not run on it; either failure leaves the
    // importer without a target.
    if (_serializedJson_variableBlackboard.empty() ||
        !KSerialization::DeserializeWithReferences(value, _serializedObject_variableBlackboard,
                                                   _serializedJson_variableBlackboard)) {
        _variableBlackboard = nullptr;
        return;
    }
    // The cast yields null when the restored object is null or is not a blackboard, so the target
    // is then empty.
    _variableBlackboard = dynamic_cast<IVariableBlackboard*>(value.object());
}

void VariableBlackboardImporter::Describe(engine::TypeBuilder<VariableBlackboardImporter>& t) {
    using engine::FieldAccess;
    t.Base<VariableBlackboardImporterBase>()
        .Field<&VariableBlackboardImporter::_useActor>("_useActor", FieldAccess::Private)
        .Field<&VariableBlackboardImporter::_actor>("_actor", FieldAccess::Private)
        .Field<&VariableBlackboardImporter::_useKestrun>("_useKestrun", FieldAccess::Private)
        .Field<&VariableBlackboardImporter::_kestrunVariableBlackboard>("_kestrunVariableBlackboard",
                                                                        FieldAccess::Private)
        .Field<&VariableBlackboardImporter::_serializedJson_variableBlackboard>("_serializedJson_variableBlackboard",
                                                                                FieldAccess::Private)
        .Field<&VariableBlackboardImporter::_serializedObject_variableBlackboard>(
            "_serializedObject_variableBlackboard", FieldAccess::Private);
}

} // namespace kestrun
