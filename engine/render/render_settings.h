#pragma once
// Process-wide render settings of the loaded level: ambient light, skybox
// and fog. A level's look writes them when it loads; a window host reads
// the ambient colour. Reset with the engine's state.
//
//   engine::RenderSettings::ambientLight = {0.4f, 0.4f, 0.45f, 1};
//   engine::RenderSettings::fog = true;
//   engine::RenderSettings::fogMode = engine::FogMode::Linear;
//
// Static fields rather than an object: there is one set per process, as
// in the engine the content was authored for.

#include "engine/core/objects/object.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

namespace engine {

// Where the ambient light comes from. Numbers as content stores them.
enum class AmbientMode : int { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

enum class FogMode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
    // The sky colour of a trilight ambient, the single colour of a flat one.
    static inline Color ambientLight{0.4f, 0.4f, 0.4f, 1.0f};
    static inline Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    static inline Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    static inline float ambientIntensity = 1.0f;
    static inline AmbientMode ambientMode = AmbientMode::Skybox;
    // The colour of realtime shadows over baked light.
    static inline Color subtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    static inline Ref<Material> skybox;
    static inline bool fog = false;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;

    static void Reset();
};

void RegisterRenderSettingsTypes();

} // namespace engine
