/*
 * Rebuilds the map in place by sorting a copy of its keys, then clearing it and inserting the
 * entries again in that order.
 */
#pragma once
// Reorders an int-keyed dictionary so that walking it yields ascending keys.

#include <algorithm>
#include <vector>

#include "engine/core/containers/ordered_map.h"

namespace velmor {

class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    template <class M>
    static void Sort(M& dictionary) {
        std::vector<int> keys;
        for (const auto& entry : dictionary) keys.push_back(entry.first);
        std::sort(keys.begin(), keys.end());
        // Values are copied out before Clear, since the map is their only holder; keys 3, 1, 2 go
        // back as 1, 2, 3.
        std::vector<typename M::mapped_type> values;
        for (int key : keys) values.push_back(*dictionary.Find(key));
        dictionary.Clear();
        for (size_t i = 0; i < keys.size(); ++i) dictionary[keys[i]] = values[i];
    }
};

} // namespace velmor
