/*
 * Copies lighting values between the global RenderSettings and either a shared asset or a
 * component's own fields. SetLightingData writes the settings and RefreshLightingData reads them
 * back. LevelLightingKeeper applies its lighting in Awake, and UseConfiguration decides whether it
 * hands both directions over to its LightConfiguration. The settings are one shared state, so the
 * last one to write them wins.
 */
#include "game/level_flow/camera/level_lighting.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"

namespace game {

using engine::RenderSettings;

// --- LightConfiguration

void LightConfiguration::SetLightingData() const {
    // The asset has no fields for the ground and equator colours or for the fog's colour, mode,
    // density and distances, so those keep whatever was set before.
    RenderSettings::fog = Fog;
    RenderSettings::ambientLight = AmbientLight;
    RenderSettings::ambientIntensity = AmbientIntensity;
    // Assigned without a test, so an empty Skybox replaces the one in the settings instead of
    // leaving it.
    RenderSettings::skybox = Skybox.get();
    RenderSettings::ambientMode = AmbientMode;
    RenderSettings::subtractiveShadowColor = RealtimeShadowColor;
}

// The reverse of SetLightingData, value for value: a value added to one must be added to the
// other, or it is lost between reading and applying. Only the object in memory changes here.
void LightConfiguration::RefreshLightingData() {
    Fog = RenderSettings::fog;
    AmbientLight = RenderSettings::ambientLight;
    AmbientIntensity = RenderSettings::ambientIntensity;
    Skybox = RenderSettings::skybox.get();
    AmbientMode = RenderSettings::ambientMode;
    RealtimeShadowColor = RenderSettings::subtractiveShadowColor;
}

void LightConfiguration::Describe(engine::TypeBuilder<LightConfiguration>& t) {
    t.Base<engine::DataAsset>()
        .Field<&LightConfiguration::AmbientLight>("AmbientLight")
        .Field<&LightConfiguration::RealtimeShadowColor>("RealtimeShadowColor")
        .Field<&LightConfiguration::AmbientIntensity>("AmbientIntensity")
        .Field<&LightConfiguration::Skybox>("Skybox")
        .Field<&LightConfiguration::AmbientMode>("AmbientMode")
        .Field<&LightConfiguration::Fog>("Fog");
}

// --- LevelLightingKeeper

void LevelLightingKeeper::Awake() { SetLightingData(); }

// Const, as the keeper's own fields are only read; what changes is the global settings.
void LevelLightingKeeper::SetLightingData() const {
    if (UseConfiguration) {
        // The type is written with its namespace because the member of the same name hides it
        // inside this class.
        if (const game::LightConfiguration* shared = LightConfiguration.get()) {
            shared->SetLightingData();
            // Returning here keeps the keeper's own fields from overwriting the asset's values:
            // with both filled in, the asset's AmbientLight is the one applied.
            return;
        }
        engine::Debug::LogError("LevelLightingKeeper " + sceneObject()->name() +
                                    ": UseConfiguration is set but LightConfiguration is empty; the lighting is "
                                    "left as it was.",
                                this);
        // The keeper's own fields are not used in place of the missing asset.
        return;
    }
    // The keeper's own path also covers the ground and equator colours and the fog details. The
    // fog details are written even when Fog is false, so that fog turned on later uses this
    // level's values.
    RenderSettings::ambientLight = AmbientLight;
    RenderSettings::ambientIntensity = AmbientIntensity;
    RenderSettings::subtractiveShadowColor = RealtimeShadowColor;
    RenderSettings::ambientGroundColor = GroundColor;
    RenderSettings::ambientEquatorColor = EquatorColor;
    RenderSettings::skybox = Skybox.get();
    RenderSettings::ambientMode = AmbientMode;
    RenderSettings::fog = Fog;
    RenderSettings::fogColor = FogColor;
    RenderSettings::fogMode = FogMode;
    RenderSettings::fogDensity = FogDensity;
    RenderSettings::fogStartDistance = FogStartDistance;
    RenderSettings::fogEndDistance = FogEndDistance;
}

void LevelLightingKeeper::RefreshLightingData() {
    if (UseConfiguration) {
        // This changes the shared asset, so other keepers that refer to it apply the new values
        // the next time they set their lighting. An empty reference is passed over without a log,
        // unlike in SetLightingData.
        if (game::LightConfiguration* shared = LightConfiguration.get()) shared->RefreshLightingData();
        return;
    }
    // Reads back the same thirteen values that SetLightingData writes from the keeper's own
    // fields; the two lists have to stay in step.
    AmbientLight = RenderSettings::ambientLight;
    AmbientIntensity = RenderSettings::ambientIntensity;
    RealtimeShadowColor = RenderSettings::subtractiveShadowColor;
    GroundColor = RenderSettings::ambientGroundColor;
    EquatorColor = RenderSettings::ambientEquatorColor;
    Skybox = RenderSettings::skybox.get();
    AmbientMode = RenderSettings::ambientMode;
    Fog = RenderSettings::fog;
    FogColor = RenderSettings::fogColor;
    FogMode = RenderSettings::fogMode;
    FogDensity = RenderSettings::fogDensity;
    FogStartDistance = RenderSettings::fogStartDistance;
    FogEndDistance = RenderSettings::fogEndDistance;
}

// Both the asset reference and the keeper's own values can be authored together, as
// UseConfiguration is looked at only when the lighting is set or refreshed.
void LevelLightingKeeper::Describe(engine::TypeBuilder<LevelLightingKeeper>& t) {
    t.Base<engine::Component>()
        .Field<&LevelLightingKeeper::LightConfiguration>("LightConfiguration")
        .Field<&LevelLightingKeeper::UseConfiguration>("UseConfiguration")
        .Field<&LevelLightingKeeper::AmbientLight>("AmbientLight")
        .Field<&LevelLightingKeeper::RealtimeShadowColor>("RealtimeShadowColor")
        .Field<&LevelLightingKeeper::EquatorColor>("EquatorColor")
        .Field<&LevelLightingKeeper::GroundColor>("GroundColor")
        .Field<&LevelLightingKeeper::AmbientIntensity>("AmbientIntensity")
        .Field<&LevelLightingKeeper::Skybox>("Skybox")
        .Field<&LevelLightingKeeper::AmbientMode>("AmbientMode")
        .Field<&LevelLightingKeeper::Fog>("Fog")
        .Field<&LevelLightingKeeper::FogColor>("FogColor")
        .Field<&LevelLightingKeeper::FogMode>("FogMode")
        .Field<&LevelLightingKeeper::FogDensity>("FogDensity")
        .Field<&LevelLightingKeeper::FogStartDistance>("FogStartDistance")
        .Field<&LevelLightingKeeper::FogEndDistance>("FogEndDistance");
}

} // namespace game
