/*
 * Wraps one container in a data asset and hands it out by reference, so callers read and edit the
 * asset's own storage, not a copy. Describe ties that private container to a registered field
 * name.
 */
#pragma once
// Data assets that hold one authored dictionary or list, for content that
// needs a table as an asset of its own.

#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

template <class TKey, class TValue>
class SerializedDictionaryAsset : public engine::DataAsset {
public:
    // The reference points into this asset, so it must not be used after the asset is destroyed.
    engine::OrderedMap<TKey, TValue>& Dictionary() { return dictionary_; }
    const engine::OrderedMap<TKey, TValue>& Dictionary() const { return dictionary_; }

    static void Describe(engine::TypeBuilder<SerializedDictionaryAsset>& t) {
        // The registered name is a separate string from the member name, so renaming dictionary_
        // alone leaves it unchanged.
        t.template Base<engine::DataAsset>().template Field<&SerializedDictionaryAsset::dictionary_>(
            "_dictionary", engine::FieldAccess::Private);
    }

private:
    engine::OrderedMap<TKey, TValue> dictionary_;
};

template <class T>
class SerializedListAsset : public engine::DataAsset {
public:
    std::vector<T>& List() { return list_; }
    const std::vector<T>& List() const { return list_; }

    static void Describe(engine::TypeBuilder<SerializedListAsset>& t) {
        t.template Base<engine::DataAsset>().template Field<&SerializedListAsset::list_>("_list",
                                                                                         engine::FieldAccess::Private);
    }

private:
    std::vector<T> list_;
};

} // namespace kestrun
