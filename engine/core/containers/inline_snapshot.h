#pragma once
// A copy of a short list taken before callbacks that may change it; kept
// inline up to N entries so activation and deactivation allocate nothing.

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

template <class T, size_t N = 16>
class InlineSnapshot {
public:
    explicit InlineSnapshot(std::span<const T> source) : size_(source.size()) {
        if (size_ <= N) {
            for (size_t i = 0; i < size_; ++i) inline_[i] = source[i];
            data_ = inline_.data();
        } else {
            heap_.assign(source.begin(), source.end());
            data_ = heap_.data();
        }
    }
    InlineSnapshot(const InlineSnapshot&) = delete;
    InlineSnapshot& operator=(const InlineSnapshot&) = delete;

    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    size_t size() const { return size_; }

private:
    std::array<T, N> inline_; // only [0, size) is ever read
    std::vector<T> heap_;
    const T* data_ = nullptr;
    size_t size_ = 0;
};

} // namespace engine
