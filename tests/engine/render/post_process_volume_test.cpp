// The post-process volumes as a camera sees them, and the camera's layers
// and stack that decide what is drawn under and over the effects.

#include "engine/render/post_process_volume.h"

#include <gtest/gtest.h>

#include "engine/core/scene/scene_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Builds cameras and volumes in a scene and checks what PostProcessVolume::Evaluate returns for a
// camera, then which layers and stacked cameras a camera accepts. MakeVolume supplies a volume
// with both effects switched on, and ExpectTint compares the resulting tint with a grey value.
// Evaluate takes just the camera and finds the volumes in the scene by itself, so creating a
// volume is enough to affect the result.
Camera* MakeCamera(const char* name = "camera") { return SceneObject::Create(name)->AddComponent<Camera>(); }

// The leading true in both settings switches the effect on; a test that wants one off clears its
// active flag afterwards. Weight goes through SetWeight, which limits it to 0..1.
PostProcessVolume* MakeVolume(Color filter, float exposure, float aberration, float weight) {
    auto* volume = SceneObject::Create("volume")->AddComponent<PostProcessVolume>();
    volume->colorAdjustments = {true, exposure, filter};
    volume->chromaticAberration = {true, aberration};
    volume->SetWeight(weight);
    return volume;
}

// Takes one number for all three channels, so it suits white or grey filters. The tolerance
// absorbs rounding from the blending.
void ExpectTint(const PostProcessResult& result, float expected) {
    EXPECT_NEAR(result.tint.r, expected, 1e-5f);
    EXPECT_NEAR(result.tint.g, expected, 1e-5f);
    EXPECT_NEAR(result.tint.b, expected, 1e-5f);
}

TEST(PostProcessVolumeTest, OnlyACameraWithPostProcessingSeesTheVolume) {
    Camera* camera = MakeCamera();
    MakeVolume(Color::White(), -1.0f, 0.8f, 1.0f); // one stop down: half as bright
    EXPECT_TRUE(PostProcessVolume::Evaluate(*camera).IsNeutral());
    camera->renderPostProcessing = true;
    const PostProcessResult seen = PostProcessVolume::Evaluate(*camera);
    ExpectTint(seen, 0.5f);
    EXPECT_FLOAT_EQ(seen.chromaticAberration, 0.8f);
}

TEST(PostProcessVolumeTest, TheWeightScalesTheEffectsFromNeutral) {
    Camera* camera = MakeCamera();
    camera->renderPostProcessing = true;
    PostProcessVolume* volume = MakeVolume({0.2f, 0.2f, 0.2f, 1}, 0.0f, 0.6f, 0.0f);
    struct Case {
        float weight;
        float tint;
        float aberration;
    };
    // Neutral is tint 1 and aberration 0. At weight 0.5 the tint is 1 + (0.2 - 1) * 0.5 = 0.6 and
    // the aberration 0.6 * 0.5 = 0.3. Weight 3 must act like 1, and -1 like 0.
    for (Case c : {Case{0.0f, 1.0f, 0.0f}, Case{0.5f, 0.6f, 0.3f}, Case{1.0f, 0.2f, 0.6f}, Case{3.0f, 0.2f, 0.6f},
                   Case{-1.0f, 1.0f, 0.0f}}) {
        volume->SetWeight(c.weight);
        const PostProcessResult seen = PostProcessVolume::Evaluate(*camera);
        ExpectTint(seen, c.tint);
        EXPECT_NEAR(seen.chromaticAberration, c.aberration, 1e-5f) << c.weight;
    }
}

TEST(PostProcessVolumeTest, InactiveSettingsAndDisabledVolumesChangeNothing) {
    Camera* camera = MakeCamera();
    camera->renderPostProcessing = true;
    PostProcessVolume* volume = MakeVolume({0.5f, 0.5f, 0.5f, 1}, 0.0f, 1.0f, 1.0f);
    // Switches off the colour half alone: the tint turns neutral while the aberration of the same
    // volume still arrives in full.
    volume->colorAdjustments.active = false;
    PostProcessResult seen = PostProcessVolume::Evaluate(*camera);
    ExpectTint(seen, 1.0f);
    EXPECT_FLOAT_EQ(seen.chromaticAberration, 1.0f);
    volume->SetEnabled(false);
    EXPECT_TRUE(PostProcessVolume::Evaluate(*camera).IsNeutral());
}

TEST(PostProcessVolumeTest, VolumesBlendInSceneOrder) {
    Camera* camera = MakeCamera();
    camera->renderPostProcessing = true;
    // The order shows in the result: 1 goes to 0.5, then halfway to black gives 0.25. Blended the
    // other way round, the full-weight volume would come last and leave 0.5.
    MakeVolume({0.5f, 0.5f, 0.5f, 1}, 0.0f, 0.0f, 1.0f);
    MakeVolume({0.0f, 0.0f, 0.0f, 1}, 0.0f, 0.0f, 0.5f); // halfway from the first one toward black
    ExpectTint(PostProcessVolume::Evaluate(*camera), 0.25f);
}

TEST(CameraLayersTest, TheCullingMaskSelectsLayers) {
    Camera* camera = MakeCamera();
    EXPECT_TRUE(camera->DrawsLayer(0));
    EXPECT_TRUE(camera->DrawsLayer(31));
    // Bits 3 and 5 are set, so layer 4 between them is not drawn. Layers outside 0..31 have no bit
    // in the mask and must be answered with false instead of being shifted by.
    camera->cullingMask = (1 << 3) | (1 << 5);
    EXPECT_TRUE(camera->DrawsLayer(3));
    EXPECT_FALSE(camera->DrawsLayer(4));
    EXPECT_FALSE(camera->DrawsLayer(32));
    EXPECT_FALSE(camera->DrawsLayer(-1));
}

TEST(CameraStackTest, HoldsEachOverlayOnceAndNeverItself) {
    Camera* base = MakeCamera("base");
    Camera* overlay = MakeCamera("overlay");
    overlay->renderType = CameraRenderType::Overlay;
    EXPECT_FALSE(base->StackContains(overlay));
    EXPECT_TRUE(base->AddToStack(overlay));
    // A duplicate, the camera itself and null are all refused with false and leave the stack at
    // one entry.
    EXPECT_FALSE(base->AddToStack(overlay));
    EXPECT_FALSE(base->AddToStack(base));
    EXPECT_FALSE(base->AddToStack(nullptr));
    EXPECT_EQ(base->cameraStack().size(), 1u);
    EXPECT_TRUE(base->StackContains(overlay));
    EXPECT_TRUE(base->RemoveFromStack(overlay));
    EXPECT_FALSE(base->RemoveFromStack(overlay));
    EXPECT_TRUE(base->cameraStack().empty());
}

TEST(CameraStackTest, ADestroyedOverlayReadsAsNone) {
    Camera* base = MakeCamera("base");
    Camera* overlay = MakeCamera("overlay");
    base->AddToStack(overlay);
    Object::DestroyImmediate(overlay->sceneObject());
    // The entry is not removed with its camera: it stays in the stack and reads null, so code that
    // walks the stack must check for that. Asking for null must still say no, although an entry
    // now compares equal to it.
    ASSERT_EQ(base->cameraStack().size(), 1u);
    EXPECT_EQ(base->cameraStack().front().get(), nullptr);
    EXPECT_FALSE(base->StackContains(nullptr));
}

} // namespace
} // namespace engine
