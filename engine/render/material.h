#pragma once
// How a renderer's surface looks. Headless runs draw nothing: a material is
// its tint colour and main texture, authored as an asset and read back.
// fillProperty names a float property its shader shows as a fill: the
// window draws the surface filled along its local x to that share (0..1),
// the rest dimmed.

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/render/texture2d.h"

namespace engine {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
    static void Describe(TypeBuilder<MaterialFloat>& t) {
        t.Field<&MaterialFloat::name>("name").Field<&MaterialFloat::value>("value");
    }
};

class Material final : public DataAsset {
public:
    Color color = Color::White();
    std::string fillProperty;

    Texture2D* mainTexture() const { return mainTexture_.get(); }
    void SetMainTexture(Texture2D* texture) { mainTexture_ = texture; }

    // Setting a property the material does not have yet adds it; reading
    // one it lacks answers 0.
    void SetFloat(std::string_view name, float value) {
        for (MaterialFloat& f : floats_) {
            if (f.name == name) {
                f.value = value;
                return;
            }
        }
        floats_.push_back({std::string(name), value});
    }
    float GetFloat(std::string_view name) const {
        for (const MaterialFloat& f : floats_) {
            if (f.name == name) return f.value;
        }
        return 0.0f;
    }
    // This material's colour, texture and properties become other's.
    void CopyPropertiesFrom(const Material& other) {
        color = other.color;
        mainTexture_ = other.mainTexture_;
        floats_ = other.floats_;
    }
    bool HasProperty(std::string_view name) const {
        for (const MaterialFloat& f : floats_) {
            if (f.name == name) return true;
        }
        return false;
    }

    static void Describe(TypeBuilder<Material>& t) {
        t.Base<DataAsset>()
            .Field<&Material::color>("color")
            .Field<&Material::fillProperty>("fillProperty")
            .Field<&Material::mainTexture_>("mainTexture")
            .Field<&Material::floats_>("floats");
    }

private:
    std::vector<MaterialFloat> floats_;
    Ref<Texture2D> mainTexture_;
};

} // namespace engine
