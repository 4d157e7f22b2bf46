#pragma once
// The scene blackboard whose variables are made in code: a concrete class
// supplies CreateBlackboard(), the blackboard builds its maps from it on
// first need and serves every IVariableBlackboard operation.
//
//   class HudBlackboard : public CustomVariableBlackboard {
//       VariableDictionary CreateBlackboard() override;   // key -> initial variable
//   };
//
// Two maps: key -> variable (key assets by identity, pseudo keys by value)
// and id text -> key, one key per id. Building runs once (the finders are
// initialised, the map made and indexed); a key with an empty id stops it,
// and the next operation builds again. Overrides (override blackboards in
// list order, far end first, then the overriders on _overriderLocation in
// component order) are applied once, by InitializeStandard or by the first
// typed Get; HasKey and GetBoxed never apply them.
//
// Sharing: set-or-create with a variable on an absent key, ReplaceOrCreateAdd
// and an override blackboard's variable on an absent key file the object
// itself; on a present key the value is copied. A typed lookup that misses
// the own map asks the finders in list order; a chain of finders that leads
// back to a blackboard already asking for the key is cut (logged).

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/typed_hit_cache.h"
#include "framework/blackboards/variable_finder.h"

namespace kestrun {

class CustomVariableBlackboard : public BaseVariableBlackboard {
public:
    // --- IVariableBlackboard
    void CreateAdd(const IVariableKeyProvider<>& key) override;
    void CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                   const engine::Boxed& defaultValue) override;
    void SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                   const engine::Boxed& value) override;
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                   const std::shared_ptr<IVariable<>>& variable) override;
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value) override;
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key) override;
    using BaseVariableBlackboard::GetBoxed;
    StringKeyMap StringKeyDictionary() override;
    std::vector<std::shared_ptr<IVariable<>>> Variables() override;
    std::vector<VariablePseudo> VariablePseudos() override;
    std::string Name() const override;
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders) override;
    void OverrideBlackboard(IVariableBlackboard& target) override;
    // Removes the key and its id.
    void Remove(const IVariableKeyProvider<>& key) override;
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) override;
    const void* FindTyped(const TypedKey& key, bool canBeAddedAtRuntime) override;
    const void* FindTyped(const std::string& id, const VariableValueKind& kind) override;

    // --- ICustomVariableBlackboard
    VariableDictionary& Dictionary() override;
    void ApplyOverrideBlackboards() override;
    // Builds again, also when already built.
    void CreateInitialDictionary() override;

    bool IsDictionaryCreated() const override { return _isInitialized; }
    bool IsOverridesApplied() const override { return _isOverridesApplied; }
    bool IsInitialized() const { return _isInitialized; }

    // Copies (or, for absent keys, shares) every variable of other into this one.
    void ApplyValueOverrideFromOther(IVariableBlackboard& other);
    // Adds key with a variable made by the key itself.
    template <class T>
    void AddAndCreate(const IVariableKeyProvider<T>& key, T value) {
        AddVariable(key, key.CreateVariable(std::move(value)));
    }

    // --- authored lists
    std::vector<engine::Ref<VariableFinder>>& VariableFinders() { return _variableFinders; }
    std::vector<engine::Ref<CustomVariableBlackboard>>& OverrideBlackboards() { return _overrideBlackboards; }

    static void Describe(engine::TypeBuilder<CustomVariableBlackboard>& t);

protected:
    // The initial variables: a new key -> variable map.
    virtual VariableDictionary CreateBlackboard() = 0;

private:
    void EnsureDictionary() {
        if (!_isInitialized) CreateInitialDictionary();
    }
    // The slot under key, else under the key registered for id.
    VariableSlot* FindSlot(const VariableKeyHandle& key, const std::string& id);
    VariableSlot* FindSlotById(const std::string& id);
    // Files variable under key and its id; "Already added " when either is taken.
    void AddVariable(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable);
    void Insert(const VariableKeyHandle& key, const std::string& id, std::shared_ptr<IVariable<>> variable);
    std::shared_ptr<IVariable<>> MakeVariable(const engine::TypeInfo& valueType, const IVariableKeyProvider<>& key);
    void SetBoxed(IVariable<>& variable, const engine::Boxed& value, const std::string& id);
    // The key or its id is already filed: "Already added ", true.
    bool IsTaken(const IVariableKeyProvider<>& key, const VariableKeyHandle& handle, const std::string& id);
    // A null variable never fills or replaces a key: logged, true.
    bool IsNullVariable(const std::shared_ptr<IVariable<>>& variable, const std::string& id);
    // The slot's typed view for key, remembered for the next ask.
    const void* TypedOwnHit(const TypedKey& key, VariableSlot& slot);
    bool FindThroughFinders(const TypedKey& key, const void*& found);
    bool CanFindThroughFinders(const IVariableKeyProvider<>& key);
    void LogMiss(const IVariableKeyProvider<>& key);

    std::vector<engine::Ref<VariableFinder>> _variableFinders;
    VariableDictionary _dictionary;
    engine::OrderedMap<std::string, VariableKeyHandle> _idToProviderDictionary;
    std::vector<engine::Ref<CustomVariableBlackboard>> _overrideBlackboards;
    bool _isOverridesApplied = false;
    bool _isInitialized = false;
    // Set while the overrides are being applied, so that a nested typed Get
    // does not start them again and an override list that leads back here
    // stops.
    bool _isApplyingOverrides = false;
    TypedHitCache _typedHits;
};

} // namespace kestrun
