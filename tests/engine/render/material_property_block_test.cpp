// Property blocks: a renderer's own values over its material's, the
// property ids, and the fill share a material's fill property shows.

#include <gtest/gtest.h>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// An id stands for a property name, so asking again for the same name must give the same number,
// and blocks can be keyed by it.
TEST(MaterialPropertyBlockTest, IdsAreStablePerNameAndTheBlockKeepsOneValuePerId) {
    const int lerp = Shader::PropertyToID("_Lerp");
    EXPECT_EQ(lerp, Shader::PropertyToID("_Lerp"));
    EXPECT_NE(lerp, Shader::PropertyToID("_ManualControl"));
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat(lerp, 0.25f);
    block.SetFloat(lerp, 0.75f);
    EXPECT_FLOAT_EQ(block.GetFloat(lerp), 0.75f);
    EXPECT_FALSE(block.HasFloat(Shader::PropertyToID("_ManualControl")));
    // An unset value reads as 0, the same as a stored 0; only HasFloat tells the two apart.
    EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_ManualControl")), 0.0f);
}

// Both renderers share one material, so a block that wrote through to it would change the fill of
// the second one too.
TEST(MaterialPropertyBlockTest, ARenderersBlockOverridesItsSharedMaterialForItAlone) {
    auto* material = DataAsset::Create<Material>();
    material->fillProperty = "_Lerp";
    material->SetFloat("_Lerp", 0.2f);
    auto* mine = SceneObject::Create("mine")->AddComponent<MeshRenderer>();
    auto* theirs = SceneObject::Create("theirs")->AddComponent<MeshRenderer>();
    mine->SetMaterial(material);
    theirs->SetMaterial(material);
    MaterialPropertyBlock block;
    block.SetFloat(Shader::PropertyToID("_Lerp"), 1.5f);
    mine->SetPropertyBlock(block);
    // Starts outside the range of a fill, so a call that succeeds without writing the share would
    // be noticed.
    float share = -1.0f;
    ASSERT_TRUE(mine->TryGetFill(share));
    EXPECT_FLOAT_EQ(share, 1.0f); // clamped
    ASSERT_TRUE(theirs->TryGetFill(share));
    EXPECT_FLOAT_EQ(share, 0.2f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Lerp"), 0.2f); // the asset is untouched
    MaterialPropertyBlock copy;
    mine->GetPropertyBlock(copy);
    // The block keeps the raw 1.5; the limit to 1 applies only when the fill is read.
    EXPECT_FLOAT_EQ(copy.GetFloat(Shader::PropertyToID("_Lerp")), 1.5f);
    // Setting an empty block is the way to remove the override.
    mine->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(mine->HasPropertyBlock());
    // A material without a fill property shows no fill.
    material->fillProperty.clear();
    EXPECT_FALSE(theirs->TryGetFill(share));
}

} // namespace
} // namespace engine
