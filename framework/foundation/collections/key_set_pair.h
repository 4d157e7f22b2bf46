#pragma once
// Key groups: a set of keys that together map to a list of values.
// KeyListPair is the authorable form; KeySetPair the one looked up at run
// time; KKeySetPairUtility finds a group by its exact key members.

#include <memory>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/generic_type_name.h"

namespace kestrun {

template <class TKey, class TValue>
class IKeySetPair {
public:
    virtual ~IKeySetPair() = default;
    virtual engine::OrderedSet<TKey>& KeySet() = 0;
    virtual void SetKeySet(engine::OrderedSet<TKey> keySet) = 0;
    virtual std::shared_ptr<std::vector<TValue>> ValueList() const = 0;
    virtual void SetValueList(std::shared_ptr<std::vector<TValue>> valueList) = 0;
};

template <class TKey, class TValue>
class KeySetPair;

// The value list is a shared holder, so that a group made without copying
// works on this very list object.
template <class TKey, class TValue>
class KeyListPair {
public:
    std::vector<TKey> KeyList;
    std::shared_ptr<std::vector<TValue>> ValueList = std::make_shared<std::vector<TValue>>();

    KeyListPair() = default;
    explicit KeyListPair(KeySetPair<TKey, TValue>& pair)
        : KeyList(pair.KeySet().begin(), pair.KeySet().end()),
          ValueList(std::make_shared<std::vector<TValue>>(*pair.ValueList())) {}

    static void Describe(engine::TypeBuilder<KeyListPair>& t) {
        t.info().fullName = GenericFullName<TKey, TValue>("KeyListPair");
        t.template Field<&KeyListPair::KeyList>("KeyList").template Field<&KeyListPair::ValueList>("ValueList");
    }
};

// The value list is held by shared pointer: lookups hand out the group's
// own list object, not a copy.
template <class TKey, class TValue>
class KeySetPair : public IKeySetPair<TKey, TValue> {
public:
    KeySetPair() = default;
    // copyList: a new copy of the authored list; otherwise the very same list
    // object (an authored pair without a list gets a new empty one).
    KeySetPair(const KeyListPair<TKey, TValue>& pair, bool copyList) {
        if (pair.ValueList == nullptr) valueList_ = std::make_shared<std::vector<TValue>>();
        else valueList_ = copyList ? std::make_shared<std::vector<TValue>>(*pair.ValueList) : pair.ValueList;
        for (const TKey& key : pair.KeyList) keySet_.Insert(key);
    }

    engine::OrderedSet<TKey>& KeySet() override { return keySet_; }
    void SetKeySet(engine::OrderedSet<TKey> keySet) override { keySet_ = std::move(keySet); }
    std::shared_ptr<std::vector<TValue>> ValueList() const override { return valueList_; }
    void SetValueList(std::shared_ptr<std::vector<TValue>> valueList) override { valueList_ = std::move(valueList); }

private:
    engine::OrderedSet<TKey> keySet_;
    std::shared_ptr<std::vector<TValue>> valueList_ = std::make_shared<std::vector<TValue>>();
};

class KKeySetPairUtility {
public:
    KKeySetPairUtility() = delete;

    template <class TKey, class TValue, class Keys>
    static bool ContainsKeySet(const std::vector<KeySetPair<TKey, TValue>>& setPairList, const Keys& keys) {
        for (const auto& pair : setPairList)
            if (SameMembers(const_cast<KeySetPair<TKey, TValue>&>(pair).KeySet(), keys)) return true;
        return false;
    }

    // valueList is the first matching pair's own list, or null.
    template <class TKey, class TValue, class Keys>
    static bool TryGetKeyGroupValues(const std::vector<KeySetPair<TKey, TValue>>& setPairList, const Keys& keys,
                                     std::shared_ptr<std::vector<TValue>>& valueList) {
        valueList = nullptr;
        for (const auto& pair : setPairList) {
            if (!SameMembers(const_cast<KeySetPair<TKey, TValue>&>(pair).KeySet(), keys)) continue;
            valueList = pair.ValueList();
            return true;
        }
        return false;
    }

    template <class TKey, class TValue>
    static std::vector<KeySetPair<TKey, TValue>> ConvertToKeySetPairList(
        const std::vector<KeyListPair<TKey, TValue>>& keyListPairList) {
        std::vector<KeySetPair<TKey, TValue>> converted;
        converted.reserve(keyListPairList.size());
        for (const auto& pair : keyListPairList) converted.emplace_back(pair, true);
        return converted;
    }

private:
    template <class TKey, class Keys>
    static bool SameMembers(const engine::OrderedSet<TKey>& set, const Keys& keys) {
        engine::OrderedSet<TKey> wanted;
        for (const auto& key : keys) {
            if (!set.Contains(key)) return false;
            wanted.Insert(key);
        }
        return wanted.size() == set.size();
    }
};

} // namespace kestrun
