#pragma once
// The bit operators of an enum class used as a set of flags, declared once
// beside the enum, in its own namespace so that lookup finds them:
//
//   enum class Freeze : int32_t { X = 1, Y = 2 };
//   ENGINE_FLAG_ENUM(Freeze)
//   Freeze both = Freeze::X | Freeze::Y;

#include <type_traits>

#define ENGINE_FLAG_ENUM(E)                                                                                   \
    constexpr E operator|(E a, E b) {                                                                         \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) |                                     \
                              static_cast<std::underlying_type_t<E>>(b));                                     \
    }                                                                                                         \
    constexpr E operator&(E a, E b) {                                                                         \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) &                                     \
                              static_cast<std::underlying_type_t<E>>(b));                                     \
    }                                                                                                         \
    constexpr E& operator|=(E& a, E b) { return a = a | b; }                                                  \
    /* Whether any flag of flags is set in set. */                                                            \
    constexpr bool HasAnyFlag(E set, E flags) { return static_cast<std::underlying_type_t<E>>(set & flags) != 0; }
