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
#include "framework/blackboards/core_forwarding_blackboard.h"
#include "framework/blackboards/custom_variable_blackboard.h"
#include "framework/blackboards/dictionary_blackboard_core.h"

namespace kestrun {

template <class BlackboardBase>
class DictionaryBlackboard : public CoreForwardingBlackboard<BlackboardBase, DictionaryBlackboardCore>,
                             public engine::ISerializationCallbackReceiver {
    using Forwarding = CoreForwardingBlackboard<BlackboardBase, DictionaryBlackboardCore>;

public:
    // --- IVariableBlackboard: what differs from the code-built forms
    // There are no finders: withFinders changes nothing.
    bool HasKey(const IVariableKeyProvider<>& key, bool) override { return _core.HasKey(key); }
    // The own map only; nothing is ever created, so canBeAddedAtRuntime is ignored.
    const void* FindTyped(const TypedKey& key, bool) override { return _core.FindTyped(key); }
    using Forwarding::FindTyped;

    // --- ICustomVariableBlackboard
    bool IsDictionaryCreated() const override { return true; }
    bool IsOverridesApplied() const override { return _isOverridesApplied; }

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
    explicit DictionaryBlackboard(bool reportsEmptyEntry) : Forwarding(reportsEmptyEntry) {}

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
    using Forwarding::_core;
};

} // namespace kestrun
