#pragma once
// Small independent components and records: a frame-rate setter, uniform
// world scaling, an authoring grid of objects, authored lighting settings
// and an emoji text record.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "studio/extensions/axis_types.h"

namespace velmor {

// Sets the target frame rate to 60 at its first frame.
class FPSLimiter : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FPSLimiter>& t) { t.Base<engine::Component>(); }

protected:
    void Start() override;
};

// Evens out the world scale over the chosen axes at its first frame.
class UniformScaled : public engine::Component {
public:
    V3AxisCombination Axis = V3AxisCombination::XYZ;
    MinMaxValueType ScaleType = MinMaxValueType::Max;

    void ScaleUniform();

    static void Describe(engine::TypeBuilder<UniformScaled>& t);

protected:
    void Start() override { ScaleUniform(); }
};

// An authoring tool: a grid of copies of a template, centred on the object.
class GridObjectPlacer : public engine::Component {
public:
    int width = 1;
    int depth = 1;
    int height = 1;
    float gridSize = 1.0f;
    engine::Ref<engine::SceneObject> objectTemplate;
    std::vector<engine::Vector3> positions;
    bool drawOnlyOnSelected = true;

    // Layer (y) outermost, then depth (z), then width (x).
    std::vector<engine::Vector3> ConstructLocalPositions() const;
    void InstantiateObjects();
    void SetPositions();
    void Clear();

    static void Describe(engine::TypeBuilder<GridObjectPlacer>& t);
};

enum class AmbientLightType : int { Color = 0, Gradient = 1 };

// Authored lighting settings for the editor; nothing applies them at run time.
class SetLightingAsset : public engine::DataAsset {
public:
    engine::Color SkyColor;
    engine::Color EquatorColor;
    engine::Color GroundColor;
    AmbientLightType Mode = AmbientLightType::Color;
    std::string SkyboxMaterialPath;
    std::string LightAssetPath = "Assets/_Project/Scenes/Lighting Settings.lighting";
    bool UseDirectReference = false;

    bool ShouldHideColor() const { return Mode == AmbientLightType::Color; }

    static void Describe(engine::TypeBuilder<SetLightingAsset>& t);
};

// Code points of one emoji; its text is UTF-8 here.
struct Emoji {
    std::vector<uint32_t> codes;

    Emoji() = default;
    explicit Emoji(std::vector<uint32_t> codePoints) : codes(std::move(codePoints)) {}
    explicit Emoji(uint32_t codePoint) : codes{codePoint} {}

    std::string ToString() const;

    static void Describe(engine::TypeBuilder<Emoji>& t);
};

} // namespace velmor
