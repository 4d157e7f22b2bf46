#pragma once
// What the scene and the asset serialized-dictionary blackboards share, on
// top of their own bases (BaseVariableBlackboard and
// BaseScriptableVariableBlackboard): every IVariableBlackboard operation
// through one DictionaryBlackboardCore, the stored override flag and source
// list, and the four stored fields the engine's storing and restoring hooks
// write and read. The maps are always live: IsDictionaryCreated is always
// true, and nothing is built.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/serialization_callbacks.h"
#include "engine/core/type_builder.h"
#include "framework/blackboards/custom_variable_blackboard.h"
#include "framework/blackboards/dictionary_blackboard_core.h"

namespace kestrun {

template <class BlackboardBase>
class DictionaryBlackboard : public BlackboardBase, public engine::ISerializationCallbackReceiver {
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
    // Copies the value; the given variable object is never taken over.
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key,
                                   const std::shared_ptr<IVariable<>>& variable) override {
        _core.SetValueOrCreateNewAndSet(key, variable);
    }
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>& key, const engine::Boxed& value) override {
        _core.SetValueOrCreateNewAndSet(key, value);
    }
    // The own entry; a miss is null without a message.
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key) override { return _core.GetBoxed(key); }
    using BlackboardBase::GetBoxed;
    StringKeyMap StringKeyDictionary() override { return _core.StringKeyDictionary(); }
    std::vector<std::shared_ptr<IVariable<>>> Variables() override { return _core.Variables(); }
    std::vector<VariablePseudo> VariablePseudos() override { return _core.VariablePseudos(); }
    std::string Name() const override { return this->name(); }
    // There are no finders: withFinders changes nothing.
    bool HasKey(const IVariableKeyProvider<>& key, bool) override { return _core.HasKey(key); }
    void OverrideBlackboard(IVariableBlackboard& target) override { _core.OverrideBlackboard(target); }
    void Remove(const IVariableKeyProvider<>& key) override { _core.Remove(key); }
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) override {
        _core.ReplaceOrCreateAdd(key, std::move(variable));
    }
    // The own map only; nothing is ever created, so canBeAddedAtRuntime is ignored.
    const void* FindTyped(const TypedKey& key, bool) override { return _core.FindTyped(key); }
    const void* FindTyped(const std::string& id, const VariableValueKind& kind) override {
        return _core.FindTyped(id, kind);
    }

    // --- ICustomVariableBlackboard
    VariableDictionary& Dictionary() override { return _core.Dictionary(); }
    bool IsDictionaryCreated() const override { return true; }
    bool IsOverridesApplied() const override { return _isOverridesApplied; }

    // Copies every variable of other into this one; nothing is shared.
    void ApplyValueOverrideFromOther(IVariableBlackboard& other) { _core.ApplyValueOverrideFromOther(other); }
    // Both maps emptied; the stored form and the override flag stay.
    void ClearAll() { _core.ClearAll(); }

    // --- the engine's storing and restoring hooks
    void OnBeforeSerialize() override { _core.Store(StoredFields()); }
    void OnAfterDeserialize() override { _core.Restore(StoredFields()); }

    // --- authored settings and the stored form
    std::vector<engine::Ref<CustomVariableBlackboard>>& OverrideVariableBlackboards() {
        return _overrideVariableBlackboards;
    }
    const std::string& SerializedJsonDictionary() const { return _serializedJson_dictionary; }
    const std::string& SerializedJsonIdToProviderDictionary() const { return _serializedJson_idToProviderDictionary; }
    const std::vector<engine::Ref<engine::Object>>& SerializedObjectsDictionary() const {
        return _serializedObjects_dictionary;
    }

    static void Describe(engine::TypeBuilder<DictionaryBlackboard>& t) {
        using engine::FieldAccess;
        using Self = DictionaryBlackboard;
        t.template Base<BlackboardBase>()
            .template Field<&Self::_isOverridesApplied>("_isOverridesApplied", FieldAccess::Protected)
            .template Field<&Self::_overrideVariableBlackboards>("_overrideVariableBlackboards",
                                                                 FieldAccess::Protected)
            .template Field<&Self::_serializedObjects_dictionary>("_serializedObjects_dictionary",
                                                                  FieldAccess::Private)
            .template Field<&Self::_serializedJson_dictionary>("_serializedJson_dictionary", FieldAccess::Private)
            .template Field<&Self::_serializedObjects_idToProviderDictionary>(
                "_serializedObjects_idToProviderDictionary", FieldAccess::Private)
            .template Field<&Self::_serializedJson_idToProviderDictionary>("_serializedJson_idToProviderDictionary",
                                                                           FieldAccess::Private);
        t.info().name = t.info().fullName = "DictionaryBlackboard<" + engine::TypeOf<BlackboardBase>().name + ">";
    }

protected:
    // With reportsEmptyEntry a set by key and value on a key whose own entry
    // holds no variable logs an error.
    explicit DictionaryBlackboard(bool reportsEmptyEntry) : _core(*this, *this, reportsEmptyEntry) {}

    DictionaryBlackboardCore& Core() { return _core; }

    bool _isOverridesApplied = false;
    std::vector<engine::Ref<CustomVariableBlackboard>> _overrideVariableBlackboards;

private:
    DictionaryStoredFields StoredFields() {
        return {_serializedObjects_dictionary, _serializedJson_dictionary, _serializedObjects_idToProviderDictionary,
                _serializedJson_idToProviderDictionary};
    }

    std::vector<engine::Ref<engine::Object>> _serializedObjects_dictionary;
    std::string _serializedJson_dictionary;
    std::vector<engine::Ref<engine::Object>> _serializedObjects_idToProviderDictionary;
    std::string _serializedJson_idToProviderDictionary;
    // _dictionary and _idToProviderDictionary.
    DictionaryBlackboardCore _core;
};

} // namespace kestrun
