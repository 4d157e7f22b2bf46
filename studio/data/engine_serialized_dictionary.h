#pragma once
// A dictionary that content can store: kept as two parallel lists, copied
// out of the dictionary before it is written and rebuilt from them after it
// was read. The rebuild inserts in list order, so the entry order is the
// key list's order; a repeated key keeps its first place and takes its last
// value; elements beyond the shorter list are ignored.
//
//   IntIntDictionary d;
//   d.keyData = {3, 1, 2}; d.valueData = {30, 10, 20};
//   d.OnAfterDeserialize();          // walks 3, 1, 2

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"

namespace velmor {

namespace detail {
// A key the dictionary cannot hold stops the rebuild there.
template <class K>
bool IsMissingKey(const K& key) {
    if constexpr (engine::detail::IsRef<K>::value) {
        return !key;
    } else {
        return false;
    }
}
void ReportMissingKey(size_t index);
} // namespace detail

template <class TKey, class TValue>
class EngineSerializedDictionary : public engine::OrderedMap<TKey, TValue> {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& entry : *this) {
            keyData.push_back(entry.first);
            valueData.push_back(entry.second);
        }
    }

    void OnAfterDeserialize() {
        this->Clear();
        const size_t count = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < count; ++i) {
            if (detail::IsMissingKey(keyData[i])) {
                detail::ReportMissingKey(i);
                return;
            }
            (*this)[keyData[i]] = valueData[i];
        }
    }

    static void Describe(engine::TypeBuilder<EngineSerializedDictionary>& t) {
        t.template Field<&EngineSerializedDictionary::keyData>("keyData")
            .template Field<&EngineSerializedDictionary::valueData>("valueData");
    }
};

} // namespace velmor
