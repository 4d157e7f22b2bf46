// The level-wide render settings come back to their defaults with the
// engine's reset, so one level's fog never leaks into the next test.

#include <gtest/gtest.h>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_types.h"

namespace {

// Writes a set of the static RenderSettings fields, calls ResetEngineState and checks that the
// same fields hold their defaults again.
TEST(RenderSettings, TheEngineResetRestoresEveryDefault) {
    engine::RegisterRenderTypes();
    auto* sky = engine::DataAsset::Create<engine::Material>();
    // Each value written here differs from its default, so a field that the reset forgot would
    // show up below. A field added to this list needs a value with the same property.
    engine::RenderSettings::ambientLight = {1, 0, 0, 1};
    engine::RenderSettings::ambientGroundColor = {0, 1, 0, 1};
    engine::RenderSettings::ambientIntensity = 3.0f;
    engine::RenderSettings::ambientMode = engine::AmbientMode::Flat;
    engine::RenderSettings::skybox = sky;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::Linear;
    engine::RenderSettings::fogEndDistance = 12.0f;

    engine::ResetEngineState();

    // Colours are compared exactly, which works because the defaults are stored values and not
    // results of arithmetic.
    EXPECT_EQ(engine::RenderSettings::ambientLight, (engine::Color{0.4f, 0.4f, 0.4f, 1.0f}));
    EXPECT_EQ(engine::RenderSettings::ambientGroundColor, (engine::Color{0.047f, 0.043f, 0.035f, 1.0f}));
    EXPECT_FLOAT_EQ(engine::RenderSettings::ambientIntensity, 1.0f);
    EXPECT_EQ(engine::RenderSettings::ambientMode, engine::AmbientMode::Skybox);
    // Read through get(), so the check is that no material can be reached any more.
    EXPECT_EQ(engine::RenderSettings::skybox.get(), nullptr);
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_EQ(engine::RenderSettings::fogMode, engine::FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogEndDistance, 300.0f);
}

} // namespace
