#pragma once
// The books of the main detection states: per key (a main or a scene
// object), per detector, the items (owner pointers or detectables) inside.
//
//   if (book_.Add(main, detector, pointer)) RaiseEnter();   // a new key
//   if (book_.Remove(main, detector, pointer)) RaiseExit(); // the key is gone
//
// A key counts as inside while any detector holds any item of it. One
// non-template core over erased pointers serves every state.

#include <utility>
#include <vector>

#include "engine/core/containers/ordered_map.h"

namespace kestrun {

class KeyedDetectionBook {
public:
    using Items = std::vector<const void*>;
    using PerDetector = engine::OrderedMap<const void*, Items>;

    // True when key is new.
    bool Add(const void* key, const void* detector, const void* item);
    // True when key has no detector left and is dropped.
    bool Remove(const void* key, const void* detector, const void* item);
    bool Contains(const void* key) const { return book_.Contains(key); }
    bool Drop(const void* key) { return book_.Erase(key); }
    void Clear() { book_.Clear(); }
    size_t size() const { return book_.size(); }
    const PerDetector* Find(const void* key) const { return book_.Find(key); }

private:
    engine::OrderedMap<const void*, PerDetector> book_;
};

} // namespace kestrun
