/*
 * Puts a template's baked lighting into effect by merging its stored lightmaps into the
 * process-wide list in LightmapSettings. Init builds a table from stored lightmap index to
 * combined index, sets the lightmap mode, then has ApplyRendererInfo rewrite the renderers and
 * lights before the combined list is published. OnEnable subscribes Init to scene loads, and
 * OnDisable and OnDestroy both end that subscription. sceneLoadedListener_ holds the
 * subscription's id, with -1 standing for none.
 */
#include "studio/scene/template_lightmap_data.h"

#include <string>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene.h"
#include "engine/render/lightmap_settings.h"

namespace velmor {

using engine::LightmapData;
using engine::LightmapSettings;

namespace {

// Used only when it has one entry per colour lightmap.
engine::Texture2D* Matching(const std::vector<engine::Ref<engine::Texture2D>>& textures, size_t count, size_t i) {
    return textures.size() == count ? textures[i].get() : nullptr;
}

bool AllPresent(const std::vector<engine::Ref<engine::Texture2D>>& textures) {
    for (const auto& t : textures)
        if (t.get() == nullptr) return false;
    return true;
}

} // namespace

void TemplateLightmapData::Init() {
    // Without renderer records nothing is touched, not even the lights in m_LightInfo or the
    // global lightmap mode.
    if (m_RendererInfo.empty()) return;
    const std::vector<LightmapData>& scene = LightmapSettings::lightmaps;
    const size_t count = m_Lightmaps.size();
    std::vector<int32_t> indexTable(count, 0);
    std::vector<LightmapData> added;
    // New lightmaps are numbered from the end of the current list. With scene lightmaps [a, b] and
    // stored [b, c, d], next starts at 2, the table becomes {1, 2, 3} and added holds c and d.
    int32_t next = static_cast<int32_t>(scene.size());
    for (size_t i = 0; i < count; ++i) {
        bool found = false;
        // Every match writes its position: the last one stands.
        for (size_t j = 0; j < scene.size(); ++j) {
            if (scene[j].lightmapColor.get() != m_Lightmaps[i].get()) continue;
            indexTable[i] = static_cast<int32_t>(j);
            found = true;
        }
        if (found) continue;
        indexTable[i] = next++;
        // Entries must be pushed in the order next is handed out, because added is appended as a
        // block and its entry k lands at scene.size() + k.
        added.push_back({m_Lightmaps[i], Matching(m_LightmapsDir, count, i), Matching(m_ShadowMasks, count, i)});
    }
    std::vector<LightmapData> combined = scene;
    combined.insert(combined.end(), added.begin(), added.end());
    // One missing direction texture makes the whole set non-directional, and the mode applies to
    // the process, not just to this template.
    const bool directional = m_LightmapsDir.size() == count && AllPresent(m_LightmapsDir);
    LightmapSettings::lightmapsMode =
        directional ? engine::LightmapsMode::CombinedDirectional : engine::LightmapsMode::NonDirectional;
    ApplyRendererInfo(m_RendererInfo, indexTable, m_LightInfo);
    LightmapSettings::lightmaps = std::move(combined);
}

void TemplateLightmapData::ApplyRendererInfo(const std::vector<RendererInfo>& infos,
                                             const std::vector<int32_t>& lightmapOffsetIndex,
                                             const std::vector<LightInfo>& lightsInfo) {
    for (size_t i = 0; i < infos.size(); ++i) {
        const RendererInfo& info = infos[i];
        engine::Renderer* renderer = info.renderer.get();
        if (renderer == nullptr) continue;
        // The index comes from stored data, so it is checked before it subscripts the table; with
        // 2 stored lightmaps only 0 and 1 pass.
        if (info.lightmapIndex < 0 || info.lightmapIndex >= static_cast<int32_t>(lightmapOffsetIndex.size())) {
            engine::Debug::LogError("TemplateLightmapData: m_RendererInfo[" + std::to_string(i) + "].lightmapIndex " +
                                        std::to_string(info.lightmapIndex) + " is outside the " +
                                        std::to_string(lightmapOffsetIndex.size()) + " stored lightmaps",
                                    renderer);
            continue;
        }
        renderer->lightmapIndex = lightmapOffsetIndex[static_cast<size_t>(info.lightmapIndex)];
        renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
    for (const LightInfo& info : lightsInfo) {
        engine::Light* light = info.light.get();
        if (light == nullptr) continue;
        light->bakingOutput = {0, 0, info.lightmapBaketype, info.mixedLightingMode, true};
    }
}

void TemplateLightmapData::OnEnable() {
    // A listener already held is kept, so this component cannot subscribe Init twice.
    if (sceneLoadedListener_ >= 0) return;
    // The lambda holds a Ref, not a bare this, and tests it at each load before calling Init.
    engine::Ref<TemplateLightmapData> self(this);
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoadedListener([self](engine::Scene&, engine::LoadSceneMode) {
        if (TemplateLightmapData* data = self.get()) data->Init();
    });
}

void TemplateLightmapData::StopListening() {
    // Disabling and destroying may both arrive here; resetting the id to -1 makes the second call
    // do nothing.
    if (sceneLoadedListener_ < 0) return;
    engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_);
    sceneLoadedListener_ = -1;
}

void TemplateLightmapData::OnDisable() { StopListening(); }

void TemplateLightmapData::OnDestroy(bool) { StopListening(); }

void RendererInfo::Describe(engine::TypeBuilder<RendererInfo>& t) {
    t.Field<&RendererInfo::renderer>("renderer")
        .Field<&RendererInfo::lightmapIndex>("lightmapIndex")
        .Field<&RendererInfo::lightmapOffsetScale>("lightmapOffsetScale");
}

void LightInfo::Describe(engine::TypeBuilder<LightInfo>& t) {
    t.Field<&LightInfo::light>("light")
        .Field<&LightInfo::lightmapBaketype>("lightmapBaketype")
        .Field<&LightInfo::mixedLightingMode>("mixedLightingMode");
}

void TemplateLightmapData::Describe(engine::TypeBuilder<TemplateLightmapData>& t) {
    t.Base<engine::Component>()
        .Field<&TemplateLightmapData::m_RendererInfo>("m_RendererInfo")
        .Field<&TemplateLightmapData::m_Lightmaps>("m_Lightmaps")
        .Field<&TemplateLightmapData::m_LightmapsDir>("m_LightmapsDir")
        .Field<&TemplateLightmapData::m_ShadowMasks>("m_ShadowMasks")
        .Field<&TemplateLightmapData::m_LightInfo>("m_LightInfo");
}

} // namespace velmor
