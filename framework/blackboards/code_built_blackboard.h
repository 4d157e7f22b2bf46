#pragma once
// Every IVariableBlackboard and ICustomVariableBlackboard operation of a
// blackboard whose variables are made in code, on top of the engine-side
// base that differs: the scene component (BaseVariableBlackboard) for
// CustomVariableBlackboard, the data asset (BaseScriptableVariableBlackboard)
// for InheritedScriptableVariableBlackboard. All of them forward to the one
// CodeBuiltBlackboardCore, so the two forms cannot drift apart; a concrete
// form answers the host's questions (its initial variables, the writes of
// its override application, its finders, the parent part of its miss error).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/code_built_blackboard_core.h"

namespace kestrun {

template <class Base>
class CodeBuiltBlackboard : public Base, private CodeBuiltBlackboardHost {
public:
    using StringKeyMap = IVariableBlackboard::StringKeyMap;

    // --- IVariableBlackboard
    void CreateAdd(const IVariableKeyProvider<>& key) override { _core.CreateAdd(key); }
    void CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                   const engine::Boxed& defaultValue) override {
        _core.CreateAdd(id, valueType, defaultValue);
    }
    void SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                   const engine::Boxed& value) override {
        _core.SetValueOrCreateNewAndSet(id, valueType, value);
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                   const std::shared_ptr<IVariable<>>& variable) override {
        _core.SetValueOrCreateNewAndSet(key, variable);
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value) override {
        _core.SetValueOrCreateNewAndSet(key, value);
    }
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key) override { return _core.GetBoxed(key); }
    using Base::GetBoxed;
    StringKeyMap StringKeyDictionary() override { return _core.StringKeyDictionary(); }
    std::vector<std::shared_ptr<IVariable<>>> Variables() override { return _core.Variables(); }
    std::vector<VariablePseudo> VariablePseudos() override { return _core.VariablePseudos(); }
    // The name of the scene object, or of the asset.
    std::string Name() const override { return this->name(); }
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders) override {
        return _core.HasKey(key, withFinders);
    }
    void OverrideBlackboard(IVariableBlackboard& target) override { _core.OverrideBlackboard(target); }
    // Removes the key and its id.
    void Remove(const IVariableKeyProvider<>& key) override { _core.Remove(key); }
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) override {
        _core.ReplaceOrCreateAdd(key, std::move(variable));
    }
    const void* FindTyped(const TypedKey& key, bool canBeAddedAtRuntime) override {
        return _core.FindTyped(key, canBeAddedAtRuntime);
    }
    const void* FindTyped(const std::string& id, const VariableValueKind& kind) override {
        return _core.FindTyped(id, kind);
    }

    // --- ICustomVariableBlackboard
    VariableDictionary& Dictionary() override { return _core.Dictionary(); }
    void ApplyOverrideBlackboards() override { _core.ApplyOverrideBlackboards(); }
    // Builds again, also when already built.
    void CreateInitialDictionary() override { _core.CreateInitialDictionary(); }

    bool IsDictionaryCreated() const override { return _core.IsInitialized(); }
    bool IsOverridesApplied() const override { return _core.IsOverridesApplied(); }
    bool IsInitialized() const { return _core.IsInitialized(); }

    // Copies (or, for absent keys, shares) every variable of other into this one.
    void ApplyValueOverrideFromOther(IVariableBlackboard& other) { _core.ApplyValueOverrideFromOther(other); }
    // Adds key with a variable made by the key itself.
    template <class T>
    void AddAndCreate(const IVariableKeyProvider<T>& key, T value) {
        _core.AddVariable(key, key.CreateVariable(std::move(value)));
    }

protected:
    // The initial variables: a new key -> variable map.
    VariableDictionary CreateBlackboard() override = 0;
    void EnsureDictionary() { _core.EnsureDictionary(); }

private:
    // The maps and the flags (_dictionary, _idToProviderDictionary,
    // _isOverridesApplied, _isInitialized): run-time state, never stored.
    CodeBuiltBlackboardCore _core{*this, *this, *this};
};

} // namespace kestrun
