#pragma once
// The scene's light: a directional light shines along its transform's
// forward; the ambient colour lifts the side it does not reach.
//
//   auto* sun = object->AddComponent<engine::Light>();
//   sun->color = {1, 0.95f, 0.9f, 1};
//   engine::RenderSettings::ambientLight = {0.4f, 0.4f, 0.45f, 1};
//
// Headless runs draw nothing; a window host reads the first enabled light.

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/render/render_settings.h"

namespace engine {

// How a light's contribution was baked, as the lightmapper left it.
struct LightBakingOutput {
    int probeOcclusionLightIndex = -1;
    int occlusionMaskChannel = -1;
    int lightmapBakeType = 4; // realtime
    int mixedLightingMode = 0;
    bool isBaked = false;

    static void Describe(TypeBuilder<LightBakingOutput>& t) {
        t.Field<&LightBakingOutput::probeOcclusionLightIndex>("probeOcclusionLightIndex")
            .Field<&LightBakingOutput::occlusionMaskChannel>("occlusionMaskChannel")
            .Field<&LightBakingOutput::lightmapBakeType>("lightmapBakeType")
            .Field<&LightBakingOutput::mixedLightingMode>("mixedLightingMode")
            .Field<&LightBakingOutput::isBaked>("isBaked");
    }
};

class Light final : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;
    LightBakingOutput bakingOutput;

    // The first enabled light of the loaded scenes, null when there is none.
    static Light* main();

    static void Describe(TypeBuilder<Light>& t) {
        t.Base<Component>()
            .Field<&Light::color>("color")
            .Field<&Light::intensity>("intensity")
            .Field<&Light::bakingOutput>("bakingOutput");
    }
};

} // namespace engine
