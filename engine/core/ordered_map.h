#pragma once
// The project's dictionary: iterates in insertion order, as the framework's
// walks expect. Entries live in one vector; an index speeds up lookups for
// keys that can be hashed, other keys (records, handles) are found by a scan.

#include <cstddef>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
template <class K>
concept Hashable = requires(const K& key) {
    { std::hash<K>{}(key) } -> std::convertible_to<size_t>;
};
} // namespace detail

template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) Insert(entry.first, entry.second);
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Entry by position, in insertion order.
    value_type& EntryAt(size_t position) { return entries_[position]; }
    const value_type& EntryAt(size_t position) const { return entries_[position]; }

    bool Contains(const K& key) const { return IndexOf(key) != kMissing; }
    V* Find(const K& key) {
        size_t i = IndexOf(key);
        return i == kMissing ? nullptr : &entries_[i].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    // Adds key; false (and nothing changes) when it is already there.
    bool Insert(const K& key, V value) {
        if (Contains(key)) return false;
        entries_.emplace_back(key, std::move(value));
        Index(entries_.size() - 1);
        return true;
    }

    // The value of key, added default-constructed at the end when missing.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        entries_.emplace_back(key, V{});
        Index(entries_.size() - 1);
        return entries_.back().second;
    }

    // Removes key, keeping the order of the others.
    bool Erase(const K& key) {
        size_t i = IndexOf(key);
        if (i == kMissing) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        Reindex();
        return true;
    }

    void Clear() {
        entries_.clear();
        if constexpr (detail::Hashable<K>) index_.clear();
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    static constexpr size_t kMissing = static_cast<size_t>(-1);

    size_t IndexOf(const K& key) const {
        if constexpr (detail::Hashable<K>) {
            auto it = index_.find(key);
            return it == index_.end() ? kMissing : it->second;
        } else {
            for (size_t i = 0; i < entries_.size(); ++i)
                if (entries_[i].first == key) return i;
            return kMissing;
        }
    }
    void Index(size_t position) {
        if constexpr (detail::Hashable<K>) index_.emplace(entries_[position].first, position);
    }
    void Reindex() {
        if constexpr (detail::Hashable<K>) {
            index_.clear();
            for (size_t i = 0; i < entries_.size(); ++i) Index(i);
        }
    }

    std::vector<value_type> entries_;
    struct NoIndex {};
    [[no_unique_address]] std::conditional_t<detail::Hashable<K>, std::unordered_map<K, size_t>, NoIndex> index_;
};

} // namespace engine
