#pragma once
// Keyboard keys. Authored content stores key codes by number, so the values
// are fixed: ASCII for printable keys, the classic keysym numbers for arrows.

#include <cstdint>

namespace engine {

enum class KeyCode : std::int32_t {
    None = 0,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
};

// One past the largest key code: the size of a table indexed by key code.
inline constexpr int kKeyCodeTableSize = static_cast<int>(KeyCode::LeftArrow) + 1;

} // namespace engine
