#pragma once
// An inverted UI mask: the masker writes stencil value 1 wherever its image
// is drawn (transparent pixels clipped) and shows no colour; a masked image
// compares the lowest stencil bit with 0, so it shows only where the masker
// did not draw.
//
//   hole->AddComponent<velmor::UIInvertMasker>();    // the cut-out shape
//   overlay->AddComponent<velmor::UIInvertMasked>(); // the dark overlay around it
//
// The stencil state is written as the UI shader's material properties
// ("_StencilComp", "_Stencil", "_StencilOp", "_StencilWriteMask",
// "_StencilReadMask", "_ColorMask", "_UseUIAlphaClip") on a copy of the
// image's material; the desktop window's renderer does not use a stencil
// and draws both images plainly.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace velmor {

struct UIStencilState {
    float compare, reference, operation, writeMask, readMask, colorMask, alphaClip;
};

// The image's material with state, kept in one copy per image: each call
// takes the base material's current properties again, so a change to the
// base shows, and no material is made per frame.
class StencilImage : public engine::Image {
protected:
    engine::Material* WithStencil(const UIStencilState& state);

private:
    engine::Ref<engine::Material> forRendering_;
};

class UIInvertMasker : public StencilImage {
public:
    static constexpr UIStencilState kState{8, 1, 2, 255, 255, 0, 1};
    engine::Material* materialForRendering() override { return WithStencil(kState); }
    static void Describe(engine::TypeBuilder<UIInvertMasker>& t) { t.Base<engine::Image>(); }
};

class UIInvertMasked : public StencilImage {
public:
    static constexpr UIStencilState kState{3, 2, 0, 0, 1, 15, 0};
    engine::Material* materialForRendering() override { return WithStencil(kState); }
    static void Describe(engine::TypeBuilder<UIInvertMasked>& t) { t.Base<engine::Image>(); }
};

} // namespace velmor
