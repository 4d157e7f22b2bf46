#pragma once
// How a renderer's surface looks. Headless runs draw nothing: a material is
// its tint colour and main texture, authored as an asset and read back.

#include "engine/core/data_asset.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "engine/math/color.h"
#include "engine/render/texture2d.h"

namespace engine {

class Material final : public DataAsset {
public:
    Color color = Color::White();

    Texture2D* mainTexture() const { return mainTexture_.get(); }
    void SetMainTexture(Texture2D* texture) { mainTexture_ = texture; }

    static void Describe(TypeBuilder<Material>& t) {
        t.Base<DataAsset>().Field<&Material::color>("color").Field<&Material::mainTexture_>("mainTexture");
    }

private:
    Ref<Texture2D> mainTexture_;
};

} // namespace engine
