#pragma once
// dynamic_cast for component lookups, remembered per (source type, dynamic
// type, target): without virtual inheritance a cast from one static type
// always adjusts the pointer by the same offset, so the answer is computed
// once. The offset depends on the source type too, so each has its cache.
// Lookups by interface run on every pool step and every GetComponent.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

template <class T, class From>
struct CastCache {
    static constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN;
    // Few types meet a given target: a short list, then a table.
    static inline std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> recent;
    static inline std::unordered_map<const std::type_info*, std::ptrdiff_t> table;
};

} // namespace detail

template <class T, class From>
T* ComponentCast(From* object) {
    if (object == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<T, From>) {
        return static_cast<T*>(object);
    } else {
        using Cache = detail::CastCache<T, std::remove_cv_t<From>>;
        const std::type_info* type = &typeid(*object);
        std::ptrdiff_t offset = Cache::kNoMatch;
        bool known = false;
        for (const auto& [t, o] : Cache::recent)
            if (t == type) {
                offset = o;
                known = true;
                break;
            }
        if (!known && !Cache::table.empty()) {
            auto it = Cache::table.find(type);
            if (it != Cache::table.end()) {
                offset = it->second;
                known = true;
            }
        }
        if (!known) {
            T* result = dynamic_cast<T*>(object);
            offset = result == nullptr ? Cache::kNoMatch
                                       : reinterpret_cast<char*>(result) - reinterpret_cast<char*>(object);
            if (Cache::recent.size() < 8) {
                Cache::recent.emplace_back(type, offset);
            } else {
                Cache::table.emplace(type, offset);
            }
        }
        if (offset == Cache::kNoMatch) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(object) + offset);
    }
}

} // namespace engine
