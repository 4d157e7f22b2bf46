#pragma once
// A level's ambient light, skybox and fog, written into the engine's render
// settings when the level is created: from the keeper's own fields, or from
// a LightConfiguration shared by several levels.
//
//   keeper->UseConfiguration = true;
//   keeper->LightConfiguration = duskLight;   // fog on/off, ambient, skybox, shadow colour
//
// A shared configuration carries only some of the values; the render
// settings it does not name (ground and equator colours, fog colour, mode
// and distances) stay as they were. RefreshLightingData copies the render
// settings back, for authoring.

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"

namespace game {

class LightConfiguration : public engine::DataAsset {
public:
    engine::Color AmbientLight{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color RealtimeShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    float AmbientIntensity = 1.0f;
    engine::Ref<engine::Material> Skybox;
    engine::AmbientMode AmbientMode = engine::AmbientMode::Skybox;
    bool Fog = false;

    void SetLightingData() const;
    void RefreshLightingData();

    static void Describe(engine::TypeBuilder<LightConfiguration>& t);
};

class LevelLightingKeeper : public engine::Component {
public:
    engine::Ref<game::LightConfiguration> LightConfiguration;
    bool UseConfiguration = false;
    engine::Color AmbientLight{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color RealtimeShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    engine::Color EquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    engine::Color GroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float AmbientIntensity = 1.0f;
    engine::Ref<engine::Material> Skybox;
    engine::AmbientMode AmbientMode = engine::AmbientMode::Skybox;
    bool Fog = false;
    engine::Color FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::FogMode FogMode = engine::FogMode::ExponentialSquared;
    float FogDensity = 0.01f;
    float FogStartDistance = 0.0f;
    float FogEndDistance = 300.0f;

    // With UseConfiguration but no configuration: logged, nothing changes.
    void SetLightingData() const;
    void RefreshLightingData();

    void Awake() override;

    static void Describe(engine::TypeBuilder<LevelLightingKeeper>& t);
};

} // namespace game
