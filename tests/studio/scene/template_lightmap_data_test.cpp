// A template's baked lighting joining the process's lightmap list.

#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/light.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture2d.h"
#include "studio/scene/template_lightmap_data.h"

namespace {

using engine::LightmapSettings;
using engine::Texture2D;
using velmor::TemplateLightmapData;

// The tests tell textures apart by pointer alone, so they need no pixels.
Texture2D* NewTexture() { return engine::Object::New<Texture2D>(); }

struct LightmapFixture : testing::Test {
    Texture2D* a = NewTexture();
    Texture2D* b = NewTexture();
    Texture2D* c = NewTexture();
    engine::MeshRenderer* first = engine::SceneObject::Create("First")->AddComponent<engine::MeshRenderer>();
    engine::MeshRenderer* second = engine::SceneObject::Create("Second")->AddComponent<engine::MeshRenderer>();

    // The lightmap list is static and outlives a test, so each test starts by putting it back to
    // [a, b].
    void SetUp() override { LightmapSettings::lightmaps = {{a, nullptr, nullptr}, {b, nullptr, nullptr}}; }

    // A template baked with lightmaps [b, c]: the first renderer in b, the second in c.
    TemplateLightmapData* Baked(engine::SceneObject* on) {
        // Added disabled so the fields are in place before it runs.
        on->SetActive(false);
        auto* data = on->AddComponent<TemplateLightmapData>();
        data->m_Lightmaps = {b, c};
        // The number after each renderer is an index into m_Lightmaps just above, not into the
        // process's list.
        data->m_RendererInfo = {{first, 0, {0.5f, 0.5f, 0, 0}}, {second, 1, {0.25f, 0.25f, 0.5f, 0.5f}}};
        on->SetActive(true);
        return data;
    }
};

TEST_F(LightmapFixture, ALightmapAlreadyListedIsReusedAndANewOneAppended) {
    Baked(engine::SceneObject::Create("Instance"));
    // [a, b] joined with [b, c] gives [a, b, c], as b is found and only c is added.
    ASSERT_EQ(LightmapSettings::lightmaps.size(), 3u);
    EXPECT_EQ(LightmapSettings::lightmaps[2].lightmapColor.get(), c);
    // The stored index 0 means b, which is at 1 in the process's list. The stored 1 means c, which
    // is at 2.
    EXPECT_EQ(first->lightmapIndex, 1);
    EXPECT_EQ(second->lightmapIndex, 2);
    EXPECT_EQ(second->lightmapScaleOffset.z, 0.5f);
    // The template has no direction maps, so the mode stays without direction.
    EXPECT_EQ(LightmapSettings::lightmapsMode, engine::LightmapsMode::NonDirectional);
    // A second instance of the same template adds nothing more.
    Baked(engine::SceneObject::Create("Again"));
    EXPECT_EQ(LightmapSettings::lightmaps.size(), 3u);
    EXPECT_EQ(second->lightmapIndex, 2);
}

TEST_F(LightmapFixture, CompleteDirectionalMapsCombineAndLightsAreMarkedBaked) {
    engine::SceneObject* o = engine::SceneObject::Create("Instance");
    o->SetActive(false);
    auto* data = o->AddComponent<TemplateLightmapData>();
    Texture2D* dir = NewTexture();
    data->m_Lightmaps = {c};
    // One direction map for the one lightmap makes the set complete, which the combined mode
    // depends on.
    data->m_LightmapsDir = {dir};
    data->m_RendererInfo = {{first, 0, {1, 1, 0, 0}}};
    auto* light = engine::SceneObject::Create("Sun")->AddComponent<engine::Light>();
    // The two numbers are the bake type and the mixed lighting mode, in that order, as the checks
    // below show. The mask channel is not given and must come out as 0.
    data->m_LightInfo = {{light, 2, 1}};
    o->SetActive(true);
    EXPECT_EQ(LightmapSettings::lightmapsMode, engine::LightmapsMode::CombinedDirectional);
    // c is not in [a, b], so it is appended and its entry is the last one.
    EXPECT_EQ(LightmapSettings::lightmaps.back().lightmapDir.get(), dir);
    EXPECT_TRUE(light->bakingOutput.isBaked);
    EXPECT_EQ(light->bakingOutput.lightmapBakeType, 2);
    EXPECT_EQ(light->bakingOutput.mixedLightingMode, 1);
    EXPECT_EQ(light->bakingOutput.occlusionMaskChannel, 0);
}

TEST_F(LightmapFixture, ARecordOutsideTheStoredLightmapsIsLoggedAndLeft) {
    engine::LogCapture log;
    engine::SceneObject* o = engine::SceneObject::Create("Broken");
    o->SetActive(false);
    auto* data = o->AddComponent<TemplateLightmapData>();
    data->m_Lightmaps = {c};
    // Only index 0 is valid with one stored lightmap, so the record with 3 is bad. It comes first
    // to show that the good record after it is still applied.
    data->m_RendererInfo = {{first, 3, {1, 1, 0, 0}}, {second, 0, {1, 1, 0, 0}}};
    o->SetActive(true);
    // The renderer keeps -1, the index it had with no lightmap assigned.
    EXPECT_EQ(first->lightmapIndex, -1);
    EXPECT_EQ(second->lightmapIndex, 2);
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    // The message has to name the entry and the bad value, so the broken record can be found.
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("m_RendererInfo[0].lightmapIndex 3"), std::string::npos);
}

TEST_F(LightmapFixture, ItRunsAgainAfterASceneLoadOnlyWhileEnabled) {
    TemplateLightmapData* data = Baked(engine::SceneObject::Create("Instance"));
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) { return true; });
    // Emptying the list makes a second run visible, since with b and c still listed nothing would
    // be added.
    LightmapSettings::lightmaps.clear();
    // An additive load keeps the objects already in the scene, among them the component under
    // test.
    engine::SceneManager::LoadScene("Next", engine::LoadSceneMode::Additive);
    EXPECT_EQ(LightmapSettings::lightmaps.size(), 2u) << "b and c join the empty list again";
    // The component still exists after this, so an empty list after the next load shows that being
    // disabled is what stops it.
    data->SetEnabled(false);
    LightmapSettings::lightmaps.clear();
    engine::SceneManager::LoadScene("Next", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(LightmapSettings::lightmaps.empty());
}

} // namespace
