/*
 * Builds cameras with simple angles and compares their frustum planes, box visibility and
 * world-to-viewport conversion with geometry that can be worked out by hand. Planes come from
 * CalculateFrustumPlanes and are then passed to TestPlanesAABB, so an error in their direction
 * shows up in the box cases as well. The near and far distances are left at their defaults, which
 * the expected values take as 0.3 and 1000.
 */
#include "engine/render/geometry_utility.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// At 90 degrees and aspect 1 the side planes lie at 45 degrees, which gives their normals
// components of equal size.
Camera* MakeCamera() {
    Camera* camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->fieldOfView = 90.0f;
    camera->SetAspect(1.0f);
    return camera;
}

TEST(FrustumPlanesTest, PerspectivePlanesFaceInwardInTheEnginesOrder) {
    Camera* camera = MakeCamera();
    const std::array<Plane, 6> planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    const float s = std::sqrt(0.5f);
    // The order is left, right, bottom, top, near, far. The left plane's normal points right and
    // forward, (0.707, 0, 0.707), because the normals face into the view.
    const Vector3 expected[6] = {{s, 0.0f, s}, {-s, 0.0f, s}, {0.0f, s, s}, {0.0f, -s, s}, {0, 0, 1}, {0, 0, -1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(planes[i].normal.x, expected[i].x, 1e-5f) << "plane " << i;
        EXPECT_NEAR(planes[i].normal.y, expected[i].y, 1e-5f) << "plane " << i;
        EXPECT_NEAR(planes[i].normal.z, expected[i].z, 1e-5f) << "plane " << i;
        // A point 10 ahead is inside the view, so it has to be on the positive side of all six
        // planes.
        EXPECT_GT(planes[i].GetDistanceToPoint({0.0f, 0.0f, 10.0f}), 0.0f) << "plane " << i;
    }
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0.0f, 0.0f, 0.3f}), 0.0f, 1e-5f);
    // Looser than the near check because neighbouring floats just below 1000 are about 6e-5 apart,
    // more than 1e-5.
    EXPECT_NEAR(planes[5].GetDistanceToPoint({0.0f, 0.0f, 1000.0f}), 0.0f, 1e-3f);
}

// A unit box at center, with the expected answer for the camera kind chosen by orthographic.
struct BoxCase {
    const char* what;
    bool orthographic;
    Vector3 center;
    bool visible;
};

class BoxVisibilityTest : public ::testing::TestWithParam<BoxCase> {};

// Perspective: fov 90, aspect 1, so the half width at depth z is z.
// Orthographic: size 5, aspect 2, so the half width is 10 and the half height 5.
TEST_P(BoxVisibilityTest, TestPlanesAABB) {
    const BoxCase& c = GetParam();
    Camera* camera = MakeCamera();
    if (c.orthographic) {
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        camera->SetAspect(2.0f);
    }
    // The second argument is the full size, so the box reaches 0.5 from its centre on each axis.
    const Bounds box(c.center, Vector3::One());
    EXPECT_EQ(GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*camera), box), c.visible)
        << c.what;
}

// At depth 10 the box centred on x 12 starts at 11.5, beyond the half width of 10.5 at its far
// face, while the one at 10.4 starts at 9.9 and crosses the edge. Centred on z -0.3 a box ends at
// 0.2, short of the near plane at 0.3. Centred on 1000.5 it starts exactly at 1000, and touching
// counts as visible.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxVisibilityTest,
    ::testing::Values(BoxCase{"ahead", false, {0.0f, 0.0f, 10.0f}, true},
                      BoxCase{"behind", false, {0.0f, 0.0f, -10.0f}, false},
                      BoxCase{"right of the view", false, {12.0f, 0.0f, 10.0f}, false},
                      BoxCase{"across the right edge", false, {10.4f, 0.0f, 10.0f}, true},
                      BoxCase{"above the view", false, {0.0f, 12.0f, 10.0f}, false},
                      BoxCase{"between the eye and the near plane", false, {0.0f, 0.0f, -0.3f}, false},
                      BoxCase{"beyond the far plane", false, {0.0f, 0.0f, 1001.0f}, false},
                      BoxCase{"touching the far plane", false, {0.0f, 0.0f, 1000.5f}, true},
                      BoxCase{"ortho: inside the right edge", true, {9.6f, 0.0f, 5.0f}, true},
                      BoxCase{"ortho: right of the view", true, {11.0f, 0.0f, 5.0f}, false},
                      BoxCase{"ortho: above the view", true, {0.0f, 6.0f, 5.0f}, false}));

TEST(FrustumPlanesTest, PlanesTurnAndMoveWithTheCamera) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition({0.0f, 20.0f, 0.0f});
    camera->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f)); // looking down
    const std::array<Plane, 6> planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    // The box at the origin lies 20 straight ahead of a camera that looks down from y 20.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({0.0f, 0.0f, 0.0f}, Vector3::One())));
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0.0f, 0.0f, 30.0f}, Vector3::One())))
        << "ahead of an unturned camera, but 30 aside at depth 20 for the turned one";
    // Above the camera means behind it once it looks down.
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0.0f, 40.0f, 0.0f}, Vector3::One())));
}

// Goes from viewport to ray to world point and back, so the two conversions check each other
// without precomputed coordinates. The corner (1, 0) covers the border of the view.
TEST(WorldToViewportTest, InvertsTheViewportRays) {
    for (bool orthographic : {false, true}) {
        Camera* camera = MakeCamera();
        camera->orthographic = orthographic;
        camera->fieldOfView = 60.0f;
        camera->SetAspect(1.5f);
        camera->transform()->SetPosition({1.0f, 2.0f, 3.0f});
        camera->transform()->SetRotation(Quaternion::Euler(10.0f, 30.0f, 0.0f));
        for (Vector3 viewport : {Vector3{0.5f, 0.5f, 0.0f}, Vector3{0.2f, 0.7f, 0.0f}, Vector3{1.0f, 0.0f, 0.0f}}) {
            const Ray ray = camera->ViewportPointToRay(viewport);
            const Vector3 world = ray.origin() + ray.direction() * 4.0f;
            const Vector3 back = camera->WorldToViewportPoint(world);
            EXPECT_NEAR(back.x, viewport.x, 1e-4f) << (orthographic ? "ortho" : "perspective");
            EXPECT_NEAR(back.y, viewport.y, 1e-4f) << (orthographic ? "ortho" : "perspective");
            // Undoing the camera's position and rotation leaves camera space, where z is the
            // depth. The returned z is measured from the eye along forward, not along the ray: the
            // centre ray's point, 4 beyond the near plane, has depth 4.3.
            const Vector3 local = Quaternion::Inverse(camera->transform()->rotation()) *
                                  (world - camera->transform()->position());
            EXPECT_NEAR(back.z, local.z, 1e-4f) << "the depth along forward";
        }
    }
}

} // namespace
} // namespace engine
