/*
 * Gives several unrelated components their behaviour. The scale component reads its world scale,
 * evens the chosen axes and writes it back. The grid works in two steps: instantiating clears the
 * children, recomputes the cell positions and adds one copy per cell, and a separate call then
 * moves the children onto those cells by index. The emoji record turns its code points into UTF-8
 * bytes.
 */
#include "studio/scene/scene_helpers.h"

#include "engine/core/loop/application.h"
#include "engine/core/scene/transform.h"
#include "studio/extensions/transform_extensions.h"
#include "studio/extensions/vector_extensions.h"

namespace velmor {

using engine::Vector3;

void FPSLimiter::Start() { engine::Application::SetTargetFrameRate(60); }

void UniformScaled::ScaleUniform() {
    Vector3 s = transform()->lossyScale();
    switch (Axis) {
    // If the helper picks 3 from a scale of (2, 3, 5), x and y both become 3 and z stays 5.
    case V3AxisCombination::XY: s.x = s.y = Vector2Extensions::GetMinOrMaxValue({s.x, s.y}, ScaleType); break;
    case V3AxisCombination::XZ: s.x = s.z = Vector2Extensions::GetMinOrMaxValue({s.x, s.z}, ScaleType); break;
    case V3AxisCombination::YZ: s.y = s.z = Vector2Extensions::GetMinOrMaxValue({s.y, s.z}, ScaleType); break;
    case V3AxisCombination::XYZ: {
        const float m = Vector3Extensions::GetMinOrMaxValue(ScaleType, s);
        s = {m, m, m};
        break;
    }
    }
    TransformExtensions::SetGlobalScale(*transform(), s);
}

void UniformScaled::Describe(engine::TypeBuilder<UniformScaled>& t) {
    t.Base<engine::Component>().Field<&UniformScaled::Axis>("Axis").Field<&UniformScaled::ScaleType>("ScaleType");
}

std::vector<Vector3> GridObjectPlacer::ConstructLocalPositions() const {
    std::vector<Vector3> result;
    if (width <= 0 || depth <= 0 || height <= 0) return result;
    const float g = gridSize;
    // Shifts cell centres so they straddle the origin: three cells of size 2 lie at -2, 0 and 2,
    // two cells at -1 and 1.
    const auto centred = [g](int i, int n) { return (static_cast<float>(i) - static_cast<float>(n) / 2.0f + 0.5f) * g; };
    for (int row = 0; row < height; ++row)
        for (int k = 0; k < depth; ++k)
            for (int col = 0; col < width; ++col)
                result.emplace_back(centred(col, width), centred(row, height), centred(k, depth));
    return result;
}

void GridObjectPlacer::InstantiateObjects() {
    Clear();
    positions = ConstructLocalPositions();
    engine::SceneObject* original = objectTemplate.get();
    // Positions are already rebuilt by now, so a missing template leaves a filled list and no
    // copies.
    if (original == nullptr) return;
    for (size_t i = 0; i < positions.size(); ++i) engine::SceneObject::Instantiate(*original, transform());
}

void GridObjectPlacer::SetPositions() {
    // The smaller count guards both lists: extra children stay where they are and extra positions
    // go unused. Positions are local to this object, hence TransformPoint.
    const int count = std::min(transform()->childCount(), static_cast<int>(positions.size()));
    for (int i = 0; i < count; ++i)
        transform()->GetChild(i)->SetPosition(transform()->TransformPoint(positions[static_cast<size_t>(i)]));
}

// Destroys all children, including any not made by the grid, and loops over a copy of the list
// because destroying a child may change the original.
void GridObjectPlacer::Clear() {
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children) engine::Object::Destroy(child->sceneObject());
}

void GridObjectPlacer::Describe(engine::TypeBuilder<GridObjectPlacer>& t) {
    t.Base<engine::Component>()
        .Field<&GridObjectPlacer::width>("width")
        .Field<&GridObjectPlacer::depth>("depth")
        .Field<&GridObjectPlacer::height>("height")
        .Field<&GridObjectPlacer::gridSize>("gridSize")
        .Field<&GridObjectPlacer::objectTemplate>("objectTemplate")
        .Field<&GridObjectPlacer::positions>("positions")
        .Field<&GridObjectPlacer::drawOnlyOnSelected>("drawOnlyOnSelected");
}

void SetLightingAsset::Describe(engine::TypeBuilder<SetLightingAsset>& t) {
    t.Base<engine::DataAsset>()
        .Field<&SetLightingAsset::SkyColor>("SkyColor")
        .Field<&SetLightingAsset::EquatorColor>("EquatorColor")
        .Field<&SetLightingAsset::GroundColor>("GroundColor")
        .Field<&SetLightingAsset::Mode>("Mode")
        .Field<&SetLightingAsset::SkyboxMaterialPath>("SkyboxMaterialPath")
        .Field<&SetLightingAsset::LightAssetPath>("LightAssetPath")
        .Field<&SetLightingAsset::UseDirectReference>("UseDirectReference");
}

std::string Emoji::ToString() const {
    std::string out;
    for (uint32_t c : codes) {
        // c is a copy, so codes keeps its value.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD; // not a code point
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // 0x1F600 becomes F0 9F 98 80: the top three bits go in the lead byte, then six bits
            // in each of the rest.
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void Emoji::Describe(engine::TypeBuilder<Emoji>& t) { t.Field<&Emoji::codes>("codes"); }

} // namespace velmor
