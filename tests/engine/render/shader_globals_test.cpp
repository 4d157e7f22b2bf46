// The shaders' global table: values read back by kind, a read of another
// kind or of an unknown name is neutral, writes are counted, and the engine
// reset empties it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/loop/application.h"
#include "engine/render/render_types.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"

namespace {

using engine::Shader;
using engine::Vector4;

// Fills the static global table of Shader with one value of each kind, reads them back, then
// overwrites one, destroys the texture and resets the engine to see how the table follows.
TEST(ShaderGlobals, ReadBackByKindNeutralOtherwiseAndClearedByTheReset) {
    // The table outlives a single test, so it is emptied first; otherwise earlier writes could
    // upset the exact write counts below.
    engine::ResetEngineState();
    engine::RegisterRenderTypes();
    Shader::SetGlobalVector("_CameraForward", {0, 0, 1, 0});
    Shader::SetGlobalInt("_PositionsCount", 2);
    Shader::SetGlobalFloat("_CubeSize", 0.5f);
    const std::vector<Vector4> positions{{1, 2, 3, 0}, {4, 5, 6, 0}};
    Shader::SetGlobalVectorArray("_Positions", positions);
    const std::vector<engine::Matrix4x4> matrices{engine::Matrix4x4::Identity()};
    Shader::SetGlobalMatrixArray("_CubeMatrixes", matrices);
    auto* texture = engine::Object::New<engine::Texture2D>(64, 32);
    Shader::SetGlobalTexture("_DecalTexture", texture);

    EXPECT_EQ(Shader::GetGlobalVector("_CameraForward"), (Vector4{0, 0, 1, 0}));
    EXPECT_EQ(Shader::GetGlobalInt("_PositionsCount"), 2);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_CubeSize"), 0.5f);
    EXPECT_EQ(Shader::GetGlobalVectorArray("_Positions").size(), 2u);
    EXPECT_EQ(Shader::GetGlobalMatrixArray("_CubeMatrixes").front(), engine::Matrix4x4::Identity());
    EXPECT_EQ(Shader::GetGlobalTexture("_DecalTexture"), texture);

    // The stored int is 2, yet a float read gives 0: kinds are not converted into one another.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_PositionsCount"), 0.0f) << "set as an int";
    EXPECT_EQ(Shader::GetGlobalInt("_Unknown"), 0);
    EXPECT_FALSE(Shader::HasGlobal("_Unknown"));

    // The second write under this name, so the count becomes 2; it counts writes and not distinct
    // names.
    Shader::SetGlobalInt("_PositionsCount", 1);
    EXPECT_EQ(Shader::GlobalWriteCount("_PositionsCount"), 2);
    engine::Object::DestroyImmediate(texture);
    EXPECT_EQ(Shader::GetGlobalTexture("_DecalTexture"), nullptr) << "a destroyed texture reads null";

    // The write counts go with the values, so a name written twice reads 0 again.
    engine::ResetEngineState();
    EXPECT_FALSE(Shader::HasGlobal("_CameraForward"));
    EXPECT_EQ(Shader::GlobalWriteCount("_PositionsCount"), 0);
}

} // namespace
