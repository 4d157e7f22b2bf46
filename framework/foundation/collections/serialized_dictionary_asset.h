#pragma once
// Data assets that hold one authored dictionary or list, for content that
// needs a table as an asset of its own.

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ordered_map.h"
#include "engine/core/type_builder.h"

namespace kestrun {

template <class TKey, class TValue>
class SerializedDictionaryAsset : public engine::DataAsset {
public:
    engine::OrderedMap<TKey, TValue>& Dictionary() { return _dictionary; }
    const engine::OrderedMap<TKey, TValue>& Dictionary() const { return _dictionary; }

    static void Describe(engine::TypeBuilder<SerializedDictionaryAsset>& t) {
        t.template Base<engine::DataAsset>().template Field<&SerializedDictionaryAsset::_dictionary>(
            "_dictionary", engine::FieldAccess::Private);
    }

private:
    engine::OrderedMap<TKey, TValue> _dictionary;
};

template <class T>
class SerializedListAsset : public engine::DataAsset {
public:
    std::vector<T>& List() { return _list; }
    const std::vector<T>& List() const { return _list; }

    static void Describe(engine::TypeBuilder<SerializedListAsset>& t) {
        t.template Base<engine::DataAsset>().template Field<&SerializedListAsset::_list>("_list",
                                                                                         engine::FieldAccess::Private);
    }

private:
    std::vector<T> _list;
};

} // namespace kestrun
