#pragma once
// Named colours the engine lacks. Functions, so no caller can change them.

#include "engine/math/color.h"

namespace kestrun {

struct ColorUtil final {
    ColorUtil() = delete;

    static constexpr engine::Color DarkGreen() { return {0.0f, 0.5f, 0.0f, 1.0f}; }
    static constexpr engine::Color DarkBlue() { return {0.0f, 0.0f, 0.6f, 1.0f}; }
    static constexpr engine::Color DarkRed() { return {0.6f, 0.0f, 0.0f, 1.0f}; }
};

} // namespace kestrun
