#pragma once
// A list of trivially copyable values kept inside its owner up to N entries
// and on the heap beyond: a scene object's few components then sit beside
// its own fields, so walking them reads no separate allocation.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace engine {

template <class T, size_t N>
class InlineList {
    static_assert(std::is_trivially_copyable_v<T> && N > 0);

public:
    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        if (data_ != inline_) delete[] data_;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T& operator[](size_t index) { return data_[index]; }
    const T& operator[](size_t index) const { return data_[index]; }
    std::span<const T> span() const { return {data_, size_}; }

    void push_back(T value) {
        if (size_ == capacity_) Grow();
        data_[size_++] = value;
    }
    // Removes every entry equal to value, keeping the order of the others.
    void erase_value(const T& value) { size_ = static_cast<uint32_t>(std::remove(begin(), end(), value) - begin()); }
    void clear() { size_ = 0; }

private:
    void Grow() {
        const uint32_t capacity = capacity_ * 2;
        T* grown = new T[capacity];
        std::memcpy(grown, data_, size_ * sizeof(T));
        if (data_ != inline_) delete[] data_;
        data_ = grown;
        capacity_ = capacity;
    }

    T* data_ = inline_;
    uint32_t size_ = 0;
    uint32_t capacity_ = N;
    T inline_[N];
};

} // namespace engine
