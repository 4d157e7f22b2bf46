#pragma once
// The project's dictionary: iterates in insertion order, as the framework's
// walks expect. Entries live in one vector of slots; an erase leaves an empty
// slot behind, so removing many entries costs O(1) each, and the slots are
// compacted once more than half are empty (or on the first positional read,
// which wants dense positions). An index speeds up lookups for keys that can
// be hashed; other keys (records, handles) are found by a scan.

#include <cstddef>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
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

// Walks the filled slots of a slot vector.
template <class Slot, class Value>
class SlotIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Value>;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    SlotIterator() = default;
    SlotIterator(Slot* at, Slot* end) : at_(at), end_(end) { SkipEmpty(); }

    reference operator*() const { return **at_; }
    pointer operator->() const { return &**at_; }
    SlotIterator& operator++() {
        ++at_;
        SkipEmpty();
        return *this;
    }
    SlotIterator operator++(int) {
        SlotIterator before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(const SlotIterator& a, const SlotIterator& b) { return a.at_ == b.at_; }

private:
    void SkipEmpty() {
        while (at_ != end_ && !at_->has_value()) ++at_;
    }
    Slot* at_ = nullptr;
    Slot* end_ = nullptr;
};
} // namespace detail

template <class K, class V>
class OrderedMap {
    using Slot = std::optional<std::pair<K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = detail::SlotIterator<Slot, value_type>;
    using const_iterator = detail::SlotIterator<const Slot, const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) Insert(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap&) = default;
    OrderedMap& operator=(const OrderedMap&) = default;
    // A moved-from map is empty.
    OrderedMap(OrderedMap&& other) noexcept
        : slots_(std::move(other.slots_)), empty_(std::exchange(other.empty_, 0)), index_(std::move(other.index_)) {
        other.Clear();
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        if (this == &other) return *this;
        slots_ = std::move(other.slots_);
        empty_ = std::exchange(other.empty_, 0);
        index_ = std::move(other.index_);
        other.Clear();
        return *this;
    }

    size_t size() const { return slots_.size() - empty_; }
    bool empty() const { return size() == 0; }
    iterator begin() { return {slots_.data(), slots_.data() + slots_.size()}; }
    iterator end() { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }
    const_iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
    const_iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }

    // Entry by position, in insertion order.
    value_type& EntryAt(size_t position) {
        Compact();
        return *slots_[position];
    }
    const value_type& EntryAt(size_t position) const { return const_cast<OrderedMap*>(this)->EntryAt(position); }

    bool Contains(const K& key) const { return IndexOf(key) != kMissing; }
    V* Find(const K& key) {
        size_t i = IndexOf(key);
        return i == kMissing ? nullptr : &slots_[i]->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    // Adds key; false (and nothing changes) when it is already there.
    bool Insert(const K& key, V value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    // The value of key, added default-constructed at the end when missing.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        return Append(key, V{});
    }

    // Removes key, keeping the order of the others.
    bool Erase(const K& key) {
        size_t i = IndexOf(key);
        if (i == kMissing) return false;
        if constexpr (detail::Hashable<K>) index_.erase(key);
        slots_[i].reset();
        ++empty_;
        if (empty_ > kCompactFloor && empty_ * 2 > slots_.size()) Compact();
        return true;
    }

    void Clear() {
        slots_.clear();
        empty_ = 0;
        if constexpr (detail::Hashable<K>) index_.clear();
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.size() != b.size()) return false;
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (!(*i == *j)) return false;
        return true;
    }

private:
    static constexpr size_t kMissing = static_cast<size_t>(-1);
    static constexpr size_t kCompactFloor = 16;

    V& Append(const K& key, V value) {
        slots_.emplace_back(std::in_place, key, std::move(value));
        if constexpr (detail::Hashable<K>) index_.emplace(key, slots_.size() - 1);
        return slots_.back()->second;
    }

    size_t IndexOf(const K& key) const {
        if constexpr (detail::Hashable<K>) {
            auto it = index_.find(key);
            return it == index_.end() ? kMissing : it->second;
        } else {
            for (size_t i = 0; i < slots_.size(); ++i)
                if (slots_[i] && slots_[i]->first == key) return i;
            return kMissing;
        }
    }

    // Moves the filled slots together, in order, and renumbers the index.
    void Compact() {
        if (empty_ == 0) return;
        size_t to = 0;
        for (size_t from = 0; from < slots_.size(); ++from) {
            if (!slots_[from]) continue;
            if (to != from) {
                slots_[to].emplace(std::move(*slots_[from]));
                slots_[from].reset();
            }
            if constexpr (detail::Hashable<K>) index_[slots_[to]->first] = to;
            ++to;
        }
        slots_.resize(to);
        empty_ = 0;
    }

    std::vector<Slot> slots_;
    size_t empty_ = 0;
    struct NoIndex {};
    [[no_unique_address]] std::conditional_t<detail::Hashable<K>, std::unordered_map<K, size_t>, NoIndex> index_;
};

} // namespace engine
