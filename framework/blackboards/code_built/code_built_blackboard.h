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

#include "framework/blackboards/code_built/code_built_blackboard_core.h"
#include "framework/blackboards/core/core_forwarding_blackboard.h"

namespace kestrun {

template <class Base>
class CodeBuiltBlackboard : private CodeBuiltBlackboardHost,
                            public CoreForwardingBlackboard<Base, CodeBuiltBlackboardCore> {
    using Forwarding = CoreForwardingBlackboard<Base, CodeBuiltBlackboardCore>;

public:
    CodeBuiltBlackboard() : Forwarding(static_cast<CodeBuiltBlackboardHost&>(*this)) {}

    // --- IVariableBlackboard: what differs from the dictionary forms
    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders) override {
        return core_.HasKey(key, withFinders);
    }
    const void* FindTyped(const TypedKey& key, bool canBeAddedAtRuntime) override {
        return core_.FindTyped(key, canBeAddedAtRuntime);
    }
    using Forwarding::FindTyped;

    // --- ICustomVariableBlackboard
    void ApplyOverrideBlackboards() override { core_.ApplyOverrideBlackboards(); }
    // Builds again, also when already built.
    void CreateInitialDictionary() override { core_.CreateInitialDictionary(); }

    bool IsDictionaryCreated() const override { return core_.IsInitialized(); }
    bool IsOverridesApplied() const override { return core_.IsOverridesApplied(); }
    bool IsInitialized() const { return core_.IsInitialized(); }

    // Adds key with a variable made by the key itself.
    template <class T>
    void AddAndCreate(const IVariableKeyProvider<T>& key, T value) {
        core_.AddVariable(key, key.CreateVariable(std::move(value)));
    }

protected:
    // The initial variables: a new key -> variable map.
    VariableDictionary CreateBlackboard() override = 0;
    void EnsureDictionary() { core_.EnsureDictionary(); }

    using Forwarding::core_;
};

} // namespace kestrun
