/*
 * Builds, fills and searches the two maps behind a code-built blackboard. Public operations build
 * the maps on first need, then work on the variable map directly or reach it through the id map. A
 * typed Get tries the cache of recent hits, then applies pending overrides, then goes through the
 * own map, the finders and creation on demand, and logs an error when all of them fail. The cache
 * holds typed views that belong to the slots, so code that adds, replaces or removes a slot must
 * invalidate it.
 */
#include "framework/blackboards/code_built_blackboard_core.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "framework/blackboards/blackboard_text.h"
#include "framework/blackboards/finder_walk_guard.h"
#include "framework/blackboards/variable_class_table.h"
#include "framework/blackboards/variable_dictionary_reads.h"
#include "framework/variables/custom_variable.h"
#include "framework/variables/custom_variable_key_provider.h"

namespace kestrun {

namespace {

// Clears a flag on every way out, an exception from an overrider included.
struct FlagScope {
    // The parameter hides the member in the body, but both refer to the same bool, so the caller's
    // flag is set.
    explicit FlagScope(bool& flag) : flag(flag) { flag = true; }
    ~FlagScope() { flag = false; }
    // A reference: the flag must outlive the scope.
    bool& flag;
};

} // namespace

// --- building

void CodeBuiltBlackboardCore::CreateInitialDictionary() {
    for (size_t i = 0; i < _host.FinderCount(); ++i)
        if (IVariableFinder* finder = _host.FinderAt(i)) finder->InitializeIfNot();
    // The remembered views belong to slots that the next assignment discards.
    _typedHits.Invalidate();
    _dictionary = _host.CreateBlackboard();
    _idToProviderDictionary = {};
    for (const auto& [key, slot] : _dictionary) {
        const std::string id = key.Key().VariableID();
        if (id.empty()) {
            // The rest stays unindexed and the blackboard unbuilt: the next
            // operation builds it again.
            const engine::Object* asset = KeyObject(key.Key());
            engine::Debug::LogError("ID should not be null " + (asset != nullptr ? asset->ToString() : std::string()),
                                    asset);
            return;
        }
        // The first key keeps the id. If keys A and B both have the id hp and A comes first, hp
        // leads to A; B stays in the variable map and is found by key only.
        if (!_idToProviderDictionary.Insert(id, key)) engine::Debug::Log("Already added " + id, &_context);
    }
    // Set only after the whole map is indexed, since EnsureDictionary skips the build from then
    // on.
    _isInitialized = true;
}

// The reference gives direct access to the variable map: changes made through it do not reach the
// id map, and the cache is cleared only at this call. Ask again before a later change instead of
// keeping the reference.
VariableDictionary& CodeBuiltBlackboardCore::Dictionary() {
    EnsureDictionary();
    // The caller may change the map.
    _typedHits.Invalidate();
    return _dictionary;
}

// Two blackboards that list each other show the cut: A starts and is marked, B starts and asks A
// to apply, A logs and returns, B takes the values A holds at that moment, and A then takes B's.
void CodeBuiltBlackboardCore::ApplyOverrideBlackboards() {
    EnsureDictionary();
    if (_isOverridesApplied) return;
    if (_isApplyingOverrides) {
        engine::Debug::LogError(std::string(_host.OverridesTitle()) + " of " + _self.Name() + " lead back to it",
                                &_context);
        return;
    }
    {
        FlagScope applying(_isApplyingOverrides);
        _host.ApplyOverrideWrites();
    }
    // Set after the writes, so an exception leaves it false and the next typed Get applies the
    // overrides again.
    _isOverridesApplied = true;
}

// The other blackboard does the writing: it calls set-or-create on this one for each of its
// variables.
void CodeBuiltBlackboardCore::ApplyValueOverrideFromOther(IVariableBlackboard& other) {
    EnsureDictionary();
    other.OverrideBlackboard(_self);
}

// --- creation and writes

void CodeBuiltBlackboardCore::CreateAdd(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    const std::string id = key.VariableID();
    const VariableKeyHandle handle(key);
    if (IsTaken(key, handle, id)) return;
    if (key.ValueType() == nullptr) {
        engine::Debug::LogError("Key " + KeyText(key) + " has no value type", &_context);
        return;
    }
    // A key that is not an asset is filed as a pseudo key made from its id and value type. The
    // null Boxed means that no default is written.
    if (AsKeyAsset(key) == nullptr) {
        CreateAdd(id, *key.ValueType(), engine::Boxed());
        return;
    }
    std::shared_ptr<IVariable<>> variable = MakeVariableFor(*key.ValueType(), key, _context);
    if (variable == nullptr) return;
    // Assigned before it is filed, so lookups never meet a variable made here that does not yet
    // know its blackboard and key.
    AssignTo(*variable, &_self, key);
    Insert(handle, id, std::move(variable));
}

void CodeBuiltBlackboardCore::CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                                        const engine::Boxed& defaultValue) {
    EnsureDictionary();
    if (_idToProviderDictionary.Contains(id)) {
        engine::Debug::Log("Already added " + id, &_context);
        return;
    }
    const VariablePseudo pseudo(id, &valueType);
    std::shared_ptr<IVariable<>> variable = MakeVariableFor(valueType, pseudo, _context);
    if (variable == nullptr) return;
    AssignTo(*variable, &_self, pseudo);
    // A null default leaves the variable with the value it was made with.
    if (!defaultValue.IsNull()) variable->SetBoxedValue(defaultValue);
    Insert(VariableKeyHandle(pseudo), id, std::move(variable));
}

void CodeBuiltBlackboardCore::SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                                        const engine::Boxed& value) {
    EnsureDictionary();
    // A present variable receives the value even when it is null; a new one made by CreateAdd
    // ignores null.
    if (VariableSlot* slot = FindSlotById(id))
        slot->get()->SetBoxedValue(value);
    else
        CreateAdd(id, valueType, value);
}

// On a present key the held object stays and takes the value: 5 written over 3 leaves the same
// variable holding 5. On an absent key the given object itself is filed, without a new assignment
// to this blackboard, so both holders see later changes.
void CodeBuiltBlackboardCore::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                        const std::shared_ptr<IVariable<>>& variable) {
    EnsureDictionary();
    const std::string id = key.VariableID();
    if (IsNullVariable(variable, id)) return;
    const VariableKeyHandle handle(key);
    if (VariableSlot* slot = FindSlot(handle, id)) {
        // Both sides may already share one object, for example when the same override is applied
        // twice; there is then nothing to copy.
        if (slot->get() != variable.get()) slot->get()->SetBoxedValue(variable->BoxedValue());
        return;
    }
    Insert(handle, id, variable);
}

void CodeBuiltBlackboardCore::SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                                        const engine::Boxed& value) {
    EnsureDictionary();
    const VariableKeyHandle handle(key);
    // When the id belongs to another key, CreateAdd only logs, and the lookup below finds that
    // other key's variable by id and writes there.
    if (!_dictionary.Contains(handle)) CreateAdd(key);
    const std::string id = key.VariableID();
    if (VariableSlot* slot = FindSlot(handle, id)) slot->get()->SetBoxedValue(value);
}

void CodeBuiltBlackboardCore::ReplaceOrCreateAdd(const IVariableKeyProvider<>& key,
                                                 std::shared_ptr<IVariable<>> variable) {
    EnsureDictionary();
    const std::string id = key.VariableID();
    if (IsNullVariable(variable, id)) return;
    const VariableKeyHandle handle(key);
    // Replace drops the variable whose typed view may be remembered, so the cache is cleared
    // first.
    _typedHits.Invalidate();
    if (VariableSlot* slot = FindSlot(handle, id))
        slot->Replace(std::move(variable));
    else
        Insert(handle, id, std::move(variable));
}

void CodeBuiltBlackboardCore::Remove(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    const VariableKeyHandle handle(key);
    if (!_dictionary.Erase(handle)) return;
    _typedHits.Invalidate();
    const std::string id = key.VariableID();
    // The id entry goes only if it leads to the removed key. Where A and B share the id hp and it
    // leads to A, removing B must leave A reachable by id.
    if (const VariableKeyHandle* registered = _idToProviderDictionary.Find(id);
        registered != nullptr && *registered == handle)
        _idToProviderDictionary.Erase(id);
}

void CodeBuiltBlackboardCore::AddVariable(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) {
    EnsureDictionary();
    const std::string id = key.VariableID();
    const VariableKeyHandle handle(key);
    if (IsTaken(key, handle, id)) return;
    Insert(handle, id, std::move(variable));
}

// Sends the variables as they are now and does not apply this blackboard's own overrides; a caller
// that wants them included applies them first.
void CodeBuiltBlackboardCore::OverrideBlackboard(IVariableBlackboard& target) {
    EnsureDictionary();
    // A copy: the target may be this blackboard, or write back into it.
    const VariableDictionary own = _dictionary;
    for (const auto& [key, slot] : own) target.SetValueOrCreateNewAndSet(key.Key(), slot.Variable());
}

// --- lookups

const void* CodeBuiltBlackboardCore::FindTyped(const TypedKey& key, bool canBeAddedAtRuntime) {
    // The common ask (built, overrides applied, the key asked before) stays
    // a few compares; everything else, the first ask included, goes the
    // long way, so this part needs no stack frame.
    if (_isInitialized && (_isOverridesApplied || _isApplyingOverrides)) [[likely]]
        if (const void* hit = _typedHits.Find(&key.key, key.kind)) return hit;
    return FindTypedUncached(key, canBeAddedAtRuntime);
}

const void* CodeBuiltBlackboardCore::FindTypedUncached(const TypedKey& key, bool canBeAddedAtRuntime) {
    EnsureDictionary();
    if (!_isOverridesApplied && !_isApplyingOverrides) ApplyOverrideBlackboards();
    // Asked again because applying the overrides may have looked up this very key and left it in
    // the cache.
    if (const void* hit = _typedHits.Find(&key.key, key.kind)) return hit;
    // Typed keys are never pseudo keys: they are filed by identity.
    const VariableKeyHandle handle = VariableKeyHandle::Identity(key.key);
    // The own map wins over the finders. A slot that gives no view for the wanted type ends the
    // search with null.
    if (VariableSlot* slot = _dictionary.Find(handle)) return TypedOwnHit(key, *slot);
    const void* found = nullptr;
    // A finder's result is not put in the cache: changes in the blackboard it came from would not
    // clear this one.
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

// An id with no registered key gives null without a log and without asking the finders. Otherwise
// the registered key is checked against the wanted type and the search goes on as a typed Get that
// may not create.
const void* CodeBuiltBlackboardCore::FindTyped(const std::string& id, const VariableValueKind& kind) {
    EnsureDictionary();
    const VariableKeyHandle* registered = _idToProviderDictionary.Find(id);
    if (registered == nullptr) return nullptr;
    const IVariableKeyProvider<>& key = registered->Key();
    const void* typedKey = kind.castKey(&key);
    if (typedKey == nullptr) {
        const engine::TypeInfo* keyType = key.ValueType();
        engine::Debug::LogError(
            "Type mismatched key type = " + (keyType != nullptr ? keyType->fullName : std::string()) +
                " generic = " + kind.valueType().fullName,
            &_context);
        return nullptr;
    }
    return FindTyped(TypedKey{key, typedKey, kind}, false);
}

// Matches the key alone: there is no fallback to the id, to finders or to creation, and a miss is
// logged.
std::shared_ptr<IVariable<>> CodeBuiltBlackboardCore::GetBoxed(const IVariableKeyProvider<>& key) {
    EnsureDictionary();
    if (VariableSlot* slot = _dictionary.Find(VariableKeyHandle(key))) return slot->Variable();
    engine::Debug::LogError(key.VariableID(), &_context);
    return nullptr;
}

bool CodeBuiltBlackboardCore::HasKey(const IVariableKeyProvider<>& key, bool withFinders) {
    EnsureDictionary();
    if (_dictionary.Contains(VariableKeyHandle(key))) return true;
    return withFinders && CanFindThroughFinders(key);
}

// This and the two listings below read the own map only and do not apply overrides, so keys that
// only overrides bring are absent until those have run.
IVariableBlackboard::StringKeyMap CodeBuiltBlackboardCore::StringKeyDictionary() {
    EnsureDictionary();
    return StringKeysOf(_dictionary);
}

std::vector<std::shared_ptr<IVariable<>>> CodeBuiltBlackboardCore::Variables() {
    EnsureDictionary();
    return VariablesOf(_dictionary);
}

std::vector<VariablePseudo> CodeBuiltBlackboardCore::VariablePseudos() {
    EnsureDictionary();
    return PseudosOf(_dictionary);
}

// --- helpers

VariableSlot* CodeBuiltBlackboardCore::FindSlot(const VariableKeyHandle& key, const std::string& id) {
    if (VariableSlot* slot = _dictionary.Find(key)) return slot;
    return FindSlotById(id);
}

VariableSlot* CodeBuiltBlackboardCore::FindSlotById(const std::string& id) {
    const VariableKeyHandle* registered = _idToProviderDictionary.Find(id);
    // Null also when the id is registered but its key has left the variable map.
    return registered == nullptr ? nullptr : _dictionary.Find(*registered);
}

// Callers look for the key or id first; this one does not report a clash. Both maps are filled
// together so that a new variable can be found either way.
void CodeBuiltBlackboardCore::Insert(const VariableKeyHandle& key, const std::string& id,
                                     std::shared_ptr<IVariable<>> variable) {
    _typedHits.Invalidate();
    _dictionary.Insert(key, VariableSlot(std::move(variable)));
    _idToProviderDictionary.Insert(id, key);
}

bool CodeBuiltBlackboardCore::IsTaken(const IVariableKeyProvider<>& key, const VariableKeyHandle& handle,
                                      const std::string& id) {
    // Either match is enough: a new key with a used id would break the rule of one key per id.
    if (!_idToProviderDictionary.Contains(id) && !_dictionary.Contains(handle)) return false;
    engine::Debug::Log("Already added " + KeyText(key), &_context);
    return true;
}

bool CodeBuiltBlackboardCore::IsNullVariable(const std::shared_ptr<IVariable<>>& variable, const std::string& id) {
    if (variable != nullptr) return false;
    engine::Debug::LogError("No variable to put under " + id + " in " + _self.Name(), &_context);
    return true;
}

const void* CodeBuiltBlackboardCore::TypedOwnHit(const TypedKey& key, VariableSlot& slot) {
    // A typed view of another value type is dropped for this one.
    if (slot.HolderKind() != nullptr && slot.HolderKind() != &key.kind) _typedHits.Invalidate();
    const void* holder = slot.TypedHolder(key.kind);
    // Only a real view is remembered; a null result is worked out again at the next ask.
    if (holder != nullptr) _typedHits.Remember(&key.key, key.kind, holder);
    return holder;
}

bool CodeBuiltBlackboardCore::FindThroughFinders(const TypedKey& key, const void*& found) {
    if (_host.FinderCount() == 0) return false;
    // The guard must live until the loop ends, because a finder may lead back here for the same
    // key. That inner ask is not entered and counts as a miss, which ends the circle.
    const FinderWalkGuard walk(_self, &key.key, _self.Name(), key.key.VariableID());
    if (!walk.Entered()) return false;
    for (size_t i = 0; i < _host.FinderCount(); ++i)
        if (IVariableFinder* finder = _host.FinderAt(i); finder != nullptr && finder->FindTypedVariable(_self, key, found))
            return true;
    return false;
}

// Takes the same guarded walk as FindThroughFinders, but asks only whether the key can be found
// and fetches no variable.
bool CodeBuiltBlackboardCore::CanFindThroughFinders(const IVariableKeyProvider<>& key) {
    if (_host.FinderCount() == 0) return false;
    const FinderWalkGuard walk(_self, &key, _self.Name(), key.VariableID());
    if (!walk.Entered()) return false;
    for (size_t i = 0; i < _host.FinderCount(); ++i)
        if (IVariableFinder* finder = _host.FinderAt(i); finder != nullptr && finder->CanFindVariable(_self, key))
            return true;
    return false;
}

// A scene blackboard's miss points at its scene object, an asset's at itself.
void CodeBuiltBlackboardCore::LogMiss(const IVariableKeyProvider<>& key) {
    const engine::Object* context = &_context;
    if (const auto* component = dynamic_cast<const engine::Component*>(context))
        if (component->sceneObject() != nullptr) context = component->sceneObject();
    engine::Debug::LogError("Key = " + key.VariableID() + " not contained in " + _self.Name() + _host.MissPlace() +
                                " this was a required Get(IVariableKeyProvider<T> key) operation.",
                            context);
}

} // namespace kestrun
