#pragma once
// The baked lighting stored with a template object, put back into effect on
// its instance: the template's lightmaps join the process's lightmap list
// (a lightmap already there is reused, not added again), its renderers
// index into the combined list, and its lights are marked baked as the
// lightmapper left them.
//
//   TemplateLightmapData  m_RendererInfo [{renderer, lightmapIndex 0, lightmapOffsetScale}],
//                         m_Lightmaps [colour0]
//   placed in a scene with 2 lightmaps -> colour0 joins at 2, the renderer's index is 2
//
// Runs when created, and again after every scene load while enabled. The
// stored arrays are filled by the authoring step that bakes the template;
// shaders are not reassigned, since this engine's materials have none.

#include <cstdint>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector4.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"

namespace velmor {

struct RendererInfo {
    engine::Ref<engine::Renderer> renderer;
    int32_t lightmapIndex = 0;
    engine::Vector4 lightmapOffsetScale{1.0f, 1.0f, 0.0f, 0.0f};
    static void Describe(engine::TypeBuilder<RendererInfo>& t);
};

struct LightInfo {
    engine::Ref<engine::Light> light;
    int32_t lightmapBaketype = 0;
    int32_t mixedLightingMode = 0;
    static void Describe(engine::TypeBuilder<LightInfo>& t);
};

class TemplateLightmapData : public engine::Component {
public:
    std::vector<RendererInfo> m_RendererInfo;
    std::vector<engine::Ref<engine::Texture2D>> m_Lightmaps;
    std::vector<engine::Ref<engine::Texture2D>> m_LightmapsDir;
    std::vector<engine::Ref<engine::Texture2D>> m_ShadowMasks;
    std::vector<LightInfo> m_LightInfo;

    void Init();
    // A record whose lightmap index is outside the table is logged and left.
    static void ApplyRendererInfo(const std::vector<RendererInfo>& infos, const std::vector<int32_t>& lightmapOffsetIndex,
                                  const std::vector<LightInfo>& lightsInfo);

    static void Describe(engine::TypeBuilder<TemplateLightmapData>& t);

protected:
    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy(bool applicationQuitting) override;

private:
    void StopListening();
    int sceneLoadedListener_ = -1;
};

} // namespace velmor
