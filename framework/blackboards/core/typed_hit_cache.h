#pragma once
// A few recent typed hits of a blackboard's own dictionary, so that asking
// again for a key costs a compare rather than a hash lookup (fields and
// nodes ask for the same keys every frame). Direct-mapped by key address.
// The blackboard calls Invalidate on every change of its maps, and when it
// hands out the live map; an entry of an older generation is never used.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class TypedHitCache {
public:
    const void* Find(const void* key, const VariableValueKind& kind) const {
        const Entry& entry = entries_[Index(key)];
        return entry.key == key && entry.kind == &kind && entry.generation == generation_ ? entry.holder : nullptr;
    }
    void Remember(const void* key, const VariableValueKind& kind, const void* holder) {
        entries_[Index(key)] = {key, &kind, holder, generation_};
    }
    void Invalidate() { ++generation_; }

private:
    static constexpr size_t kSize = 8;
    struct Entry {
        const void* key = nullptr;
        const VariableValueKind* kind = nullptr;
        const void* holder = nullptr;
        uint64_t generation = 0;
    };
    static size_t Index(const void* key) { return (reinterpret_cast<uintptr_t>(key) >> 4) % kSize; }

    std::array<Entry, kSize> entries_{};
    uint64_t generation_ = 1;
};

} // namespace kestrun
