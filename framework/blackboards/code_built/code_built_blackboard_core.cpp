/*
 * Holds the variables of a code-built blackboard and does the building, overriding, writing and
 * lookup for the component or asset that hosts it. dictionary_ maps key handles to variable slots,
 * idToProviderDictionary_ maps an id to the key filed under it, and typedHits_ remembers typed
 * answers. Operations build lazily through EnsureDictionary, and typed lookups by key also apply
 * the overrides first. The host supplies the initial map, the finders and the override writes.
 * Code that replaces or removes a slot has to invalidate typedHits_, or lookups would return
 * holders of variables that are gone.
 */
#include "framework/blackboards/code_built/code_built_blackboard_core.h"

#include <utility>

#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/blackboard_text.h"
#include "framework/blackboards/finders/finder_walk_guard.h"
#include "framework/blackboards/core/variable_class_table.h"
#include "framework/blackboards/core/variable_dictionary_reads.h"
#include "framework/variables/core/custom_variable.h"
#include "framework/variables/keys/custom_variable_key_provider.h"

namespace kestrun {

namespace {

// Clears a flag on every way out, an exception from an overrider included.
struct FlagScope {
    explicit FlagScope(bool& flag) : flag(flag) { flag = true; }
    // Sets false rather than restoring an earlier value, so scopes on one flag must not nest.
    // ApplyOverrideBlackboards keeps to this by returning before it would open a second one.
    ~FlagScope() { flag = false; }
    bool& flag;
};

} // namespace

// --- building

void CodeBuiltBlackboardCore::CreateInitialDictionary() {
    // Finders are made ready before the host is asked for its variables; null entries are passed
    // over.
    for (size_t i = 0; i < host_.FinderCount(); ++i)
        if (IVariableFinder* finder = host_.FinderAt(i)) finder->InitializeIfNot();
    // Remembered holders belong to slots of the old map, so they are forgotten before that map is
    // replaced.
    typedHits_.Invalidate();
    dictionary_ = host_.CreateBlackboard();
    idToProviderDictionary_ = {};
    for (const auto& [key, slot] : dictionary_) {
        const std::string id = key.Key().VariableID();
        if (id.empty()) {
            // The rest stays unindexed and the blackboard unbuilt: the next
            // operation builds it again.
            const engine::Object* asset = KeyObject(key.Key());
            engine::Debug::LogError("ID should not be null " + (asset != nullptr ? asset->ToString() : std::string()),
                                    asset);
            return;
        }
        // Two keys with one id both stay in dictionary_, but the id leads to the key indexed
        // first. If A and B both carry "hp" and A comes first, a lookup by "hp" gives A's
        // variable, while B is still reached by its handle.
        if (!idToProviderDictionary_.Insert(id, key)) engine::Debug::Log("Already added " + id, &context_);
    }
    isInitialized_ = true;
}

// Finish changing the map before the next typed lookup, which may remember holders again. Changes
// made through this reference do not reach idToProviderDictionary_.
VariableDictionary& CodeBuiltBlackboardCore::Dictionary() {
    EnsureDictionary();
    // The caller may change the map.
    typedHits_.Invalidate();
    return dictionary_;
}

void CodeBuiltBlackboardCore::ApplyOverrideBlackboards() {
    EnsureDictionary();
    if (isOverridesApplied_) return;
    // Override writes can lead back here, for example when the overrides of A need B and those of
    // B ask A to apply. The flag turns that second request into a logged error instead of endless
    // recursion.
    if (isApplyingOverrides_) {
        engine::Debug::LogError(std::string(host_.OverridesTitle()) + " of " + self_.Name() + " lead back to it",
                                &context_);
        return;
    }
    {
        FlagScope applying(isApplyingOverrides_);
        host_.ApplyOverrideWrites();
    }
    // Set only after the writes return. If one throws, FlagScope clears the running flag and this
    // one stays false, so a later call tries again.
    isOverridesApplied_ = true;
}

void CodeBuiltBlackboardCore::ApplyValueOverrideFromOther(IVariableBlackboard& other) {
    EnsureDictionary();
    // The other side does the writing: it pushes its variables into this blackboard.
    other.OverrideBlackboard(self_);
}

// --- creation and writes

void CodeBuiltBlackboardCore::CreateAdd(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    const std::string id = key.VariableID();
    const VariableKeyHandle handle(key);
    if (IsTaken(key, handle, id)) return;
    if (key.ValueType() == nullptr) {
        engine::Debug::LogError("Key " + KeyText(key) + " has no value type", &context_);
        return;
    }
    // Only a key asset is filed under itself. Any other key contributes just its id and value
    // type, and the variable goes under a VariablePseudo made from them.
    if (AsKeyAsset(key) == nullptr) {
        CreateAdd(id, *key.ValueType(), engine::Boxed());
        return;
    }
    std::shared_ptr<IVariable<>> variable = MakeVariableFor(*key.ValueType(), key, context_);
    if (variable == nullptr) return;
    // The variable learns its blackboard and key before it is filed, so no lookup can return it
    // unassigned.
    AssignTo(*variable, &self_, key);
    Insert(handle, id, std::move(variable));
}

void CodeBuiltBlackboardCore::CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                                        const engine::Boxed& defaultValue) {
    EnsureDictionary();
    if (idToProviderDictionary_.Contains(id)) {
        engine::Debug::Log("Already added " + id, &context_);
        return;
    }
    const VariablePseudo pseudo(id, &valueType);
    std::shared_ptr<IVariable<>> variable = MakeVariableFor(valueType, pseudo, context_);
    if (variable == nullptr) return;
    AssignTo(*variable, &self_, pseudo);
    // A null box means no value was asked for, and the variable keeps the one it was made with.
    if (!defaultValue.IsNull()) variable->SetBoxedValue(defaultValue);
    Insert(VariableKeyHandle(pseudo), id, std::move(variable));
}

void CodeBuiltBlackboardCore::SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                                        const engine::Boxed& value) {
    EnsureDictionary();
    // valueType matters only for creation; an existing variable is handed the value whatever type
    // was named.
    if (VariableSlot* slot = FindSlotById(id))
        slot->get()->SetBoxedValue(value);
    else
        CreateAdd(id, valueType, value);
}

void CodeBuiltBlackboardCore::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                        const std::shared_ptr<IVariable<>>& variable) {
    EnsureDictionary();
    const std::string id = key.VariableID();
    if (IsNullVariable(variable, id)) return;
    const VariableKeyHandle handle(key);
    if (VariableSlot* slot = FindSlot(handle, id)) {
        // The held variable stays in place and takes over only the value, so others that point to
        // it see the change. Writing a variable with 5 over one with 3 leaves the old object, now
        // holding 5. The very same variable needs no copy.
        if (slot->get() != variable.get()) slot->get()->SetBoxedValue(variable->BoxedValue());
        return;
    }
    // Under an unknown key the given variable itself is filed, not a copy, so the caller and this
    // blackboard share one object from here on.
    Insert(handle, id, variable);
}

void CodeBuiltBlackboardCore::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                        const engine::Boxed& value) {
    EnsureDictionary();
    const VariableKeyHandle handle(key);
    // CreateAdd refuses a key whose id is taken, and the lookup below then falls back to the id.
    // If A holds "hp" and the value comes for B, also "hp", B is not added and A's variable
    // receives the value. When no variable can be made at all, nothing is written.
    if (!dictionary_.Contains(handle)) CreateAdd(key);
    const std::string id = key.VariableID();
    if (VariableSlot* slot = FindSlot(handle, id)) slot->get()->SetBoxedValue(value);
}

void CodeBuiltBlackboardCore::ReplaceOrCreateAdd(const IVariableKeyProvider<>& key,
                                                 std::shared_ptr<IVariable<>> variable) {
    EnsureDictionary();
    const std::string id = key.VariableID();
    if (IsNullVariable(variable, id)) return;
    const VariableKeyHandle handle(key);
    // Must precede Replace, which puts another variable in the slot while typedHits_ may still
    // remember a holder of the old one.
    typedHits_.Invalidate();
    // A slot found through its id stays filed under its earlier key; only the variable in it
    // changes.
    if (VariableSlot* slot = FindSlot(handle, id))
        slot->Replace(std::move(variable));
    else
        Insert(handle, id, std::move(variable));
}

void CodeBuiltBlackboardCore::Remove(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    const VariableKeyHandle handle(key);
    // Goes by handle alone: a key that merely shares its id with a held one removes nothing.
    if (!dictionary_.Erase(handle)) return;
    typedHits_.Invalidate();
    const std::string id = key.VariableID();
    // The id entry goes only if it names the removed key. With A and B sharing an id that is
    // indexed to A, removing B leaves the id leading to A.
    if (const VariableKeyHandle* registered = idToProviderDictionary_.Find(id);
        registered != nullptr && *registered == handle)
        idToProviderDictionary_.Erase(id);
}

void CodeBuiltBlackboardCore::AddVariable(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) {
    EnsureDictionary();
    const std::string id = key.VariableID();
    const VariableKeyHandle handle(key);
    // A taken key or id leaves the blackboard as it was, and the passed variable is not used.
    if (IsTaken(key, handle, id)) return;
    Insert(handle, id, std::move(variable));
}

void CodeBuiltBlackboardCore::OverrideBlackboard(IVariableBlackboard& target) {
    EnsureDictionary();
    // A copy: the target may be this blackboard, or write back into it.
    const VariableDictionary own = dictionary_;
    for (const auto& [key, slot] : own) target.SetValueOrCreateNewAndSet(key.Key(), slot.Variable());
}

// --- lookups

const void* CodeBuiltBlackboardCore::FindTyped(const TypedKey& key, bool canBeAddedAtRuntime) {
    // The common ask (built, overrides applied, the key asked before) stays
    // a few compares; everything else, the first ask included, goes the
    // long way, so this part needs no stack frame.
    if (isInitialized_ && (isOverridesApplied_ || isApplyingOverrides_)) [[likely]]
        if (const void* hit = typedHits_.Find(&key.key, key.kind)) return hit;
    // An empty answer from typedHits_ means "not remembered", not "missing", so it still needs the
    // full search.
    return FindTypedUncached(key, canBeAddedAtRuntime);
}

// Searches own variables first, then the finders, and then either creates the variable from the
// key's default or logs the miss. Creation therefore happens only for a key that no finder can
// supply.
const void* CodeBuiltBlackboardCore::FindTypedUncached(const TypedKey& key, bool canBeAddedAtRuntime) {
    EnsureDictionary();
    if (!isOverridesApplied_ && !isApplyingOverrides_) ApplyOverrideBlackboards();
    // Asked again because the fast path skips typedHits_ while overrides are pending, and applying
    // them may have run lookups that filled it.
    if (const void* hit = typedHits_.Find(&key.key, key.kind)) return hit;
    // Typed keys are never pseudo keys: they are filed by identity.
    const VariableKeyHandle handle = VariableKeyHandle::Identity(key.key);
    if (VariableSlot* slot = dictionary_.Find(handle)) return TypedOwnHit(key, *slot);
    const void* found = nullptr;
    // A finder's answer is passed on without being remembered. typedHits_ covers own slots only,
    // since changes in another blackboard would not invalidate it.
    if (FindThroughFinders(key, found)) return found;
    if (canBeAddedAtRuntime) {
        SetValueOrCreateNewAndSet(key.key, key.kind.createDefault(key.typedKey));
        // The variable now held: a key whose id belongs to another key got
        // its value copied into that key's variable.
        VariableSlot* slot = FindSlot(handle, key.key.VariableID());
        return slot == nullptr ? nullptr : TypedOwnHit(key, *slot);
    }
    LogMiss(key.key);
    return nullptr;
}

const void* CodeBuiltBlackboardCore::FindTyped(const std::string& id, const VariableValueKind& kind) {
    EnsureDictionary();
    const VariableKeyHandle* registered = idToProviderDictionary_.Find(id);
    // An unknown id is a quiet null: no error is logged and no finder is asked.
    if (registered == nullptr) return nullptr;
    const IVariableKeyProvider<>& key = registered->Key();
    const void* typedKey = kind.castKey(&key);
    // The key filed under the id decides the type. Asking for a bool under an id whose key is a
    // float key logs both type names and returns null.
    if (typedKey == nullptr) {
        const engine::TypeInfo* keyType = key.ValueType();
        engine::Debug::LogError(
            "Type mismatched key type = " + (keyType != nullptr ? keyType->fullName : std::string()) +
                " generic = " + kind.valueType().fullName,
            &context_);
        return nullptr;
    }
    return FindTyped(TypedKey{key, typedKey, kind}, false);
}

std::shared_ptr<IVariable<>> CodeBuiltBlackboardCore::GetBoxed(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    // Looks at own variables by handle only; this call neither asks finders nor applies pending
    // overrides.
    if (VariableSlot* slot = dictionary_.Find(VariableKeyHandle(key))) return slot->Variable();
    engine::Debug::LogError(key.VariableID(), &context_);
    return nullptr;
}

bool CodeBuiltBlackboardCore::HasKey(const IVariableKeyProvider<>& key, bool withFinders) {
    EnsureDictionary();
    if (dictionary_.Contains(VariableKeyHandle(key))) return true;
    // Finders are consulted only for a key that is not held here, and a negative answer logs no
    // miss at this point.
    return withFinders && CanFindThroughFinders(key);
}

IVariableBlackboard::StringKeyMap CodeBuiltBlackboardCore::StringKeyDictionary() {
    EnsureDictionary();
    return StringKeysOf(dictionary_);
}

std::vector<std::shared_ptr<IVariable<>>> CodeBuiltBlackboardCore::Variables() {
    EnsureDictionary();
    return VariablesOf(dictionary_);
}

std::vector<VariablePseudo> CodeBuiltBlackboardCore::VariablePseudos() {
    EnsureDictionary();
    return PseudosOf(dictionary_);
}

// --- helpers

VariableSlot* CodeBuiltBlackboardCore::FindSlot(const VariableKeyHandle& key, const std::string& id) {
    // The handle wins over the id. The fallback can return the slot of a different key with the
    // same id, which the writing methods use to update that variable instead of adding a second
    // one.
    if (VariableSlot* slot = dictionary_.Find(key)) return slot;
    return FindSlotById(id);
}

VariableSlot* CodeBuiltBlackboardCore::FindSlotById(const std::string& id) {
    const VariableKeyHandle* registered = idToProviderDictionary_.Find(id);
    // An indexed key that no longer has a slot gives null, just like an unknown id.
    return registered == nullptr ? nullptr : dictionary_.Find(*registered);
}

void CodeBuiltBlackboardCore::Insert(const VariableKeyHandle& key, const std::string& id,
                                     std::shared_ptr<IVariable<>> variable) {
    // Callers make sure beforehand that the place is free. Both maps are filled together here, so
    // that lookups by key and by id agree.
    typedHits_.Invalidate();
    dictionary_.Insert(key, VariableSlot(std::move(variable)));
    idToProviderDictionary_.Insert(id, key);
}

bool CodeBuiltBlackboardCore::IsTaken(const IVariableKeyProvider<>& key, const VariableKeyHandle& handle,
                                      const std::string& id) {
    // Either match is enough to refuse: a new key with a known id would leave that id standing for
    // two variables.
    if (!idToProviderDictionary_.Contains(id) && !dictionary_.Contains(handle)) return false;
    engine::Debug::Log("Already added " + KeyText(key), &context_);
    return true;
}

bool CodeBuiltBlackboardCore::IsNullVariable(const std::shared_ptr<IVariable<>>& variable, const std::string& id) {
    if (variable != nullptr) return false;
    engine::Debug::LogError("No variable to put under " + id + " in " + self_.Name(), &context_);
    return true;
}

// A slot keeps one typed view at a time. Asking for a float and then an int swaps the view, so the
// remembered float holder has to be forgotten before TypedHolder runs.
const void* CodeBuiltBlackboardCore::TypedOwnHit(const TypedKey& key, VariableSlot& slot) {
    // A typed view of another value type is dropped for this one.
    if (slot.HolderKind() != nullptr && slot.HolderKind() != &key.kind) typedHits_.Invalidate();
    const void* holder = slot.TypedHolder(key.kind);
    // A null holder is returned but not remembered, so the next request tries again.
    if (holder != nullptr) typedHits_.Remember(&key.key, key.kind, holder);
    return holder;
}

bool CodeBuiltBlackboardCore::FindThroughFinders(const TypedKey& key, const void*& found) {
    if (host_.FinderCount() == 0) return false;
    const FinderWalkGuard walk(self_, &key.key, self_.Name(), key.key.VariableID());
    // A walk the guard does not admit counts as not found, which stops finders that lead back to
    // this blackboard from going round in circles.
    if (!walk.Entered()) return false;
    // Finders are asked in the host's order, and the first that answers ends the walk.
    for (size_t i = 0; i < host_.FinderCount(); ++i)
        if (IVariableFinder* finder = host_.FinderAt(i); finder != nullptr && finder->FindTypedVariable(self_, key, found))
            return true;
    return false;
}

// Mirrors FindThroughFinders but asks only whether a finder could answer. The two walks need the
// same guard and order, or HasKey and FindTyped would disagree.
bool CodeBuiltBlackboardCore::CanFindThroughFinders(const IVariableKeyProvider<>& key) {
    if (host_.FinderCount() == 0) return false;
    const FinderWalkGuard walk(self_, &key, self_.Name(), key.VariableID());
    if (!walk.Entered()) return false;
    for (size_t i = 0; i < host_.FinderCount(); ++i)
        if (IVariableFinder* finder = host_.FinderAt(i); finder != nullptr && finder->CanFindVariable(self_, key))
            return true;
    return false;
}

// A scene blackboard's miss points at its scene object, an asset's at itself.
void CodeBuiltBlackboardCore::LogMiss(const IVariableKeyProvider<>& key) {
    const engine::Object* context = &context_;
    // A component without a scene object stays the context itself, so the message still points at
    // something.
    if (const auto* component = dynamic_cast<const engine::Component*>(context))
        if (component->sceneObject() != nullptr) context = component->sceneObject();
    engine::Debug::LogError("Key = " + key.VariableID() + " not contained in " + self_.Name() + host_.MissPlace() +
                                " this was a required Get(IVariableKeyProvider<T> key) operation.",
                            context);
}

} // namespace kestrun
