#pragma once
// The maps and every map operation of the blackboards whose variables are
// made in code: the scene form (CustomVariableBlackboard) and the asset
// form (InheritedScriptableVariableBlackboard) each own one core and
// forward to it, so that lookups, sharing, building and log texts are one
// piece of code. What differs between them the owner answers as the core's
// host: its initial variables, the writes of its override application, its
// finder list, and the place its miss error names.
//
//   class SceneBoard : public ..., private CodeBuiltBlackboardHost {
//       CodeBuiltBlackboardCore _core{*this, *this, *this};
//   };
//
// Two maps: key -> variable (key assets by identity, pseudo keys by value)
// and id text -> key, one key per id. Building runs once (the finders are
// initialised, the map made and indexed); a key with an empty id stops it,
// and the next operation builds again. Overrides are applied once, by the
// owner's standard initialisation or by the first typed Get; HasKey and
// GetBoxed never apply them. The application is marked in progress before
// its first write, so a typed Get made by an overrider or a hook of the
// same blackboard does not start it again, and an override chain that leads
// back to a blackboard being overridden is cut with an error log.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/blackboards/core/custom_variable_blackboard_interface.h"
#include "framework/blackboards/core/typed_hit_cache.h"
#include "framework/blackboards/finders/variable_finder.h"
#include "framework/variables/core/variable_blackboard.h"

namespace engine {
class Object;
}

namespace kestrun {

// What the owner of a core supplies.
class CodeBuiltBlackboardHost {
public:
    // The initial variables: a new key -> variable map.
    virtual VariableDictionary CreateBlackboard() = 0;
    // The writes of the override application, in their order; the core
    // builds before and marks the overrides applied after.
    virtual void ApplyOverrideWrites() = 0;
    // The finders asked after a miss, in list order (null for an empty entry).
    virtual size_t FinderCount() const = 0;
    virtual IVariableFinder* FinderAt(size_t index) const = 0;
    // What the miss error says between the blackboard's name and
    // " this was a required ...": the parent part of a scene blackboard.
    virtual std::string MissPlace() const = 0;
    // How the re-entry error names the overrides ("Override blackboards").
    virtual std::string_view OverridesTitle() const = 0;

protected:
    ~CodeBuiltBlackboardHost() = default;
};

class CodeBuiltBlackboardCore {
public:
    // self is the blackboard the variables are assigned to and the finders
    // are asked for; context is the object its log lines name.
    CodeBuiltBlackboardCore(IVariableBlackboard& self, const engine::Object& context, CodeBuiltBlackboardHost& host)
        : self_(self), context_(context), host_(host) {}
    CodeBuiltBlackboardCore(const CodeBuiltBlackboardCore&) = delete;
    CodeBuiltBlackboardCore& operator=(const CodeBuiltBlackboardCore&) = delete;

    bool IsInitialized() const { return isInitialized_; }
    bool IsOverridesApplied() const { return isOverridesApplied_; }

    // --- building and overrides
    void EnsureDictionary() {
        if (!isInitialized_) CreateInitialDictionary();
    }
    // Builds again, also when already built.
    void CreateInitialDictionary();
    VariableDictionary& Dictionary();
    void ApplyOverrideBlackboards();
    void ApplyValueOverrideFromOther(IVariableBlackboard& other);

    // --- writes
    void CreateAdd(const IVariableKeyProvider<>& key);
    void CreateAdd(const std::string& id, const engine::TypeInfo& valueType, const engine::Boxed& defaultValue);
    void SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                   const engine::Boxed& value);
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const std::shared_ptr<IVariable<>>& variable);
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value);
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable);
    // Removes the key and its id.
    void Remove(const IVariableKeyProvider<>& key);
    // Files variable under key and its id; "Already added " when either is taken.
    void AddVariable(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable);
    void OverrideBlackboard(IVariableBlackboard& target);

    // --- lookups
    const void* FindTyped(const TypedKey& key, bool canBeAddedAtRuntime);
    const void* FindTyped(const std::string& id, const VariableValueKind& kind);
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key);
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders);
    IVariableBlackboard::StringKeyMap StringKeyDictionary();
    std::vector<std::shared_ptr<IVariable<>>> Variables();
    std::vector<VariablePseudo> VariablePseudos();

private:
    // The slot under key, else under the key registered for id.
    VariableSlot* FindSlot(const VariableKeyHandle& key, const std::string& id);
    VariableSlot* FindSlotById(const std::string& id);
    void Insert(const VariableKeyHandle& key, const std::string& id, std::shared_ptr<IVariable<>> variable);
    // The key or its id is already filed: "Already added ", true.
    bool IsTaken(const IVariableKeyProvider<>& key, const VariableKeyHandle& handle, const std::string& id);
    // A null variable never fills or replaces a key: logged, true.
    bool IsNullVariable(const std::shared_ptr<IVariable<>>& variable, const std::string& id);
    // FindTyped past the cache of recent hits: builds, applies the
    // overrides, then the own map, the finders and creation on demand.
    [[gnu::noinline]] const void* FindTypedUncached(const TypedKey& key, bool canBeAddedAtRuntime);
    // The slot's typed view for key, remembered for the next ask.
    const void* TypedOwnHit(const TypedKey& key, VariableSlot& slot);
    bool FindThroughFinders(const TypedKey& key, const void*& found);
    bool CanFindThroughFinders(const IVariableKeyProvider<>& key);
    void LogMiss(const IVariableKeyProvider<>& key);

    IVariableBlackboard& self_;
    const engine::Object& context_;
    CodeBuiltBlackboardHost& host_;
    VariableDictionary dictionary_;
    engine::OrderedMap<std::string, VariableKeyHandle> idToProviderDictionary_;
    bool isOverridesApplied_ = false;
    bool isInitialized_ = false;
    // Set while the overrides are being applied.
    bool isApplyingOverrides_ = false;
    TypedHitCache typedHits_;
};

} // namespace kestrun
