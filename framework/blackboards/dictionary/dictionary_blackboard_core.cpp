/*
 * Keeps variables in two maps, key to slot and id text to key, and answers lookups, writes,
 * override passes and storing from them. Writes by key look for the key's own entry first and then
 * for the entry registered under the same id, creating a variable when neither exists; new entries
 * go into both maps through Insert. Storing flattens both maps into lists that are serialized as
 * JSON text plus object references, and restoring clears the maps and rebuilds them from those
 * lists. Log messages carry context_, while variables are assigned to self_.
 */
#include "framework/blackboards/dictionary/dictionary_blackboard_core.h"

#include <deque>
#include <typeinfo>
#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/types/type_registry.h"
#include "framework/blackboards/core/blackboard_text.h"
#include "framework/blackboards/dictionary/dictionary_stored_form.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "framework/blackboards/core/variable_dictionary_reads.h"
#include "framework/foundation/serialization/k_serialization.h"
#include "framework/variables/core/custom_variable.h"
#include "framework/variables/keys/custom_variable_key_provider.h"

namespace kestrun {

namespace {

// The value stored silently; the error text when it does not fit.
bool TrySetBoxed(IVariable<>& variable, const engine::Boxed& value, std::string& error) {
    // Only an EngineError becomes text; any other exception passes on to the caller.
    try {
        variable.SetBoxedValue(value);
        return true;
    } catch (const engine::EngineError& fault) {
        error = fault.what();
        return false;
    }
}

// --- the stored form

StoredVariableKey StoreKey(const IVariableKeyProvider<>& key) {
    // Fills either the asset or the pseudo id and type, not both. RestoredKeys::Find relies on
    // this to tell the two kinds apart.
    StoredVariableKey stored;
    if (const engine::Object* asset = KeyObject(key)) {
        stored.asset = const_cast<engine::Object*>(asset);
        return stored;
    }
    stored.pseudoId = key.VariableID();
    // A pseudo key without a value type leaves this text empty, and Find reads empty text back as
    // a null type.
    if (const engine::TypeInfo* type = key.ValueType()) stored.pseudoType = type->fullName;
    return stored;
}

StoredVariable StoreVariable(const IVariable<>& variable) {
    StoredVariable stored;
    // Looked up by the object's dynamic type, not by IVariable. An unregistered class leaves the
    // name empty, and RestoreVariable then picks a class from the key's value type.
    if (const engine::TypeInfo* variableClass = engine::TypeRegistry::Find(typeid(variable)))
        stored.variableClass = variableClass->fullName;
    // The value gets its own JSON text and object list inside the entry, so RestoreVariable can
    // read it separately, after the variable that takes it has been made.
    KSerialization::SerializeWithReferences(variable.BoxedValue(), stored.valueObjects, stored.valueJson);
    stored.isImportable = variable.IsImportable();
    stored.importFromGlobalBlackboard = variable.ImportFromGlobalBlackboard();
    stored.allMustBeDelegated = variable.AllMustBeDelegated();
    stored.isSavedDynamically = variable.IsSavedDynamically();
    stored.canSendEqualizeEvents = variable.CanSendEqualizeEvents();
    stored.isLocked = variable.IsLocked();
    return stored;
}

// The counterpart of the flag lines in StoreVariable: a flag added to one must be added to the
// other, or it is lost on restoring.
void RestoreFlags(IVariable<>& variable, const StoredVariable& stored) {
    variable.SetIsImportable(stored.isImportable);
    variable.SetImportFromGlobalBlackboard(stored.importFromGlobalBlackboard);
    variable.SetAllMustBeDelegated(stored.allMustBeDelegated);
    variable.SetIsSavedDynamically(stored.isSavedDynamically);
    variable.SetCanSendEqualizeEvents(stored.canSendEqualizeEvents);
    variable.SetIsLocked(stored.isLocked);
}

// The variable class a stored entry names, when it is still a registered,
// creatable variable class.
std::shared_ptr<IVariable<>> MakeOfStoredClass(const std::string& variableClass) {
    // Null from here is not an error: RestoreVariable falls back to the key's value type.
    if (variableClass.empty()) return nullptr;
    const engine::TypeInfo* type = engine::TypeRegistry::FindByFullName(variableClass);
    // The stored name may now belong to a type that is not a variable, so the type is checked
    // before an object is made from it.
    if (type == nullptr || !engine::TypeOf<IVariable<>>().IsAssignableFrom(*type)) return nullptr;
    return VariableClassTable::CreateOfClass(*type);
}

// Pseudo keys come back once per id and value type, so that both maps file
// the one key.
class RestoredKeys {
public:
    const VariableKeyHandle* Find(const StoredVariableKey& stored, const engine::Object& context) {
        // An asset key that has since gone has neither a live asset nor a pseudo id, so it also
        // takes this path and gets its warning in Asset.
        if (stored.asset.get() != nullptr || stored.pseudoId.empty()) return Asset(stored, context);
        const engine::TypeInfo* type = nullptr;
        // Empty type text is valid and matches pseudo keys with a null type; only a name that is
        // given but not registered drops the key.
        if (!stored.pseudoType.empty()) {
            type = engine::TypeRegistry::FindByFullName(stored.pseudoType);
            if (type == nullptr) {
                engine::Debug::LogWarning("Stored key " + stored.pseudoId + " has an unknown value type " +
                                              stored.pseudoType + " in " + context.ToString(),
                                          &context);
                return nullptr;
            }
        }
        for (const VariableKeyHandle& pseudo : pseudos_)
            if (pseudo.Key().VariableID() == stored.pseudoId && pseudo.Key().ValueType() == type) return &pseudo;
        // Reached once per pair of id and type. With "score" stored as int in both lists, the
        // first call adds a handle and the second returns the same one; "score" with another type
        // gets a handle of its own.
        pseudos_.emplace_back(VariableKeyHandle(VariablePseudo(stored.pseudoId, type)));
        return &pseudos_.back();
    }

private:
    const VariableKeyHandle* Asset(const StoredVariableKey& stored, const engine::Object& context) {
        const auto* key = dynamic_cast<const IVariableKeyProvider<>*>(stored.asset.get());
        if (key == nullptr) {
            engine::Debug::LogWarning("A stored key of " + context.ToString() + " is gone or is not a key", &context);
            return nullptr;
        }
        // No search for an earlier handle is needed, because asset keys are filed by identity: two
        // handles of one asset lead to the same entry.
        assets_.push_back(VariableKeyHandle::Identity(*key));
        return &assets_.back();
    }

    // Elements never move once handed out.
    std::deque<VariableKeyHandle> pseudos_;
    // Callers keep pointers into these containers while more keys are added. A deque leaves its
    // elements in place on push_back, where a vector could reallocate and leave those pointers
    // dangling.
    std::deque<VariableKeyHandle> assets_;
};

} // namespace

void DictionaryBlackboardCore::ClearAll() {
    dictionary_ = {};
    idToProviderDictionary_ = {};
}

// --- writes

void DictionaryBlackboardCore::CreateAdd(const IVariableKeyProvider<>& key) {
    const std::string id = key.VariableID();
    const VariableKeyHandle handle(key);
    // Both maps are asked because either alone can miss: another key may hold the same id text, or
    // this key may be filed under an id it had earlier.
    if (idToProviderDictionary_.Contains(id) || dictionary_.Contains(handle)) {
        engine::Debug::Log("Already added " + KeyText(key), &context_);
        return;
    }
    if (key.ValueType() == nullptr) {
        engine::Debug::LogError("Key " + KeyText(key) + " has no value type", &context_);
        return;
    }
    // A key that is not an asset goes through the id form, which files a pseudo key built from the
    // id and type instead of the caller's key object.
    if (AsKeyAsset(key) == nullptr) {
        CreateAdd(id, *key.ValueType(), engine::Boxed());
        return;
    }
    std::shared_ptr<IVariable<>> variable = MakeVariableFor(*key.ValueType(), key, context_);
    // When no variable could be made, neither map has been touched.
    if (variable == nullptr) return;
    AssignTo(*variable, &self_, key);
    Insert(handle, id, std::move(variable));
}

void DictionaryBlackboardCore::CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                                         const engine::Boxed& defaultValue) {
    if (idToProviderDictionary_.Contains(id)) {
        engine::Debug::Log("Already added " + id, &context_);
        return;
    }
    const VariablePseudo pseudo(id, &valueType);
    std::shared_ptr<IVariable<>> variable = MakeVariableFor(valueType, pseudo, context_);
    if (variable == nullptr) return;
    AssignTo(*variable, &self_, pseudo);
    // A null box keeps the value the new variable came with. SetBoxedValue can throw on a value
    // that does not fit; as Insert comes after it, both maps then stay as they were.
    if (!defaultValue.IsNull()) variable->SetBoxedValue(defaultValue);
    Insert(VariableKeyHandle(pseudo), id, std::move(variable));
}

void DictionaryBlackboardCore::SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                                         const engine::Boxed& value) {
    // For an id already registered, valueType plays no part: the existing variable takes the value
    // or throws. An entry without a variable is left empty, without a message.
    const VariableKeyHandle* registered = idToProviderDictionary_.Find(id);
    if (registered == nullptr) {
        CreateAdd(id, valueType, value);
        return;
    }
    if (VariableSlot* slot = dictionary_.Find(*registered); slot != nullptr && slot->get() != nullptr)
        slot->get()->SetBoxedValue(value);
}

void DictionaryBlackboardCore::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                         const std::shared_ptr<IVariable<>>& variable) {
    const std::string id = key.VariableID();
    if (variable == nullptr) {
        engine::Debug::LogError("No variable to copy into " + id + " in " + self_.Name(), &context_);
        return;
    }
    bool ownEntry = false;
    // TargetSlot may create the entry. If "score" is absent and the passed variable holds 3, a new
    // variable is made from the key's value type and 3 is copied into it; the passed object itself
    // is not filed.
    VariableSlot* slot = TargetSlot(key, ownEntry);
    // The last test skips copying a variable onto itself, which happens when a blackboard's own
    // variable is handed back to it.
    if (slot == nullptr || slot->get() == nullptr || slot->get() == variable.get()) return;
    slot->get()->SetBoxedValue(variable->BoxedValue());
}

void DictionaryBlackboardCore::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                         const engine::Boxed& value) {
    bool ownEntry = false;
    VariableSlot* slot = TargetSlot(key, ownEntry);
    if (slot == nullptr) return;
    if (slot->get() == nullptr) {
        // Only an empty entry filed under this very key is reported. One reached through the
        // shared id, or created by this call, is passed over silently.
        if (ownEntry && reportsEmptyEntry_)
            engine::Debug::LogError(key.VariableID() + " doesn't have variable initialized", &context_);
        return;
    }
    slot->get()->SetBoxedValue(value);
}

void DictionaryBlackboardCore::ReplaceOrCreateAdd(const IVariableKeyProvider<>& key,
                                                  std::shared_ptr<IVariable<>> variable) {
    const std::string id = key.VariableID();
    if (variable == nullptr) {
        engine::Debug::LogError("No variable to put under " + id + " in " + self_.Name(), &context_);
        return;
    }
    // Only framework variables are filed; anything else leaves an empty entry.
    if (dynamic_cast<CustomVariable<>*>(variable.get()) == nullptr) variable = nullptr;
    const VariableKeyHandle handle(key);
    VariableSlot* slot = dictionary_.Find(handle);
    // The same order as in TargetSlot: the key's own entry, then the entry registered under its
    // id. In the second case the key filed earlier stays in both maps and only its variable is
    // exchanged.
    if (slot == nullptr)
        if (const VariableKeyHandle* registered = idToProviderDictionary_.Find(id)) slot = dictionary_.Find(*registered);
    if (slot != nullptr)
        slot->Replace(std::move(variable));
    else
        Insert(handle, id, std::move(variable));
}

void DictionaryBlackboardCore::Remove(const IVariableKeyProvider<>& key) {
    // Only the key itself counts here. A different key with the same id text does not remove the
    // filed one; it ends in the error below.
    const VariableKeyHandle handle(key);
    if (!dictionary_.Erase(handle)) {
        engine::Debug::LogError("Key " + key.VariableID() + " doesn't exist!", &context_);
        return;
    }
    // Every id entry of this key, also one whose id text changed since it
    // was added; another key's entry under the same id text stays.
    std::vector<std::string> ids;
    // The ids are collected first and erased afterwards, so that the map is not changed while it
    // is being walked.
    for (const auto& [id, registered] : idToProviderDictionary_)
        if (registered == handle) ids.push_back(id);
    for (const std::string& id : ids) idToProviderDictionary_.Erase(id);
}

void DictionaryBlackboardCore::OverrideBlackboard(IVariableBlackboard& target) {
    // A copy: the target may be this blackboard, or write back into it.
    const VariableDictionary own = dictionary_;
    // Entries without a variable are skipped, so the target neither gains nor changes a key
    // because of them.
    for (const auto& [key, slot] : own)
        if (slot.get() != nullptr) target.SetValueOrCreateNewAndSet(key.Key(), slot.Variable());
}

void DictionaryBlackboardCore::ApplyOverridesOnce(bool& applied, const std::function<void()>& writes) {
    // The flag belongs to the caller and is set only once writes has returned. If writes throws,
    // it stays false and a later call runs all the writes again, over whatever the first attempt
    // had already written.
    if (applied) return;
    // True only when writes has led back into this function on the same blackboard. The nested
    // call stops here, while the outer one carries on and sets the flag.
    if (isApplyingOverrides_) {
        engine::Debug::LogError("Override blackboards of " + self_.Name() + " lead back to it", &context_);
        return;
    }
    isApplyingOverrides_ = true;
    try {
        writes();
    } catch (...) {
        // Without this reset, every later call would stop at the check above and the overrides
        // could never be applied.
        isApplyingOverrides_ = false;
        throw;
    }
    isApplyingOverrides_ = false;
    applied = true;
}

void DictionaryBlackboardCore::ApplySources(const std::vector<engine::Ref<CustomVariableBlackboard>>& sources,
                                            bool showDebug) {
    // Walks a copy, because building a source and applying its overrides runs other code, which
    // could change the list during the loop.
    const std::vector<engine::Ref<CustomVariableBlackboard>> list = sources;
    for (const engine::Ref<CustomVariableBlackboard>& source : list) {
        CustomVariableBlackboard* live = source.get();
        if (live == nullptr) continue;
        // The source is built first and then takes its own overrides, so the values passed on
        // below already include them. Sources are handled in list order.
        if (!live->IsDictionaryCreated()) live->CreateInitialDictionary();
        live->ApplyOverrideBlackboards();
        ApplyValueOverrideFromOther(*live);
        if (showDebug)
            engine::Debug::Log(std::string(live->TypeName()) + " Overrider applied to " + self_.Name(), &context_);
    }
}

// --- lookups

const void* DictionaryBlackboardCore::FindTyped(const TypedKey& key) {
    // Typed keys are never pseudo keys: they are filed by identity.
    if (VariableSlot* slot = dictionary_.Find(VariableKeyHandle::Identity(key.key))) return slot->TypedHolder(key.kind);
    // Only an absent key gets here. A filed key returns whatever TypedHolder gives, without this
    // message. The id map is not tried, so another key with the same id text does not answer.
    engine::Debug::LogError("Key = " + key.key.VariableID() + " not contained in " + context_.ToString() +
                                " this was a required Get() operation.",
                            &context_);
    return nullptr;
}

const void* DictionaryBlackboardCore::FindTyped(const std::string& id, const VariableValueKind& kind) {
    const VariableKeyHandle* registered = idToProviderDictionary_.Find(id);
    // An unknown id is a silent miss, unlike a lookup by typed key, which logs an error.
    if (registered == nullptr) return nullptr;
    const IVariableKeyProvider<>& key = registered->Key();
    // Asks whether the registered key is a key of the wanted type. If "score" is filed under an
    // int key and float is asked for, the cast gives null and the mismatch is logged with both
    // type names.
    const void* typedKey = kind.castKey(&key);
    if (typedKey == nullptr) {
        const engine::TypeInfo* keyType = key.ValueType();
        engine::Debug::LogError("Type mismatched key type = " + (keyType != nullptr ? keyType->fullName : std::string()) +
                                    " generic = " + kind.valueType().fullName,
                                &context_);
        return nullptr;
    }
    return FindTyped(TypedKey{key, typedKey, kind});
}

std::shared_ptr<IVariable<>> DictionaryBlackboardCore::GetBoxed(const IVariableKeyProvider<>& key) {
    // Looks under the key only, not under its id. An absent key and an entry without a variable
    // both give null; HasKey tells them apart.
    const VariableSlot* slot = dictionary_.Find(VariableKeyHandle(key));
    return slot == nullptr ? nullptr : slot->Variable();
}

bool DictionaryBlackboardCore::HasKey(const IVariableKeyProvider<>& key) const {
    // True also for an entry that holds no variable.
    return dictionary_.Contains(VariableKeyHandle(key));
}

IVariableBlackboard::StringKeyMap DictionaryBlackboardCore::StringKeyDictionary() const {
    return StringKeysOf(dictionary_);
}

std::vector<std::shared_ptr<IVariable<>>> DictionaryBlackboardCore::Variables() const {
    return VariablesOf(dictionary_);
}

std::vector<VariablePseudo> DictionaryBlackboardCore::VariablePseudos() const {
    return PseudosOf(dictionary_);
}

// --- the stored form

void DictionaryBlackboardCore::Store(const DictionaryStoredFields& fields) const {
    StoredDictionary entries;
    entries.reserve(dictionary_.size());
    for (const auto& [key, slot] : dictionary_) {
        StoredDictionaryEntry& entry = entries.emplace_back();
        entry.key = StoreKey(key.Key());
        // Keeps an empty entry distinct from a missing one, so that Restore files the key again
        // with an empty slot.
        entry.hasVariable = slot.get() != nullptr;
        if (entry.hasVariable) entry.variable = StoreVariable(*slot.get());
    }
    KSerialization::SerializeWithReferences(entries, fields.objectsDictionary, fields.jsonDictionary);

    StoredIdDictionary ids;
    ids.reserve(idToProviderDictionary_.size());
    // Ids are stored in their own right and not derived from the keys, since a key's id text may
    // have changed after it was filed.
    for (const auto& [id, key] : idToProviderDictionary_) ids.push_back({id, StoreKey(key.Key())});
    KSerialization::SerializeWithReferences(ids, fields.objectsIdToProviderDictionary,
                                            fields.jsonIdToProviderDictionary);
}

void DictionaryBlackboardCore::Restore(const DictionaryStoredFields& fields) {
    // Clearing comes before the stored text is looked at, so empty fields leave an empty
    // blackboard, not the previous contents.
    ClearAll();
    StoredDictionary entries;
    if (!fields.jsonDictionary.empty())
        KSerialization::DeserializeWithReferences(entries, fields.objectsDictionary, fields.jsonDictionary);
    StoredIdDictionary ids;
    if (!fields.jsonIdToProviderDictionary.empty())
        KSerialization::DeserializeWithReferences(ids, fields.objectsIdToProviderDictionary,
                                                  fields.jsonIdToProviderDictionary);

    // One instance serves both loops, so a pseudo key read from the id list resolves to the handle
    // already used for the dictionary.
    RestoredKeys keys;
    for (const StoredDictionaryEntry& entry : entries) {
        const VariableKeyHandle* key = keys.Find(entry.key, context_);
        // A key that cannot be resolved drops its variable too. Its id entry fails in the same way
        // in the loop below, so no id is left pointing at it.
        if (key == nullptr) continue;
        std::shared_ptr<IVariable<>> variable = entry.hasVariable ? RestoreVariable(entry.variable, key->Key()) : nullptr;
        dictionary_.Insert(*key, VariableSlot(std::move(variable)));
    }
    for (const StoredIdEntry& entry : ids)
        if (const VariableKeyHandle* key = keys.Find(entry.key, context_)) idToProviderDictionary_.Insert(entry.id, *key);
}

// --- helpers

VariableSlot* DictionaryBlackboardCore::TargetSlot(const IVariableKeyProvider<>& key, bool& ownEntry) {
    // Returns the slot that a write to key should reach, or null when none could be made. ownEntry
    // is set only when the key itself was already filed; otherwise it keeps the caller's false.
    const VariableKeyHandle handle(key);
    if (VariableSlot* slot = dictionary_.Find(handle)) {
        ownEntry = true;
        return slot;
    }
    const std::string id = key.VariableID();
    // Creates only when the id is free. If an asset key holds "score" and a pseudo key "score" is
    // written to, the asset's entry is used and nothing is added.
    if (!idToProviderDictionary_.Contains(id)) CreateAdd(key);
    // Asked again after CreateAdd, which may have filed a pseudo key of its own or, on failure,
    // nothing at all.
    const VariableKeyHandle* registered = idToProviderDictionary_.Find(id);
    return registered == nullptr ? nullptr : dictionary_.Find(*registered);
}

void DictionaryBlackboardCore::Insert(const VariableKeyHandle& key, const std::string& id,
                                      std::shared_ptr<IVariable<>> variable) {
    // Both maps receive the same handle. Remove depends on that, as it finds the id entries by
    // comparing their handle with the removed key.
    dictionary_.Insert(key, VariableSlot(std::move(variable)));
    idToProviderDictionary_.Insert(id, key);
}

std::shared_ptr<IVariable<>> DictionaryBlackboardCore::RestoreVariable(const StoredVariable& stored,
                                                                       const IVariableKeyProvider<>& key) {
    // The stored class is preferred, so a variable returns as the class it was stored with; the
    // key's value type is only the fallback. With neither, the entry is restored empty.
    std::shared_ptr<IVariable<>> variable = MakeOfStoredClass(stored.variableClass);
    if (variable == nullptr && key.ValueType() != nullptr) variable = MakeVariableFor(*key.ValueType(), key, context_);
    if (variable == nullptr) return nullptr;
    engine::Boxed value;
    std::string error;
    // The value is set only if it could be read. One that does not fit is logged and the restore
    // goes on, so a single bad value does not cost the remaining entries.
    if (KSerialization::DeserializeWithReferences(value, stored.valueObjects, stored.valueJson) &&
        !TrySetBoxed(*variable, value, error))
        engine::Debug::LogWarning("Stored value of " + key.VariableID() + " in " + context_.ToString() +
                                      " does not fit: " + error,
                                  &context_);
    // Flags follow the value, so the stored lock state is put back only after the value has been
    // written.
    RestoreFlags(*variable, stored);
    AssignTo(*variable, &self_, key);
    return variable;
}

} // namespace kestrun
