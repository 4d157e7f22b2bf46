/*
 * Registers the render classes and enums with the type registry and makes the engine's reset clear
 * the render state that belongs to no object. Registration runs in full on each call, while the
 * reset hooks are added on the first call alone.
 */
#include "engine/render/render_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/render/camera.h"
#include "engine/core/loop/application.h"
#include "engine/render/light.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace engine {

void RegisterRenderTypes() {
    RegisterType<Camera>();
    RegisterType<RenderTexture>();
    RegisterType<Texture2D>();
    RegisterType<Sprite>();
    RegisterType<Renderer>();
    RegisterType<LineRenderer>();
    RegisterType<Mesh>();
    RegisterType<MeshFilter>();
    RegisterType<SkinnedMeshRenderer>();
    RegisterType<MaterialFloat>("MaterialFloat");
    RegisterType<Material>();
    RegisterType<ParticleSystem>();
    RegisterType<MeshRenderer>();
    RegisterType<LightBakingOutput>("LightBakingOutput");
    RegisterType<Light>();
    // Each enum entry pairs the name content uses with its number, so Overlay is 1; changing a
    // number here changes what that name stands for.
    RegisterEnum<CameraRenderType>({{"Base", 0}, {"Overlay", 1}}, "CameraRenderType");
    RegisterType<ColorAdjustments>("ColorAdjustments");
    RegisterType<ChromaticAberration>("ChromaticAberration");
    RegisterType<PostProcessVolume>();
    RegisterRenderSettingsTypes();
    RegisterEnum<LightmapsMode>({{"NonDirectional", 0}, {"CombinedDirectional", 1}}, "LightmapsMode");
    // The flag lives as long as the program, so a second registration does not add the same three
    // hooks again.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        AddResetHook(&RenderSettings::Reset);
        AddResetHook(&LightmapSettings::Reset);
        AddResetHook(&Shader::ResetGlobals);
    }
}

} // namespace engine
