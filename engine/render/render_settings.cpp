/*
 * Restores the process-wide render settings and registers their enums by name.
 */
#include "engine/render/render_settings.h"

#include "engine/core/types/type_registry.h"

namespace engine {

// These values repeat the initialisers in the header; change both together, or a reset would
// differ from a fresh start.
void RenderSettings::Reset() {
    ambientLight = {0.4f, 0.4f, 0.4f, 1.0f};
    ambientEquatorColor = {0.114f, 0.125f, 0.133f, 1.0f};
    ambientGroundColor = {0.047f, 0.043f, 0.035f, 1.0f};
    ambientIntensity = 1.0f;
    ambientMode = AmbientMode::Skybox;
    subtractiveShadowColor = {0.42f, 0.478f, 0.627f, 1.0f};
    skybox = nullptr;
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogMode = FogMode::ExponentialSquared;
    fogDensity = 0.01f;
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
}

void RegisterRenderSettingsTypes() {
    // The numbers must match the enumerators, which skip 2 in AmbientMode.
    RegisterEnum<AmbientMode>({{"Skybox", 0}, {"Trilight", 1}, {"Flat", 3}, {"Custom", 4}}, "AmbientMode");
    RegisterEnum<FogMode>({{"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3}}, "FogMode");
}

} // namespace engine
