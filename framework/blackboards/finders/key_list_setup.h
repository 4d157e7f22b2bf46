#pragma once
// The last four fields of every finder setup, naming the keys it serves:
// its own keys, the keys of a key-list asset, or both (its own first).
//
//   FromCVKList  MergeLists  Keys
//   false        any         _selfKeys
//   true         false       the asset's keys
//   true         true        _selfKeys, then the asset's keys

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace kestrun {

struct KeyListSetup {
    using KeyRef = engine::Ref<CustomVariableKey<>>;

    bool FromCVKList = false;
    bool MergeLists = false;
    engine::Ref<CVKList> cvkList_;
    std::vector<KeyRef> selfKeys_;

    // A new list on every read; a missing asset lists no keys.
    std::vector<KeyRef> Keys() const;

    static void Describe(engine::TypeBuilder<KeyListSetup>& t) {
        t.Field<&KeyListSetup::FromCVKList>("FromCVKList")
            .Field<&KeyListSetup::MergeLists>("MergeLists")
            .Field<&KeyListSetup::cvkList_>("_cvkList", engine::FieldAccess::Private)
            .Field<&KeyListSetup::selfKeys_>("_selfKeys", engine::FieldAccess::Private);
    }
};

} // namespace kestrun
