/*
 * Checks the step that turns a scene into plain draw data, with no window opened. BuildFrame()
 * takes a camera and a picture size and fills a Frame with solids, light, background, tint,
 * overlay views and UI items; ProjectToPixels() then applies a view's projection to a point.
 * Several tests build into the same Frame again after changing the scene, so each build has to
 * replace what the last one left. The cameras and objects live in the active scene, and some tests
 * destroy theirs at the end.
 */
#include "engine/window/frame.h"

#include <gtest/gtest.h>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace engine {
namespace {

Camera* MakeCamera(Vector3 at, Quaternion rotation, bool orthographic) {
    SceneObject* object = SceneObject::Create("camera");
    object->SetTag(Camera::kMainCameraTag);
    object->transform()->SetPosition(at);
    object->transform()->SetRotation(rotation);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = orthographic;
    return camera;
}

// The frame's projection must agree with the camera's own maths, which the
// game's pointer picking uses: what the player sees is what they touch.
TEST(FrameTest, ProjectionAgreesWithTheCameraForBothProjections) {
    for (bool orthographic : {false, true}) {
        // The camera is off the origin and turned on two axes, so a swapped axis or sign would
        // show.
        Camera* camera = MakeCamera({1, 2, -8}, Quaternion::Euler(12, -20, 0), orthographic);
        // The aspect must match the size given to BuildFrame, or the two projections would differ
        // in x.
        camera->SetAspect(1280.0f / 720.0f);
        Frame frame;
        ASSERT_TRUE(BuildFrame(*camera, 1280, 720, frame));
        for (Vector3 world : {Vector3{0, 0, 0}, Vector3{2, -1, 3}, Vector3{-3, 4, 10}}) {
            // The viewport runs from 0 to 1, so 0.5 across 1280 is pixel 640. The z is the
            // distance from the camera and is compared unscaled.
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            const Vector3 pixels = ProjectToPixels(frame, world);
            EXPECT_NEAR(pixels.x, viewport.x * 1280.0f, 0.05f) << orthographic;
            EXPECT_NEAR(pixels.y, viewport.y * 720.0f, 0.05f) << orthographic;
            EXPECT_NEAR(pixels.z, viewport.z, 1e-3f) << orthographic;
        }
        // Removes the camera before the next pass makes another with the same main-camera tag.
        Object::DestroyImmediate(camera->sceneObject());
    }
}

TEST(FrameTest, HoldsTheSolidsLightAndBackgroundOfTheScene) {
    Camera* camera = MakeCamera({0, 0, -10}, Quaternion::Identity(), false);
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    auto* material = DataAsset::Create<Material>();
    material->color = {1, 0, 0, 1};
    auto* cube = SceneObject::Create("cube")->AddComponent<MeshRenderer>();
    cube->SetMaterial(material);
    SceneObject::Create("unknown")->AddComponent<MeshRenderer>()->mesh = "teapot";
    auto* hidden = SceneObject::Create("hidden")->AddComponent<MeshRenderer>();
    hidden->sceneObject()->SetActive(false);
    auto* sun = SceneObject::Create("sun")->AddComponent<Light>();
    sun->intensity = 0.5f;
    // A quarter turn about x points the light, which shines along +z by default, straight down;
    // hence the y of -1. Its intensity of 0.5 halves the white light colour.
    sun->transform()->SetRotation(Quaternion::Euler(90, 0, 0));

    Frame frame;
    ASSERT_TRUE(BuildFrame(*camera, 640, 480, frame));
    ASSERT_EQ(frame.solids.size(), 1u); // the unknown mesh and the inactive object draw nothing
    EXPECT_EQ(frame.solids[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(frame.background, camera->backgroundColor);
    EXPECT_NEAR(frame.lightDirection.y, -1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(frame.lightColor.r, 0.5f);
    // A picture with no width is refused, which callers must check before using the frame.
    EXPECT_FALSE(BuildFrame(*camera, 0, 480, frame));
}

// Gives each cube a material of its own, so colouring one leaves the others alone. The layer
// decides which cameras draw it.
MeshRenderer* MakeCube(const char* name, int layer, Color color) {
    auto* material = DataAsset::Create<Material>();
    material->color = color;
    SceneObject* object = SceneObject::Create(name);
    object->SetLayer(layer);
    auto* cube = object->AddComponent<MeshRenderer>();
    cube->SetMaterial(material);
    return cube;
}

// The darkening set-up: the base camera leaves layer 5 to an overlay camera
// and darkens its own picture; the overlay's cube is drawn after the tint.
// A material whose shader shows a fill: the window draws the filled share
// from the low end of the local x axis in its colour, the rest dimmed.
TEST(FrameTest, AFilledSurfaceIsDrawnAsItsFilledShareAndADimmedRest) {
    Camera* camera = MakeCamera({0, 0, -10}, Quaternion::Identity(), false);
    auto* material = DataAsset::Create<Material>();
    material->color = {0, 1, 0, 1};
    // Names the shader property that holds the filled share; the renderer's property block below
    // supplies its value, 0.25.
    material->fillProperty = "_Lerp";
    auto* bar = SceneObject::Create("bar")->AddComponent<MeshRenderer>();
    bar->SetMaterial(material);
    // Four units wide about the origin, the bar spans x -2 .. 2, so a quarter of it is one unit.
    bar->transform()->SetLocalScale({4, 1, 1});
    MaterialPropertyBlock block;
    block.SetFloat(Shader::PropertyToID("_Lerp"), 0.25f);
    bar->SetPropertyBlock(block);
    Frame frame;
    ASSERT_TRUE(BuildFrame(*camera, 64, 64, frame));
    ASSERT_EQ(frame.solids.size(), 2u);
    // Column-major: x scale at 0, x translation at 12. The filled quarter
    // spans world x -2 .. -1, the dimmed rest -1 .. 2.
    EXPECT_NEAR(frame.solids[0].model[0], 1.0f, 1e-5f);
    EXPECT_NEAR(frame.solids[0].model[12], -1.5f, 1e-5f);
    EXPECT_EQ(frame.solids[0].color.g, 1.0f);
    // The rest is 3 wide and centred between -1 and 2, at 0.5.
    EXPECT_NEAR(frame.solids[1].model[0], 3.0f, 1e-5f);
    EXPECT_NEAR(frame.solids[1].model[12], 0.5f, 1e-5f);
    EXPECT_NEAR(frame.solids[1].color.g, 0.25f, 1e-6f);
    block.SetFloat(Shader::PropertyToID("_Lerp"), 1.0f);
    bar->SetPropertyBlock(block);
    ASSERT_TRUE(BuildFrame(*camera, 64, 64, frame));
    // One solid, not three: the second build starts from an empty list.
    EXPECT_EQ(frame.solids.size(), 1u); // full: no rest
    Object::DestroyImmediate(camera->sceneObject());
    Object::DestroyImmediate(bar->sceneObject());
}

TEST(FrameTest, CullingMasksSplitTheSceneBetweenTheBaseCameraAndItsOverlays) {
    Camera* base = MakeCamera({0, 0, -10}, Quaternion::Identity(), false);
    // Placed at z -20, twice as far back as the base camera, so that the depths checked below tell
    // the two views apart.
    Camera* overlay = SceneObject::Create("overlay")->AddComponent<Camera>();
    overlay->renderType = CameraRenderType::Overlay;
    overlay->cullingMask = 1 << 5;
    overlay->transform()->SetPosition({0, 0, -20});
    base->cullingMask = ~(1 << 5);
    base->renderPostProcessing = true;
    auto* volume = SceneObject::Create("volume")->AddComponent<PostProcessVolume>();
    volume->colorAdjustments = {true, -1.0f, Color::White()};
    volume->SetWeight(0.5f);
    MakeCube("world", 0, Color::Red());
    MakeCube("bright", 5, Color::Green());

    Frame frame;
    ASSERT_TRUE(BuildFrame(*base, 640, 480, frame));
    ASSERT_EQ(frame.solids.size(), 1u);
    EXPECT_EQ(frame.solids[0].color, Color::Red());
    // An exposure of -1 halves the light, and a weight of 0.5 goes halfway from 1 to that 0.5,
    // giving 0.75.
    EXPECT_NEAR(frame.postTint.r, 0.75f, 1e-5f);
    EXPECT_TRUE(frame.overlays.empty()) << "an overlay outside the stack draws nothing";

    base->AddToStack(overlay);
    ASSERT_TRUE(BuildFrame(*base, 640, 480, frame));
    ASSERT_EQ(frame.overlays.size(), 1u);
    ASSERT_EQ(frame.overlays[0].solids.size(), 1u);
    EXPECT_EQ(frame.overlays[0].solids[0].color, Color::Green());
    // Each view projects through its own camera.
    EXPECT_NEAR(ProjectToPixels(frame, {0, 0, 0}).z, 10.0f, 1e-4f);
    EXPECT_NEAR(ProjectToPixels(frame, frame.overlays[0], {0, 0, 0}).z, 20.0f, 1e-4f);

    // The camera is still in the stack, but a disabled one must be passed over.
    overlay->SetEnabled(false);
    ASSERT_TRUE(BuildFrame(*base, 640, 480, frame));
    EXPECT_TRUE(frame.overlays.empty());
    // White leaves colours as they are when multiplied in, so the volume, though still in the
    // scene, no longer has an effect.
    base->renderPostProcessing = false;
    ASSERT_TRUE(BuildFrame(*base, 640, 480, frame));
    EXPECT_EQ(frame.postTint, Color::White());
}

// The front canvas is made first but has the higher order, so its label must come second: sorting
// goes by sortingOrder, not by creation. The canvases have no graphic of their own and add
// nothing, which leaves two items.
TEST(FrameTest, CanvasesDrawInSortingOrderWithFilledShares) {
    Camera* camera = MakeCamera({0, 0, -10}, Quaternion::Identity(), false);
    auto makeCanvas = [](int order) {
        SceneObject* root = SceneObject::CreateUI("canvas");
        root->AddComponent<Canvas>()->sortingOrder = order;
        return root;
    };
    SceneObject* front = makeCanvas(5);
    SceneObject* back = makeCanvas(1);
    SceneObject* bar = SceneObject::CreateUI("bar");
    bar->transform()->SetParent(back->transform());
    auto* image = bar->AddComponent<Image>();
    // The fill method and amount count for the Filled type; here they cut the width to 0.25 * 100
    // = 25.
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.25f);
    SceneObject* label = SceneObject::CreateUI("label");
    label->transform()->SetParent(front->transform());
    label->AddComponent<TextLabel>()->text = "75";

    Frame frame;
    ASSERT_TRUE(BuildFrame(*camera, 1080, 1920, frame));
    ASSERT_EQ(frame.ui.size(), 2u);
    EXPECT_FALSE(frame.ui[0].isText);
    EXPECT_FLOAT_EQ(frame.ui[0].width, 25.0f); // a quarter of the 100-unit default width
    EXPECT_TRUE(frame.ui[1].isText);
    EXPECT_EQ(frame.ui[1].text, "75");
}

} // namespace
} // namespace engine
