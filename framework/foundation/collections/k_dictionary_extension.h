#pragma once
// Helpers over the project's insertion-ordered dictionary, chiefly the
// dictionary of containers per key, in which a key is present exactly while
// its container holds something (provided every change goes through
// AddOrCreate and DecreaseOrRemove).

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/diagnostics/errors.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "framework/foundation/base/i_dictionary_pair_provider.h"
#include "framework/foundation/collections/list_hash_set.h"

namespace kestrun {

// A record with Key and Value fields.
template <class P>
concept KeyValueRecord = requires(const P& pair) {
    pair.Key;
    pair.Value;
};

struct KDictionaryExtension final {
    KDictionaryExtension() = delete;
    template <class K, class V>
    using Map = engine::OrderedMap<K, V>;

    // A present key raises DuplicateKeyError.
    template <class K, class V, KeyValueRecord P>
    static void Add(Map<K, V>& dict, const P& pair) {
        if (!dict.Insert(pair.Key, pair.Value))
            throw engine::DuplicateKeyError("An item with the same key has already been added.");
    }
    // A present key keeps its value.
    template <class K, class V, KeyValueRecord P>
    static bool TryAdd(Map<K, V>& dict, const P& pair) {
        return dict.Insert(pair.Key, pair.Value);
    }
    template <class K, class V>
    static bool NotContainsKey(const Map<K, V>& dict, const K& key) {
        return !dict.Contains(key);
    }

    // Appends (duplicates allowed), creating the list for a new key.
    template <class K, class V>
    static void AddOrCreate(Map<K, std::vector<V>>& dict, const K& key, const V& value) {
        dict[key].push_back(value);
    }
    // Adds to the key's set, creating it for a new key.
    template <class K, class V>
    static void AddOrCreate(Map<K, engine::OrderedSet<V>>& dict, const K& key, const V& value) {
        dict[key].Insert(value);
    }
    // A new key first gets an empty list-set; the value then goes in through
    // AddItem, so the list-set's own events tell of it.
    template <class K, class V>
    static void AddOrCreate(Map<K, ListHashSet<V>>& dict, const K& key, const V& value) {
        dict[key].AddItem(value);
    }
    // Removes the first equal value; the key goes once its list is empty.
    template <class K, class V>
    static void DecreaseOrRemove(Map<K, std::vector<V>>& dict, const K& key, const V& value) {
        std::vector<V>* list = dict.Find(key);
        if (list == nullptr) return;
        auto found = std::find(list->begin(), list->end(), value);
        if (found != list->end()) list->erase(found);
        if (list->empty()) dict.Erase(key);
    }
    template <class K, class V>
    static void DecreaseOrRemove(Map<K, engine::OrderedSet<V>>& dict, const K& key, const V& value) {
        engine::OrderedSet<V>* set = dict.Find(key);
        if (set == nullptr) return;
        set->Erase(value);
        if (set->empty()) dict.Erase(key);
    }

    // The callbacks must not change the dictionary.
    template <class K, class V, class Predicate>
    static void DoIfValue(const Map<K, V>& dict, Predicate valuePredicate,
                          const std::function<void(const K&, const V&)>& doAction) {
        for (const auto& [key, value] : dict)
            if (valuePredicate(value) && doAction) doAction(key, value);
    }
    // Every entry is asked before any is removed.
    template <class K, class V, class Predicate>
    static void RemoveWithValues(Map<K, V>& dict, Predicate valuePredicate) {
        std::vector<K> doomed;
        for (const auto& [key, value] : dict)
            if (valuePredicate(value)) doomed.push_back(key);
        for (const K& key : doomed) dict.Erase(key);
    }

    // The first provider of a key wins.
    template <class K, class V, class Providers>
    static void InsertListToDictionary(Map<K, V>& dictionary, const Providers& concretePairProviders) {
        for (const auto& provider : concretePairProviders) TryAddPair(dictionary, *provider);
    }
    template <class K, class V>
    static bool TryAddPair(Map<K, V>& dictionary, const IDictionaryPairProvider<K, V>& pairProvider) {
        K key = pairProvider.DictionaryKey();
        if (dictionary.Contains(key)) return false;
        return dictionary.Insert(key, pairProvider.DictionaryValue());
    }
    template <class K, class V>
    static bool TryRemovePair(Map<K, V>& dictionary, const IDictionaryPairProvider<K, V>& pairProvider) {
        return dictionary.Erase(pairProvider.DictionaryKey());
    }
};

} // namespace kestrun
