#pragma once
// Fading UI images: the alpha of an image's colour, red, green and blue kept.

#include "engine/ui/graphic.h"

namespace kestrun {

struct KImageExtensions final {
    KImageExtensions() = delete;

    // Any graphic (images, raw images): the colour lives on the base.
    static void SetAlpha(engine::Graphic& image, float alpha) { image.color.a = alpha; }
    static float GetAlpha(const engine::Graphic& image) { return image.color.a; }
};

} // namespace kestrun
