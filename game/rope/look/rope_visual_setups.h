#pragma once
// The two ways a rope can look, as authored records, and the steps that
// give a rope object either look:
//
//   ApplyChainLook(ropeObject, chainSetup);      // a chain of repeated links
//   ApplyMaterialLook(ropeObject, materialSetup);  // a tube in a material
//
// Both the look assets and the store item's look component run these
// steps, so they live once, here.

#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "studio/data/data_assets.h"

namespace game {

struct ChainSetup {
    std::vector<engine::Ref<engine::SceneObject>> ChainSections;
    engine::Vector3 ChainScale{1.0f, 1.0f, 1.0f};
    float Twist = 0.0f;

    static void Describe(engine::TypeBuilder<ChainSetup>& t);
};

struct MaterialSetup {
    // The tube's cross-section and UV scale: authored data; the extruded
    // renderer draws a round tube.
    engine::Ref<engine::DataAsset> Section;
    engine::Vector2 UVScale{1.0f, 1.0f};
    bool HasDictionary = false;
    engine::Ref<velmor::BasicColorMaterialDictionaryData> MaterialDictionary;
    engine::Ref<engine::Material> Material;
    bool HasCustomThicness = false;
    float CustomThicness = 1.0f;

    static void Describe(engine::TypeBuilder<MaterialSetup>& t);
};

// The material a setup gives the rope in the current environment colour:
// with HasDictionary, the dictionary's entry for that colour when it has
// one; otherwise Material.
engine::Material* ChooseRopeMaterial(const MaterialSetup& setup);

void ApplyChainLook(engine::SceneObject* ropeObject, const ChainSetup& setup);
void ApplyMaterialLook(engine::SceneObject* ropeObject, const MaterialSetup& setup);

} // namespace game
