#pragma once
// A UI element that draws a sprite, whole or partly filled (progress bars,
// radial timers).

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    bool preserveAspect = false;

    Sprite* sprite() const { return sprite_.get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    // The drawn share of a filled image, kept in [0, 1].
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

    // The material the image draws with; none draws with the default.
    Material* material() const { return material_.get(); }
    void SetMaterial(Material* material) { material_ = material; }
    // What a renderer draws the image with: its material, or one that a kind
    // of image derives from it.
    virtual Material* materialForRendering() { return material_.get(); }

    static void Describe(TypeBuilder<Image>& t) {
        t.Base<Graphic>()
            .Field<&Image::type>("type")
            .Field<&Image::fillMethod>("fillMethod")
            .Field<&Image::preserveAspect>("preserveAspect")
            .Field<&Image::sprite_>("sprite")
            .Field<&Image::fillAmount_>("fillAmount")
            .Field<&Image::material_>("material");
    }

private:
    Ref<Sprite> sprite_;
    Ref<Material> material_;
    float fillAmount_ = 1.0f;
};

} // namespace engine
