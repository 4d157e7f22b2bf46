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

#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/core_forwarding_blackboard.h"
#include "framework/blackboards/code_built/custom_variable_blackboard.h"
#include "framework/blackboards/dictionary/dictionary_blackboard_core.h"

namespace kestrun {

template <class BlackboardBase>
class DictionaryBlackboard : public CoreForwardingBlackboard<BlackboardBase, DictionaryBlackboardCore>,
                             public engine::ISerializationCallbackReceiver {
    using Forwarding = CoreForwardingBlackboard<BlackboardBase, DictionaryBlackboardCore>;

public:
    // --- IVariableBlackboard: what differs from the code-built forms
    // There are no finders: withFinders changes nothing.
    bool HasKey(const IVariableKeyProvider<>& key, bool) override { return core_.HasKey(key); }
    // The own map only; nothing is ever created, so canBeAddedAtRuntime is ignored.
    const void* FindTyped(const TypedKey& key, bool) override { return core_.FindTyped(key); }
    using Forwarding::FindTyped;

    // --- ICustomVariableBlackboard
    bool IsDictionaryCreated() const override { return true; }
    bool IsOverridesApplied() const override { return isOverridesApplied_; }

    // Both maps emptied; the stored form and the override flag stay.
    void ClearAll() { core_.ClearAll(); }

    // --- the engine's storing and restoring hooks
    void OnBeforeSerialize() override { core_.Store(StoredFields()); }
    void OnAfterDeserialize() override { core_.Restore(StoredFields()); }

    // --- authored settings and the stored form
    std::vector<engine::Ref<CustomVariableBlackboard>>& OverrideVariableBlackboards() {
        return overrideVariableBlackboards_;
    }
    const std::string& SerializedJsonDictionary() const { return serializedJson_dictionary_; }
    const std::string& SerializedJsonIdToProviderDictionary() const { return serializedJson_idToProviderDictionary_; }
    const std::vector<engine::Ref<engine::Object>>& SerializedObjectsDictionary() const {
        return serializedObjects_dictionary_;
    }

    static void Describe(engine::TypeBuilder<DictionaryBlackboard>& t) {
        using engine::FieldAccess;
        using Self = DictionaryBlackboard;
        t.template Base<BlackboardBase>()
            .template Field<&Self::isOverridesApplied_>("_isOverridesApplied", FieldAccess::Protected)
            .template Field<&Self::overrideVariableBlackboards_>("_overrideVariableBlackboards",
                                                                 FieldAccess::Protected)
            .template Field<&Self::serializedObjects_dictionary_>("_serializedObjects_dictionary",
                                                                  FieldAccess::Private)
            .template Field<&Self::serializedJson_dictionary_>("_serializedJson_dictionary", FieldAccess::Private)
            .template Field<&Self::serializedObjects_idToProviderDictionary_>(
                "_serializedObjects_idToProviderDictionary", FieldAccess::Private)
            .template Field<&Self::serializedJson_idToProviderDictionary_>("_serializedJson_idToProviderDictionary",
                                                                           FieldAccess::Private);
        t.info().name = t.info().fullName = "DictionaryBlackboard<" + engine::TypeOf<BlackboardBase>().name + ">";
    }

protected:
    // With reportsEmptyEntry a set by key and value on a key whose own entry
    // holds no variable logs an error.
    explicit DictionaryBlackboard(bool reportsEmptyEntry) : Forwarding(reportsEmptyEntry) {}

    DictionaryBlackboardCore& Core() { return core_; }

    bool isOverridesApplied_ = false;
    std::vector<engine::Ref<CustomVariableBlackboard>> overrideVariableBlackboards_;

private:
    DictionaryStoredFields StoredFields() {
        return {serializedObjects_dictionary_, serializedJson_dictionary_, serializedObjects_idToProviderDictionary_,
                serializedJson_idToProviderDictionary_};
    }

    std::vector<engine::Ref<engine::Object>> serializedObjects_dictionary_;
    std::string serializedJson_dictionary_;
    std::vector<engine::Ref<engine::Object>> serializedObjects_idToProviderDictionary_;
    std::string serializedJson_idToProviderDictionary_;

    // _dictionary and _idToProviderDictionary.
    using Forwarding::core_;
};

} // namespace kestrun
