/*
 * Swaps local variables marked for import for the variable objects of registered global
 * blackboards. ImportVariables chooses the target, collects matches from its map and then files
 * them with ReplaceOrCreateAdd, which keeps the given object instead of copying its value. The two
 * serialization hooks carry the target across storing as JSON text plus an object list. An import
 * writes its chosen target into that same member, so a later store records that choice.
 */
#include "framework/blackboards/dictionary/variable_blackboard_importer.h"

#include <memory>
#include <utility>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/blackboard_text.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

namespace {

// One pending replacement. It holds its own key handle and a share in the variable, so it stays
// usable while the target's map is being changed.
struct Import {
    VariableKeyHandle key;
    std::shared_ptr<IVariable<>> variable;
};

// Null stands for an entry that holds no variable. Both flags are required: a variable that is
// merely importable stays local.
bool IsMarkedForImport(const IVariable<>* variable) {
    return variable != nullptr && variable->IsImportable() && variable->ImportFromGlobalBlackboard();
}

// The first importable id under which a global blackboard is registered.
IVariableBlackboard* FirstRegisteredSource(const IVariableKeyProvider<>& key) {
    // Only registration is tested, not whether the blackboard has the key. With ids A and B, B is
    // used when A is unregistered; when both are registered A is used, even if only B has the key.
    for (const std::string& id : key.ImportableBlackboardIDs())
        if (GlobalBlackboardKeeper::Contains(id)) return GlobalBlackboardKeeper::Get(id);
    return nullptr;
}

} // namespace

// The actor flag is handled last, so it overrides the choice made before it. With neither flag
// set, the member keeps the blackboard it already holds.
void VariableBlackboardImporter::ChooseTarget() {
    if (useKestrun_) variableBlackboard_ = kestrunVariableBlackboard_.get();
    if (!useActor_) return;
    IActor* actor = actor_.get();
    if (actor == nullptr) {
        engine::Debug::LogError("Importer uses an actor but has none: " + ToString(), this);
        // Clearing the member makes the caller stop; otherwise the import would go into the
        // blackboard held from before.
        variableBlackboard_ = nullptr;
        return;
    }
    variableBlackboard_ = actor->VariableBlackboard();
}

void VariableBlackboardImporter::ImportVariables() {
    ChooseTarget();
    IVariableBlackboard* target = variableBlackboard_.get();
    if (target == nullptr) {
        // A missing actor was already logged by ChooseTarget, so this line is kept for the other
        // two choices.
        if (!useActor_) engine::Debug::LogError("Importer has no blackboard to import into: " + ToString(), this);
        return;
    }
    auto* framework = dynamic_cast<ICustomVariableBlackboard*>(target);
    if (framework == nullptr) return;

    std::vector<Import> imports;
    for (const auto& [key, slot] : framework->Dictionary()) {
        if (!IsMarkedForImport(slot.get())) continue;
        const IVariableKeyProvider<>& provider = key.Key();
        IVariableBlackboard* source = FirstRegisteredSource(provider);
        if (source == nullptr) {
            engine::Debug::Log("Could not imported " + KeyText(provider), this);
            continue;
        }
        // A source without the key reports the miss itself; the local
        // variable stays.
        if (std::shared_ptr<IVariable<>> shared = source->GetBoxed(provider)) imports.push_back({key, std::move(shared)});
    }
    for (Import& import : imports) target->ReplaceOrCreateAdd(import.key.Key(), std::move(import.variable));
}

void VariableBlackboardImporter::OnBeforeSerialize() {
    auto* object = dynamic_cast<engine::Object*>(variableBlackboard_.get());
    // Only an engine object can go into the object list. An unset target, or a blackboard that is
    // not an engine object, is therefore stored as a typed null.
    const engine::Boxed value =
        object != nullptr ? engine::Boxed::FromObject(object) : engine::Boxed::Null(engine::TypeOf<engine::Object>());
    KSerialization::SerializeWithReferences(value, serializedObject_variableBlackboard_,
                                            serializedJson_variableBlackboard_);
}

void VariableBlackboardImporter::OnAfterDeserialize() {
    engine::Boxed value;
    // Empty text means nothing was stored, and testing it first keeps it away from the
    // deserializer. This case and a failed read both leave the target unset.
    if (serializedJson_variableBlackboard_.empty() ||
        !KSerialization::DeserializeWithReferences(value, serializedObject_variableBlackboard_,
                                                   serializedJson_variableBlackboard_)) {
        variableBlackboard_ = nullptr;
        return;
    }
    // A restored null, or an object that is not a blackboard, comes out of the cast as null.
    variableBlackboard_ = dynamic_cast<IVariableBlackboard*>(value.object());
}

void VariableBlackboardImporter::Describe(engine::TypeBuilder<VariableBlackboardImporter>& t) {
    using engine::FieldAccess;
    t.Base<VariableBlackboardImporterBase>()
        .Field<&VariableBlackboardImporter::useActor_>("_useActor", FieldAccess::Private)
        .Field<&VariableBlackboardImporter::actor_>("_actor", FieldAccess::Private)
        .Field<&VariableBlackboardImporter::useKestrun_>("_useKestrun", FieldAccess::Private)
        .Field<&VariableBlackboardImporter::kestrunVariableBlackboard_>("_kestrunVariableBlackboard",
                                                                        FieldAccess::Private)
        .Field<&VariableBlackboardImporter::serializedJson_variableBlackboard_>("_serializedJson_variableBlackboard",
                                                                                FieldAccess::Private)
        .Field<&VariableBlackboardImporter::serializedObject_variableBlackboard_>(
            "_serializedObject_variableBlackboard", FieldAccess::Private);
}

} // namespace kestrun
