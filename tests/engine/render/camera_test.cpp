/*
 * Converts points between viewport, screen and world space through cameras with known settings and
 * compares the results with values worked out by hand. Further tests cover the choice of the main
 * camera, temporary and active render textures, and the record of screenshot requests. The
 * expected origins rely on the default near distance of 0.3 and on an unturned camera looking
 * along +z. Screen size, tagged cameras, temporaries and requests are engine-wide state, so the
 * exact counts and the null main camera need a clean start.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion.h"
#include "engine/render/render_texture.h"
#include "engine/render/screenshots.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The default tag keeps a helper camera from being picked by Camera::main().
Camera* MakeCamera(const char* tag = "Untagged") {
    SceneObject* object = SceneObject::Create("camera");
    object->SetTag(tag);
    return object->AddComponent<Camera>();
}

TEST(CameraTest, ViewportCentreLooksForwardFromTheNearPlane) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f, 0.0f});
    ExpectNear(ray.direction(), {0.0f, 0.0f, 1.0f});
    // Rays start on the near plane and not at the eye: z is 3 + 0.3.
    ExpectNear(ray.origin(), {1.0f, 2.0f, 3.3f});
}

TEST(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera();
        camera->orthographic = orthographic;
        camera->transform()->SetPosition({1.0f, 2.0f, 3.0f});
        camera->transform()->SetRotation(Quaternion::Euler(10.0f, 30.0f, 0.0f));
        // The pixel is off centre by different amounts in x and y, so a swapped or flipped axis
        // would show. The third value is a depth, not a pixel.
        const Vector3 screen{Screen::width() * 0.25f, Screen::height() * 0.75f, 7.0f};
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen);
        // The point lies on the ray through the same pixel.
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 along = world - ray.origin();
        // Parallel unit vectors have a zero cross product, so the distance along the ray need not
        // be known.
        ExpectNear(Vector3::Cross(Vector3::Normalize(along), ray.direction()), Vector3::Zero());
    }
}

TEST(CameraTest, CornerRaysSpanTheFieldOfView) {
    Camera* camera = MakeCamera();
    camera->fieldOfView = 90.0f;
    camera->SetAspect(2.0f);
    // tan(45) = 1: the top-right corner is 2 across and 1 up per unit forward.
    ExpectNear(camera->ViewportPointToRay({1.0f, 1.0f, 0.0f}).direction(), Vector3::Normalize({2.0f, 1.0f, 1.0f}));
    ExpectNear(camera->ViewportPointToRay({0.0f, 0.0f, 0.0f}).direction(), Vector3::Normalize({-2.0f, -1.0f, 1.0f}));
    // Looking down turns the rays with the camera.
    camera->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // A turn of 90 degrees about x takes forward, +z, to straight down, -y.
    ExpectNear(camera->ViewportPointToRay({0.5f, 0.5f, 0.0f}).direction(), {0.0f, -1.0f, 0.0f});
}

TEST(CameraTest, OrthographicRaysAreParallel) {
    Camera* camera = MakeCamera();
    camera->orthographic = true;
    camera->orthographicSize = 4.0f;
    camera->SetAspect(0.5f);
    const Ray ray = camera->ViewportPointToRay({1.0f, 0.0f, 0.0f});
    ExpectNear(ray.direction(), {0.0f, 0.0f, 1.0f});
    // The orthographic size is half the height: 4 up and down, and 4 * 0.5 = 2 to each side.
    // Viewport (1, 0) is the bottom-right corner, hence x 2 and y -4.
    ExpectNear(ray.origin(), {2.0f, -4.0f, 0.3f});
}

// Without SetAspect the aspect follows the surface drawn to: 1000 / 500 = 2 for the screen, then
// 100 / 100 = 1 once a target is set. The centre pixel moves from (500, 250) to (50, 50)
// accordingly.
TEST(CameraTest, ScreenPointsUseTheTargetOrTheScreen) {
    Screen::SetResolution(1000, 500);
    Camera* camera = MakeCamera();
    EXPECT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->ScreenPointToRay({500.0f, 250.0f, 0.0f}).direction(), {0.0f, 0.0f, 1.0f});
    RenderTexture* target = Object::New<RenderTexture>(100, 100, 24);
    camera->SetTargetTexture(target);
    EXPECT_EQ(camera->aspect(), 1.0f);
    ExpectNear(camera->ScreenPointToRay({50.0f, 50.0f, 0.0f}).direction(), {0.0f, 0.0f, 1.0f});
}

// The untagged and the disabled camera are created before the expected one, so taking simply the
// first camera, or the first tagged one, would fail.
TEST(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera();
    Camera* off = MakeCamera(Camera::kMainCameraTag);
    off->SetEnabled(false);
    Camera* on = MakeCamera(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), on);
}

TEST(RenderTextureTest, TemporariesAreCountedUntilReleased) {
    RenderTexture* texture = RenderTexture::GetTemporary(64, 32, 24);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(RenderTexture::temporaryCount(), 1);
    Ref<RenderTexture> handle = texture;
    RenderTexture::ReleaseTemporary(texture);
    EXPECT_EQ(RenderTexture::temporaryCount(), 0);
    // A Ref still held elsewhere turns false after the release, so holders can notice that the
    // texture is gone.
    EXPECT_FALSE(handle);
    // A zero dimension gives null instead of an empty texture.
    EXPECT_EQ(RenderTexture::GetTemporary(0, 10), nullptr);
}

TEST(RenderTextureTest, ReadPixelsRecordsTheActiveTarget) {
    RenderTexture* target = Object::New<RenderTexture>(64, 32, 24);
    // Must come before ReadPixels, which takes its source from the active target and not from an
    // argument.
    RenderTexture::SetActive(target);
    Texture2D texture(64, 32, TextureFormat::ARGB32, false);
    texture.ReadPixels({0.0f, 0.0f, 64.0f, 32.0f}, 0, 0);
    texture.Apply();
    EXPECT_EQ(texture.lastReadTargetWidth(), 64);
    EXPECT_EQ(texture.lastReadRect().height, 32.0f);
    EXPECT_EQ(texture.applyCount(), 1);
}

TEST(ScreenshotsTest, RecordPathSizeAndFrame) {
    Screen::SetResolution(1080, 1920);
    Application::Step(0.016f);
    Screenshots::CaptureScreenshot("shots/a.png");
    ASSERT_EQ(Screenshots::Requests().size(), 1u);
    EXPECT_EQ(Screenshots::Requests()[0].path, "shots/a.png");
    EXPECT_EQ(Screenshots::Requests()[0].width, 1080);
    // No step lies between the capture and this check, so the recorded frame still equals the
    // current one.
    EXPECT_EQ(Screenshots::Requests()[0].frame, Time::frameCount());
}

} // namespace
} // namespace engine
