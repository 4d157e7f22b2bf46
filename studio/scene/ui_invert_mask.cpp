/*
 * Gives an image its own material carrying a stencil state: the copy is made on the first call,
 * refilled from the base material on each call, then overwritten with the state's values, which
 * must come last to win over the base's own.
 */
#include "studio/scene/ui_invert_mask.h"

#include "engine/core/objects/data_asset.h"

namespace velmor {

engine::Material* StencilImage::WithStencil(const UIStencilState& state) {
    if (forRendering_.get() == nullptr) {
        forRendering_ = engine::DataAsset::Create<engine::Material>();
        forRendering_->SetName(name() + " (stencil)");
    }
    engine::Material& m = *forRendering_;
    if (const engine::Material* base = material()) {
        m.CopyPropertiesFrom(*base);
    } else {
        // With no base material, the colour and texture left by an earlier base are replaced by
        // plain white.
        m.color = engine::Color::White();
        m.SetMainTexture(nullptr);
    }
    m.SetFloat("_StencilComp", state.compare);
    m.SetFloat("_Stencil", state.reference);
    m.SetFloat("_StencilOp", state.operation);
    m.SetFloat("_StencilWriteMask", state.writeMask);
    m.SetFloat("_StencilReadMask", state.readMask);
    m.SetFloat("_ColorMask", state.colorMask);
    m.SetFloat("_UseUIAlphaClip", state.alphaClip);
    return &m;
}

} // namespace velmor
