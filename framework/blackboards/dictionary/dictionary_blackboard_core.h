#pragma once
// The maps and every map operation of the serialized-dictionary
// blackboards: the scene form (VariableBlackboard) and the asset form
// (ScriptableVariableBlackboard) each own one core and forward to it, so
// that the two cannot drift apart.
//
// Two maps, live from construction on: key -> variable (key assets by
// identity, pseudo keys by value) and id text -> key, one key per id. There
// is no build step, no finder and no creation on a lookup. Every write
// copies the value into the blackboard's own variable; only
// ReplaceOrCreateAdd files a given variable object, and only a framework
// variable: anything else (a graph variable) leaves an entry that holds no
// variable, which lookups answer with null and writes leave alone.
//
// Storing turns each map into JSON text plus an object list; restoring
// rebuilds both maps from them: the same key assets (pseudo keys by id and
// value type, one key for both maps), equal values, new variable objects.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/blackboards/core/custom_variable_blackboard_interface.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

struct StoredVariable;

// The four stored fields of an owner, by reference.
struct DictionaryStoredFields {
    std::vector<engine::Ref<engine::Object>>& objectsDictionary;
    std::string& jsonDictionary;
    std::vector<engine::Ref<engine::Object>>& objectsIdToProviderDictionary;
    std::string& jsonIdToProviderDictionary;
};

class DictionaryBlackboardCore {
public:
    // self is the blackboard the variables are assigned to; context is the
    // object its log lines name. With reportsEmptyEntry, a set by key and
    // value on a key whose own entry holds no variable logs an error.
    DictionaryBlackboardCore(IVariableBlackboard& self, const engine::Object& context, bool reportsEmptyEntry)
        : self_(self), context_(context), reportsEmptyEntry_(reportsEmptyEntry) {}
    DictionaryBlackboardCore(const DictionaryBlackboardCore&) = delete;
    DictionaryBlackboardCore& operator=(const DictionaryBlackboardCore&) = delete;

    // The live key map.
    VariableDictionary& Dictionary() { return dictionary_; }
    // Both maps emptied.
    void ClearAll();

    // --- writes
    void CreateAdd(const IVariableKeyProvider<>& key);
    void CreateAdd(const std::string& id, const engine::TypeInfo& valueType, const engine::Boxed& defaultValue);
    void SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                   const engine::Boxed& value);
    // Copies the variable's value; the given object is never filed.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const std::shared_ptr<IVariable<>>& variable);
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value);
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable);
    // Removes the key and every id entry that names it.
    void Remove(const IVariableKeyProvider<>& key);
    // Each entry that holds a variable, in key order, set-or-created in target.
    void OverrideBlackboard(IVariableBlackboard& target);
    // other.OverrideBlackboard(self): values copied in, nothing shared.
    void ApplyValueOverrideFromOther(IVariableBlackboard& other) { other.OverrideBlackboard(self_); }
    // Runs writes and then sets applied, unless applied is set already. A
    // call made while writes run (a chain leading back) is cut with an error.
    void ApplyOverridesOnce(bool& applied, const std::function<void()>& writes);
    // Each source in list order (unset ones skipped): built when it is not,
    // its own overrides applied, then copied in; with showDebug one line
    // per source after it was applied.
    void ApplySources(const std::vector<engine::Ref<CustomVariableBlackboard>>& sources, bool showDebug);

    // --- lookups (own map only; misses of GetBoxed are silent)
    const void* FindTyped(const TypedKey& key);
    const void* FindTyped(const std::string& id, const VariableValueKind& kind);
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key);
    bool HasKey(const IVariableKeyProvider<>& key) const;
    IVariableBlackboard::StringKeyMap StringKeyDictionary() const;
    std::vector<std::shared_ptr<IVariable<>>> Variables() const;
    std::vector<VariablePseudo> VariablePseudos() const;

    // --- the stored form
    void Store(const DictionaryStoredFields& fields) const;
    void Restore(const DictionaryStoredFields& fields);

private:
    // The entry the set operations write to: the key's own (ownEntry), else
    // that of the key registered for its id, else (after CreateAdd) that of
    // the key then registered; null when there is none.
    VariableSlot* TargetSlot(const IVariableKeyProvider<>& key, bool& ownEntry);
    void Insert(const VariableKeyHandle& key, const std::string& id, std::shared_ptr<IVariable<>> variable);
    // A new variable for key holding the stored value and flags.
    std::shared_ptr<IVariable<>> RestoreVariable(const StoredVariable& stored, const IVariableKeyProvider<>& key);

    IVariableBlackboard& self_;
    const engine::Object& context_;
    bool reportsEmptyEntry_;
    bool isApplyingOverrides_ = false;
    VariableDictionary dictionary_;
    engine::OrderedMap<std::string, VariableKeyHandle> idToProviderDictionary_;
};

} // namespace kestrun
