#pragma once
// The baked lighting in effect: the process's list of lightmaps (colour,
// directional and shadow-mask textures) that renderers index into, and how
// they are combined. A template's baked lighting joins the list when it is
// placed. Reset with the engine's state.
//
//   engine::LightmapSettings::lightmaps.push_back({colour, nullptr, nullptr});
//   renderer->lightmapIndex = 0;
//
// The window's renderer does not sample lightmaps: this is the data a
// lightmapping renderer reads.

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/render/texture2d.h"

namespace engine {

struct LightmapData {
    Ref<Texture2D> lightmapColor;
    Ref<Texture2D> lightmapDir;
    Ref<Texture2D> shadowMask;
};

enum class LightmapsMode : int { NonDirectional = 0, CombinedDirectional = 1 };

struct LightmapSettings {
    static inline std::vector<LightmapData> lightmaps;
    static inline LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;

    static void Reset();
};

} // namespace engine
