#pragma once
// The colours the authoring inspector paints create fields with. The
// running game never asks for them.

#include "engine/math/color.h"
#include "framework/foundation/extensions/k_color_extensions.h"

namespace kestrun {

struct CreateFieldColors final {
    CreateFieldColors() = delete;

    static engine::Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static engine::Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static engine::Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static engine::Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static engine::Color PaleGreen() { return KColorExtensions::With(Green(), 0.5f, std::nullopt, 0.5f); }
    static engine::Color SeaGreen() { return KColorExtensions::With(Green(), 0.3f, std::nullopt, 0.8f); }
};

} // namespace kestrun
