/*
 * Keeps each item twice: as a key of an OrderedMap, which answers membership, and in a vector,
 * which gives positions and insertion order. Insert, Erase and Clear change both, so the two must
 * hold the same items.
 */
#pragma once
// The project's set: iterates in insertion order (see ordered_map.h).

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/ordered_map.h"

namespace engine {

template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const T& item : items) Insert(item);
    }

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const T& At(size_t position) const { return items_[position]; }

    bool Contains(const T& item) const { return map_.Contains(item); }
    // False when item is already there.
    bool Insert(const T& item) {
        // The map decides first, so a duplicate leaves the vector alone: inserting 3, 5, 3 gives
        // {3, 5}.
        if (!map_.Insert(item, Empty{})) return false;
        items_.push_back(item);
        return true;
    }
    bool Erase(const T& item) {
        if (!map_.Erase(item)) return false;
        // The map does not report the position it removed, so the vector is scanned for it.
        for (auto it = items_.begin(); it != items_.end(); ++it)
            if (*it == item) {
                items_.erase(it);
                break;
            }
        return true;
    }
    void Clear() {
        map_.Clear();
        items_.clear();
    }

    // Order counts: {1, 2} and {2, 1} are not equal.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a.items_ == b.items_; }

private:
    struct Empty {
        friend bool operator==(Empty, Empty) { return true; }
    };
    OrderedMap<T, Empty> map_;
    std::vector<T> items_;
};

} // namespace engine
