#pragma once
// The blackboard operations every core-backed form answers alike, passed
// to its one core: the code-built forms (CodeBuiltBlackboardCore) and the
// serialized-dictionary forms (DictionaryBlackboardCore) derive from this,
// so a shared operation is written once. A form adds what differs (finders,
// building, the typed lookup's creation rule, storing).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/core/custom_variable_blackboard_interface.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

template <class Base, class Core>
class CoreForwardingBlackboard : public Base {
public:
    using StringKeyMap = IVariableBlackboard::StringKeyMap;

    // --- IVariableBlackboard
    void CreateAdd(const IVariableKeyProvider<>& key) override { core_.CreateAdd(key); }
    void CreateAdd(const std::string& id, const engine::TypeInfo& valueType,
                   const engine::Boxed& defaultValue) override {
        core_.CreateAdd(id, valueType, defaultValue);
    }
    void SetValueOrCreateNewAndSet(const std::string& id, const engine::TypeInfo& valueType,
                                   const engine::Boxed& value) override {
        core_.SetValueOrCreateNewAndSet(id, valueType, value);
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                   const std::shared_ptr<IVariable<>>& variable) override {
        core_.SetValueOrCreateNewAndSet(key, variable);
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value) override {
        core_.SetValueOrCreateNewAndSet(key, value);
    }
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key) override { return core_.GetBoxed(key); }
    using Base::GetBoxed;
    StringKeyMap StringKeyDictionary() override { return core_.StringKeyDictionary(); }
    std::vector<std::shared_ptr<IVariable<>>> Variables() override { return core_.Variables(); }
    std::vector<VariablePseudo> VariablePseudos() override { return core_.VariablePseudos(); }
    // The name of the scene object, or of the asset.
    std::string Name() const override { return this->name(); }
    void OverrideBlackboard(IVariableBlackboard& target) override { core_.OverrideBlackboard(target); }
    void Remove(const IVariableKeyProvider<>& key) override { core_.Remove(key); }
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) override {
        core_.ReplaceOrCreateAdd(key, std::move(variable));
    }
    const void* FindTyped(const std::string& id, const VariableValueKind& kind) override {
        return core_.FindTyped(id, kind);
    }
    using Base::FindTyped;

    // --- ICustomVariableBlackboard
    VariableDictionary& Dictionary() override { return core_.Dictionary(); }

    // Copies every variable of other into this one (a code-built form shares
    // those of keys it lacks).
    void ApplyValueOverrideFromOther(IVariableBlackboard& other) { core_.ApplyValueOverrideFromOther(other); }

protected:
    // extra is the core's last argument: the code-built form's host, or the
    // dictionary form's empty-entry reporting.
    template <class Extra>
    explicit CoreForwardingBlackboard(Extra&& extra) : core_(*this, *this, std::forward<Extra>(extra)) {}

    // Run-time state (the maps and flags), never stored.
    Core core_;
};

} // namespace kestrun
