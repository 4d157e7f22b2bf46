#pragma once
// A UI element that draws a whole texture (a render target, a snapshot)
// rather than a sprite of an atlas.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/rect.h"
#include "engine/render/texture2d.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    // The part of the texture drawn, in 0..1 texture coordinates.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    Texture2D* texture() const { return texture_.get(); }
    void SetTexture(Texture2D* texture) { texture_ = texture; }

    static void Describe(TypeBuilder<RawImage>& t) {
        t.Base<Graphic>().Field<&RawImage::uvRect>("uvRect").Field<&RawImage::texture_>("texture");
    }

private:
    Ref<Texture2D> texture_;
};

} // namespace engine
