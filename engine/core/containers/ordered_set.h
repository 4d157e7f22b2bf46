/*
 * Turns OrderedMap into a set by storing each item as a key with an empty value and showing
 * callers only the keys. Order, uniqueness and compaction are all decided by the map, and an
 * iterator here holds just as long as the map iterator inside it. Items are handed out as const,
 * since changing one in place would leave the map's index filed under the old key.
 */
#pragma once
// The project's set: iterates in insertion order (see ordered_map.h), with
// the same O(1) erase.

#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "engine/core/containers/ordered_map.h"

namespace engine {

template <class T>
class OrderedSet {
    struct Empty {
        // Map equality compares whole pairs, so the value needs an operator; always true, it
        // leaves the decision to the items.
        friend bool operator==(Empty, Empty) { return true; }
    };
    using Map = OrderedMap<T, Empty>;

public:
    using value_type = T;

    // Yields the items of the underlying map's entries.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        explicit const_iterator(typename Map::const_iterator at) : at_(at) {}
        reference operator*() const { return at_->first; }
        pointer operator->() const { return &at_->first; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++at_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

    private:
        typename Map::const_iterator at_;
    };
    using iterator = const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Insert(item);
    }

    size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    const_iterator begin() const { return const_iterator(map_.begin()); }
    const_iterator end() const { return const_iterator(map_.end()); }
    // May compact the map even through this const call, so iterators and references taken earlier
    // can stop holding. After inserting a, b, c and erasing a, At(0) closes the gap and returns b.
    // position must be below size().
    const T& At(size_t position) const { return map_.EntryAt(position).first; }

    bool Contains(const T& item) const { return map_.Contains(item); }
    // False when item is already there.
    bool Insert(const T& item) { return map_.Insert(item, Empty{}); }
    bool Erase(const T& item) { return map_.Erase(item); }
    void Clear() { map_.Clear(); }

    // Order counts: {1, 2} and {2, 1} are different sets here.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a.map_ == b.map_; }

private:
    Map map_;
};

} // namespace engine
