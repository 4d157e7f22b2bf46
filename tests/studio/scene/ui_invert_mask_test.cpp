// The inverted mask's two stencil states on the image's material.

#include <gtest/gtest.h>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/material.h"
#include "studio/scene/ui_invert_mask.h"

namespace {

using engine::Material;

// All values are floats because they are compared with what GetFloat returns. Rows are filled by
// position, so swapping two fields would still compile and check the wrong properties.
struct StencilCase {
    const char* kind;
    float compare, reference, operation, writeMask, readMask, colorMask, alphaClip;
};

Material* Rendered(engine::Image* image) { return image->materialForRendering(); }

TEST(UIInvertMaskTest, MaskerAndMaskedDrawWithTheirStencilStates) {
    const StencilCase cases[] = {{"masker", 8, 1, 2, 255, 255, 0, 1}, {"masked", 3, 2, 0, 0, 1, 15, 0}};
    for (const StencilCase& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::SceneObject* o = engine::SceneObject::Create(c.kind);
        // Both branches are cast to Image because a conditional needs one common type, and the two
        // components are different classes.
        engine::Image* image = std::string(c.kind) == "masker"
                                   ? static_cast<engine::Image*>(o->AddComponent<velmor::UIInvertMasker>())
                                   : static_cast<engine::Image*>(o->AddComponent<velmor::UIInvertMasked>());
        Material* m = Rendered(image);
        // The check has to stop the test, as the lines below dereference the material.
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetFloat("_StencilComp"), c.compare);
        EXPECT_EQ(m->GetFloat("_Stencil"), c.reference);
        EXPECT_EQ(m->GetFloat("_StencilOp"), c.operation);
        EXPECT_EQ(m->GetFloat("_StencilWriteMask"), c.writeMask);
        EXPECT_EQ(m->GetFloat("_StencilReadMask"), c.readMask);
        EXPECT_EQ(m->GetFloat("_ColorMask"), c.colorMask);
        EXPECT_EQ(m->GetFloat("_UseUIAlphaClip"), c.alphaClip);
    }
}

TEST(UIInvertMaskTest, TheRenderingCopyFollowsTheBaseAndIsNotRemadeEachCall) {
    auto* masked = engine::SceneObject::Create("Overlay")->AddComponent<velmor::UIInvertMasked>();
    auto* base = engine::DataAsset::Create<Material>();
    base->color = {0, 0, 0, 0.5f};
    base->SetFloat("_Glow", 2.0f);
    masked->SetMaterial(base);
    Material* first = Rendered(masked);
    EXPECT_NE(first, base) << "the base material keeps no stencil state";
    // The stencil values are written to the copy only, so other images sharing the base are not
    // affected.
    EXPECT_FALSE(base->HasProperty("_StencilComp"));
    EXPECT_EQ(first->color.a, 0.5f);
    EXPECT_EQ(first->GetFloat("_Glow"), 2.0f);
    // The base changes after the copy was made, so the next call has to bring the new colour over
    // into the same copy.
    base->color = {1, 0, 0, 1};
    Material* second = Rendered(masked);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->color.r, 1.0f);
    // The base has no stencil values, so the refresh must not lose those of the copy.
    EXPECT_EQ(second->GetFloat("_StencilComp"), 3.0f);
}

} // namespace
