/*
 * Returns changed copies of a colour; the parameter is taken by value, so the caller's colour
 * stays as it was.
 */
#pragma once
// Colour copies with some channels replaced.

#include <optional>

#include "engine/math/color.h"

namespace kestrun {

struct KColorExtensions final {
    KColorExtensions() = delete;

    static engine::Color WithAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    // An absent channel is kept.
    static engine::Color With(engine::Color color, std::optional<float> r = std::nullopt,
                              std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                              std::optional<float> a = std::nullopt) {
        // Zero is a present value, not an absent one: passing r as 0 removes the red, while
        // nullopt keeps it.
        return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
    }
};

} // namespace kestrun
