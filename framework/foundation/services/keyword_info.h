#pragma once
// One keyword of a key: its name is a key's id; its value is either another
// key's id or a text, as authored.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {

struct KeywordInfo {
    engine::Ref<GenericKey> Key;
    bool useKeyForValue_ = false;
    std::string StringValue;
    engine::Ref<GenericKey> ObjectValue;

    bool UseKeyForValue() const { return useKeyForValue_; }
    void SetUseKeyForValue(bool use) { useKeyForValue_ = use; }

    // The id of Key; empty when it is missing.
    std::string Name() const { return IdOf(Key); }
    // The id of ObjectValue (empty when missing) or StringValue.
    std::string ValueText() const { return useKeyForValue_ ? IdOf(ObjectValue) : StringValue; }

    static void Describe(engine::TypeBuilder<KeywordInfo>& t) {
        t.ValueType()
            .Field<&KeywordInfo::Key>("Key")
            .Field<&KeywordInfo::useKeyForValue_>("_useKeyForValue", engine::FieldAccess::Private)
            .Field<&KeywordInfo::StringValue>("StringValue")
            .Field<&KeywordInfo::ObjectValue>("ObjectValue");
    }

private:
    static std::string IdOf(const engine::Ref<GenericKey>& key) { return key ? key->ID() : std::string(); }
};

} // namespace kestrun
