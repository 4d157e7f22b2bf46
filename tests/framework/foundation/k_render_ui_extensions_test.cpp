/*
 * Builds small scenes of UI objects, cameras, lines and renderers, calls one extension helper on
 * them and checks what it returns and what it leaves on the component. The sizing tests share a
 * fixture with a parent rectangle and a raw image inside it, and change texture, parent size,
 * anchors and angle around SizeToParent. The projection tests use a 90 degree camera with aspect
 * 1, where the half width of the view equals the depth, so the expected points can be worked out
 * in the head.
 */
#include <gtest/gtest.h>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/foundation/extensions/k_image_extensions.h"
#include "framework/foundation/extensions/k_line_renderer_extension.h"
#include "framework/foundation/extensions/k_renderer_extensions.h"
#include "framework/foundation/extensions/k_ui_extension.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using kestrun::KUIExtension;

TEST(KImageExtensionsTest, AlphaLeavesTheOtherChannels) {
    engine::Image* image = SceneObject::CreateUI("icon")->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    kestrun::KImageExtensions::SetAlpha(*image, 0.25f);
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_EQ(kestrun::KImageExtensions::GetAlpha(*image), 0.25f);
}

TEST(KLineRendererExtensionTest, LinesAreTwoWorldPointsFromTheOrigin) {
    SceneObject* object = SceneObject::Create("aim");
    // The object is moved away first, so the check below shows that the helper puts it back at the
    // origin. The line also starts with four points, to show that the count is cut to two.
    object->transform()->SetPosition({5.0f, 5.0f, 5.0f});
    engine::LineRenderer* line = object->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(4);

    kestrun::KLineRendererExtension::SetTwoPointLine(*line, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
    EXPECT_EQ(object->transform()->position(), Vector3::Zero());
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}));

    // The second point is the start plus the direction times the length: (0, 1, 0) + (0, 0, 1) * 3
    // = (0, 1, 3).
    kestrun::KLineRendererExtension::SetDirectionLine(*line, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 3.0f);
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 3.0f}}));
}

TEST(KRendererExtensionsTest, VisibleWhenTheBoundsMeetTheView) {
    engine::Camera* camera = SceneObject::Create("camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 90.0f;
    camera->SetAspect(1.0f);
    engine::Renderer* renderer = SceneObject::Create("rock")->AddComponent<engine::Renderer>();
    renderer->SetBounds(engine::Bounds({0.0f, 0.0f, 10.0f}, Vector3::One()));
    EXPECT_TRUE(kestrun::KRendererExtensions::IsVisibleFrom(*renderer, *camera));
    // Only the camera turns. The box stays at z 10, so the changed answer comes from the camera's
    // current rotation.
    camera->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_FALSE(kestrun::KRendererExtensions::IsVisibleFrom(*renderer, *camera)) << "behind the turned camera";
}

// Sets up a 300 by 300 frame with a photo parented to it. The image has no texture until a test
// calls UseTexture, which one test relies on for the case without a texture.
class SizeToParentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* parentObject = SceneObject::CreateUI("frame");
        // The cast relies on CreateUI giving its object a RectTransform; an object made with
        // Create would not do here.
        parent = static_cast<RectTransform*>(parentObject->transform());
        parent->sizeDelta = {300.0f, 300.0f};
        SceneObject* imageObject = SceneObject::CreateUI("photo");
        imageObject->transform()->SetParent(parent);
        rect = static_cast<RectTransform*>(imageObject->transform());
        image = imageObject->AddComponent<engine::RawImage>();
    }
    void UseTexture(int width, int height) {
        image->SetTexture(engine::Object::New<engine::Texture2D>(width, height));
    }

    RectTransform* parent = nullptr;
    RectTransform* rect = nullptr;
    engine::RawImage* image = nullptr;
};

struct FitCase {
    const char* what;
    int textureWidth;
    int textureHeight;
    Vector2 parentSize;
    float zAngle;
    Vector2 expected;
};

TEST_F(SizeToParentTest, KeepsTheTexturesAspectInsideThePadding) {
    // A padding of 0.1 leaves 0.9 of each parent side, so 300 becomes 270. A 200 by 100 texture
    // has aspect 2 and fits as 270 by 135. In the 600 by 300 parent the free area is 540 by 270,
    // and the height limits the square. At 90 degrees the free 270 by 540 swaps to 540 by 270
    // before fitting, while 180 degrees leaves it as it is.
    const FitCase cases[] = {
        {"wide", 200, 100, {300.0f, 300.0f}, 0.0f, {270.0f, 135.0f}},
        {"tall", 100, 200, {300.0f, 300.0f}, 0.0f, {135.0f, 270.0f}},
        {"height bound", 100, 100, {600.0f, 300.0f}, 0.0f, {270.0f, 270.0f}},
        {"on its side: the area turns", 200, 100, {300.0f, 600.0f}, 90.0f, {540.0f, 270.0f}},
        {"upside down is not on its side", 200, 100, {300.0f, 600.0f}, 180.0f, {270.0f, 135.0f}},
        {"89.6 degrees rounds to 90", 200, 100, {300.0f, 600.0f}, 89.6f, {540.0f, 270.0f}},
    };
    for (const FitCase& c : cases) {
        UseTexture(c.textureWidth, c.textureHeight);
        parent->sizeDelta = c.parentSize;
        // The rows share one rectangle, so the angle is set for each of them; otherwise a turned
        // row would leak into the next.
        rect->SetEulerAngles({0.0f, 0.0f, c.zAngle});
        const Vector2 size = KUIExtension::SizeToParent(*image, parent, *rect, 0.1f);
        EXPECT_NEAR(size.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(size.y, c.expected.y, 1e-3f) << c.what;
        // The returned size has to be the very value stored on the rectangle, hence an exact
        // comparison after the tolerant ones.
        EXPECT_EQ(rect->sizeDelta, size) << c.what;
    }
}

TEST_F(SizeToParentTest, StretchedAnchorsAreKept) {
    UseTexture(200, 100);
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // With stretched anchors sizeDelta is measured against the parent, so a width of 270 in a 300
    // parent is stored as 270 - 300 = -30. The width and height read from rect() below confirm the
    // real size.
    const Vector2 delta = KUIExtension::SizeToParent(*image, parent, *rect, 0.1f);
    EXPECT_EQ(rect->anchorMax, (Vector2{1.0f, 1.0f}));
    EXPECT_NEAR(delta.x, -30.0f, 1e-3f) << "270 wide inside a 300 stretch";
    EXPECT_NEAR(rect->rect().width, 270.0f, 1e-3f);
    EXPECT_NEAR(rect->rect().height, 135.0f, 1e-3f);
}

TEST_F(SizeToParentTest, NoTextureShrinksToNothingAndNoParentChangesNothing) {
    rect->sizeDelta = {50.0f, 40.0f};
    EXPECT_EQ(KUIExtension::SizeToParent(*image, parent, *rect, 0.1f), Vector2::Zero());
    UseTexture(200, 100);
    // The call without a texture has shrunk the rectangle to zero, so a known size is set again
    // before the call without a parent, which hands that size back.
    rect->sizeDelta = {50.0f, 40.0f};
    EXPECT_EQ(KUIExtension::SizeToParent(*image, nullptr, *rect, 0.1f), (Vector2{50.0f, 40.0f}));
}

TEST(KUIExtensionTest, WorldPointsLandRelativeToTheCanvasPivot) {
    engine::Camera* camera = SceneObject::Create("camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 90.0f;
    camera->SetAspect(1.0f);
    SceneObject* canvasObject = SceneObject::CreateUI("hud");
    engine::Canvas* canvas = canvasObject->AddComponent<engine::Canvas>();
    auto* canvasRect = static_cast<RectTransform*>(canvasObject->transform());
    canvasRect->sizeDelta = {800.0f, 600.0f};
    SceneObject* target = SceneObject::Create("target");

    // At depth 10 the half width is 10: x 5 is three quarters across.
    target->transform()->SetPosition({5.0f, 0.0f, 10.0f});
    // The target sits at 0.75 of the view width, which is 600 on an 800 wide canvas. Measured from
    // a pivot in the middle this is 600 - 400 = 200, and the centred height gives 0.
    Vector3 point = KUIExtension::GetWorldToCanvasPoint(*canvas, *camera, *target->transform());
    EXPECT_NEAR(point.x, 200.0f, 1e-3f);
    EXPECT_NEAR(point.y, 0.0f, 1e-3f);
    EXPECT_EQ(point.z, 0.0f);

    // With the pivot in the corner nothing is subtracted, so the same target reads 0.75 * 800 =
    // 600 and 0.5 * 600 = 300.
    canvasRect->pivot = {0.0f, 0.0f};
    point = KUIExtension::GetWorldToCanvasPoint(*canvas, *camera, *target->transform());
    EXPECT_NEAR(point.x, 600.0f, 1e-3f);
    EXPECT_NEAR(point.y, 300.0f, 1e-3f);
}

TEST(KUIExtensionTest, ACanvasWithoutARectangleIsLogged) {
    engine::Camera* camera = SceneObject::Create("camera")->AddComponent<engine::Camera>();
    // Create, unlike CreateUI, gives the canvas object a plain transform. The helper then logs an
    // error and answers with zero instead of projecting.
    engine::Canvas* canvas = SceneObject::Create("flat")->AddComponent<engine::Canvas>();
    engine::LogCapture log;
    EXPECT_EQ(KUIExtension::GetWorldToCanvasPoint(*canvas, *camera, *camera->transform()), Vector3::Zero());
    EXPECT_TRUE(log.Contains("KUIExtension.GetWorldToCanvasPoint: the canvas has no RectTransform"));
}

} // namespace
