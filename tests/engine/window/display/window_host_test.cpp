/*
 * Runs the window host against a real SDL window that stays hidden. The drawing tests build a
 * scene, call Render() and then look at the pixels, read back directly or through a PNG file. The
 * input test goes the other way: SDL events are pushed, PumpEvents() takes them in, and the next
 * Application::Step() makes them visible to Input. The last test compares a simulation that is
 * drawn with one that is not. The fixture opens a host for each test and skips it where no window
 * can be opened.
 */
#include "engine/window/window_host.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/screenshots.h"
#include "engine/window/png_file.h"

namespace engine {
namespace {

struct Pixel {
    int r, g, b;
};

// The buffer holds its top row first, while y counts from the bottom. For (5, 5) in 320 x 240 the
// row is 234 and the index (234 * 320 + 5) * 4 = 299540. Nothing checks the bounds, so the point
// must lie inside the picture.
Pixel At(const std::vector<std::uint8_t>& rgba, int width, int x, int yFromBottom, int height) {
    const size_t i = (static_cast<size_t>(height - 1 - yFromBottom) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

class WindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = WindowHost::Open({.width = 320, .height = 240, .visible = false});
        // A skip in SetUp keeps the test body from running, so the tests use host_ without
        // checking it.
        if (!host_) GTEST_SKIP() << "no display";
    }
    void TearDown() override { host_.reset(); }

    // Stands 10 units back from the origin, where the solids are placed by default, so they show
    // in the middle of the picture and the blue background in its corners.
    Camera* AddCamera() {
        SceneObject* object = SceneObject::Create("camera");
        object->SetTag(Camera::kMainCameraTag);
        object->transform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 1, 1};
        return camera;
    }

    std::unique_ptr<WindowHost> host_;
};

TEST_F(WindowHostTest, DrawsASolidInItsColourOverTheBackground) {
    AddCamera();
    auto* material = DataAsset::Create<Material>();
    material->color = {1, 0, 0, 1};
    auto* cube = SceneObject::Create("cube")->AddComponent<MeshRenderer>();
    cube->SetMaterial(material);
    // Lit straight on, so the face toward the camera shows its own colour.
    SceneObject* sun = SceneObject::Create("sun");
    sun->AddComponent<Light>();
    // With no ambient light, the red at the centre has to come from the sun.
    RenderSettings::ambientLight = {0, 0, 0, 1};

    host_->Render();
    std::vector<std::uint8_t> rgba;
    host_->ReadPixels(rgba);
    ASSERT_EQ(rgba.size(), 320u * 240u * 4u);
    const Pixel centre = At(rgba, 320, 160, 120, 240);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 10);
    const Pixel corner = At(rgba, 320, 5, 5, 240);
    EXPECT_EQ(corner.r, 0);
    EXPECT_GT(corner.b, 250);
}

// CaptureScreenshot only files the request; the picture is written during Render(). Removing the
// file first keeps one left by an earlier run from passing the test.
TEST_F(WindowHostTest, WritesTheScreenshotsAskedForAsPngFiles) {
    AddCamera();
    const std::string path = (std::filesystem::temp_directory_path() / "window_host_test.png").string();
    std::remove(path.c_str());
    Screenshots::CaptureScreenshot(path);
    host_->Render();
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(ReadPng(path, width, height, rgba));
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    EXPECT_GT(At(rgba, width, 10, 10, height).b, 250);
    std::remove(path.c_str());
}

// The darkened picture: the volume's weight scales the base camera's frame
// down, while an overlay camera's layer keeps its full colour.
TEST_F(WindowHostTest, AVolumeDarkensTheBaseCameraButNotItsOverlay) {
    Camera* base = AddCamera();
    base->backgroundColor = {0.8f, 0.8f, 0.8f, 1};
    // The two masks are complements: the base camera sees all layers but 5, the overlay sees layer
    // 5 alone. The cube on that layer is therefore drawn once, by the overlay.
    base->cullingMask = ~(1 << 5);
    base->renderPostProcessing = true;
    SceneObject* overlayObject = SceneObject::Create("overlay");
    overlayObject->transform()->SetPosition({0, 0, -10});
    auto* overlay = overlayObject->AddComponent<Camera>();
    overlay->renderType = CameraRenderType::Overlay;
    overlay->cullingMask = 1 << 5;
    base->AddToStack(overlay);
    auto* material = DataAsset::Create<Material>();
    material->color = {1, 0, 0, 1};
    SceneObject* cube = SceneObject::Create("cube");
    cube->SetLayer(5);
    cube->AddComponent<MeshRenderer>()->SetMaterial(material);
    SceneObject::Create("sun")->AddComponent<Light>();
    RenderSettings::ambientLight = {0, 0, 0, 1};
    auto* volume = SceneObject::Create("volume")->AddComponent<PostProcessVolume>();
    volume->colorAdjustments = {true, 0.0f, {0.25f, 0.25f, 0.25f, 1}};

    std::vector<std::uint8_t> rgba;
    // Holds rgba by reference, so each call reads the latest picture. Red is enough, as the
    // background is grey.
    auto corner = [&] { return At(rgba, 320, 5, 5, 240).r; };
    for (float weight : {0.0f, 1.0f}) {
        volume->SetWeight(weight);
        host_->Render();
        host_->ReadPixels(rgba);
        const Pixel centre = At(rgba, 320, 160, 120, 240);
        EXPECT_GT(centre.r, 240) << weight;
        EXPECT_LT(centre.g, 10) << weight;
        // The background 0.8 is 204 of 255. At full weight the filter of 0.25 brings it down to
        // 51, while the cube's red passes the same check at both weights.
        if (weight == 0.0f) {
            EXPECT_NEAR(corner(), 204, 2);
        } else {
            EXPECT_NEAR(corner(), 51, 2);
        }
    }
}

// What the window's event queue carries is what the game reads as input:
// SDL's y runs down, the engine's up.
TEST_F(WindowHostTest, MouseDragsBecomeEnginePointerInput) {
    // SDL_Event is a union, so the type decides which member is filled. SDL_PushEvent copies the
    // event, which lets the local one go.
    auto send = [](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    // In a window 240 high, SDL's y of 200 becomes 240 - 200 = 40; further down, 60 becomes 180.
    send(SDL_MOUSEBUTTONDOWN, 40, 200);
    ASSERT_TRUE(host_->PumpEvents());
    Application::Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().x, 40.0f);
    EXPECT_EQ(Input::mousePosition().y, 40.0f);

    send(SDL_MOUSEMOTION, 250, 60);
    ASSERT_TRUE(host_->PumpEvents());
    Application::Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 250.0f);
    EXPECT_EQ(Input::mousePosition().y, 180.0f);

    send(SDL_MOUSEBUTTONUP, 250, 60);
    ASSERT_TRUE(host_->PumpEvents());
    Application::Step(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // A quit request makes PumpEvents() return false, the caller's sign to leave its loop.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(host_->PumpEvents());
}

// The window only reads the simulation: a ball bouncing on a floor ends in
// the same place whether or not every frame is drawn.
TEST_F(WindowHostTest, DrawingEveryFrameChangesNothingTheSimulationComputes) {
    AddCamera();
    // Plays 90 frames, or 1.5 s, from the same start. The position is copied before the objects
    // go, and they are destroyed at once so that the second run does not meet the first one's
    // floor and ball.
    auto run = [this](bool draw) {
        SceneObject* floor = SceneObject::Create("floor");
        // The floor is 1 thick, so its top lies at y = 0 and the ball comes to rest with its
        // centre near 0.5.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
        floor->AddComponent<MeshRenderer>();
        SceneObject* ball = SceneObject::Create("ball");
        ball->transform()->SetPosition({0.3f, 3, 0});
        ball->AddComponent<SphereCollider>()->radius = 0.5f;
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<MeshRenderer>()->mesh = "sphere";
        for (int frame = 0; frame < 90; ++frame) {
            Application::Step(1.0f / 60.0f);
            if (draw) host_->Render();
        }
        const Vector3 at = ball->transform()->position();
        Object::DestroyImmediate(floor);
        Object::DestroyImmediate(ball);
        return at;
    };
    const Vector3 headless = run(false);
    const Vector3 drawn = run(true);
    EXPECT_EQ(headless, drawn);
    // Two balls that never moved would be equal too; starting from y = 3, this shows that the
    // simulation ran.
    EXPECT_LT(headless.y, 1.0f); // it fell
}

} // namespace
} // namespace engine
