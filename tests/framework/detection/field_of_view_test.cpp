// The field of view's fan on the physics layer's ray casts, and its detector.

#include <gtest/gtest.h>

#include <cmath>

#include "detection_scene.h"
#include "framework/detection/queries/visual_field_of_view.h"
#include "framework/detection/queries/visual_field_of_view_detection.h"

namespace kestrun::test {
namespace {

// The view is taken off automatic start so that a test decides when it begins. Passing false hands
// back a stopped view, for tests that set options first or let a detector start it.
VisualFieldOfView* MakeView(bool begin = true) {
    auto* view = engine::SceneObject::Create("Eye")->AddComponent<VisualFieldOfView>();
    view->SetBeginAtStart(false);
    view->Configure(10.0f, 60.0f, engine::Physics::kAllLayers);
    if (begin) view->BeginIfNot();
    return view;
}

// Yaw runs from +Z towards +X, hence x before z in atan2: (1, 0, 0) gives 90 and (-1, 0, 1) gives
// -45. Height is ignored.
float YawOf(engine::Vector3 p) { return std::atan2(p.x, p.z) * engine::Mathf::Rad2Deg; }

TEST(VisualFieldOfViewTest, DefaultFanCasts25RaysFromMinus30ToPlus30) {
    VisualFieldOfView* view = MakeView();
    EXPECT_EQ(view->Steps(), 24);
    view->DrawFieldOfView();
    const auto& points = view->ViewPoints();
    ASSERT_EQ(points.size(), 25u) << "all rays miss: no edge points";
    for (size_t i = 0; i < points.size(); ++i) {
        // 24 steps split the 60 degrees into gaps of 2.5, so ray 0 points at -30, ray 12 at 0 and
        // ray 24 at +30.
        EXPECT_NEAR(YawOf(points[i]), -30.0f + 2.5f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(points[i].Magnitude(), 10.0f, 1e-4f) << "on the arc";
    }
    ASSERT_NE(view->Mesh(), nullptr);
    EXPECT_EQ(view->Mesh()->name, "View Mesh");
    EXPECT_EQ(view->VertexCount(), 26);
    EXPECT_EQ(view->Mesh()->vertices.size(), 26u);
    EXPECT_EQ(view->Mesh()->triangles.size(), 3u * 24u) << "a fan around the apex";
    // Vertex 0 is the apex, so vertex 1 belongs to view point 0. That point lies at z = 10 *
    // cos(30) = 8.66, and the mesh holds it at 8.76.
    EXPECT_NEAR(view->Mesh()->vertices[1].z, points[0].z + 0.1f, 1e-4f) << "pushed along forward by the cutaway";
}

TEST(VisualFieldOfViewTest, FanFollowsTheObjectYaw) {
    VisualFieldOfView* view = MakeView();
    view->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    view->DrawFieldOfView();
    EXPECT_NEAR(YawOf(view->ViewPoints().front()), 60.0f, 1e-3f);
    EXPECT_NEAR(YawOf(view->ViewPoints().back()), 120.0f, 1e-3f);
}

TEST(VisualFieldOfViewTest, AnObstacleHitByManyRaysIsOneColliderAndItsEdgesAreFound) {
    VisualFieldOfView* view = MakeView(false);
    view->SetKeepHashSetOfObstacles(true);
    view->BeginIfNot();
    auto* wall = MakeBox("Wall", {0, 0, 5}, {2, 2, 0.2f});
    view->DrawFieldOfView();
    ASSERT_NE(view->DetectedObstacleColliders(), nullptr);
    EXPECT_EQ(*view->DetectedObstacleColliders(), (std::vector<engine::Collider*>{wall}));
    // Two edges (miss to hit and hit to miss), each giving both of its points.
    EXPECT_EQ(view->ViewPoints().size(), 25u + 4u);
    // The eye is at the origin, so no point on the wall or the arc can be zero; a zero here would
    // be an edge point that was not filled in.
    for (const auto& p : view->ViewPoints()) EXPECT_FALSE(p.x == 0 && p.y == 0 && p.z == 0);
}

TEST(VisualFieldOfViewTest, BufferedRaysSeeTheNearestHit) {
    VisualFieldOfView* view = MakeView(false);
    view->SetKeepHashSetOfObstacles(true);
    view->SetUseNonAllocatedRaycast(true);
    view->BeginIfNot();
    // Both boxes span the whole fan: the outermost rays are 1.73 off the axis at z = 3 and 3.46 at
    // z = 6. A ray could pass through both, yet the far box must not be recorded.
    auto* near = MakeBox("Near", {0, 0, 3}, {30, 2, 0.2f});
    MakeBox("Far", {0, 0, 6}, {30, 2, 0.2f});
    view->DrawFieldOfView();
    EXPECT_EQ(*view->DetectedObstacleColliders(), (std::vector<engine::Collider*>{near}));
}

TEST(VisualFieldOfViewTest, KeepingTheSetWhileStoppedOnlyRecordsTheFlag) {
    VisualFieldOfView* view = MakeView(false);
    view->SetKeepHashSetOfObstacles(true);
    // Null means that no set is kept, which is not the same as an empty set, so the pointer has to
    // be tested before it is read.
    EXPECT_EQ(view->DetectedObstacleColliders(), nullptr);
    view->BeginIfNot();
    EXPECT_NE(view->DetectedObstacleColliders(), nullptr);
    view->SetKeepHashSetOfObstacles(false);
    EXPECT_EQ(view->DetectedObstacleColliders(), nullptr);
    view->StopIfNot();
    EXPECT_EQ(view->Mesh(), nullptr);
}

TEST(VisualFieldOfViewDetectionTest, SeesWhatTheFanHitsFirst) {
    VisualFieldOfView* view = MakeView(false);
    auto* detector = view->sceneObject()->AddComponent<VisualFieldOfViewDetection>();
    detector->SetVisualFieldOfView(view);
    std::vector<std::string> log;
    detector->onMasterEnter.Subscribe([&](const DetectionArgs& e) { log.push_back("enter " + e.OtherCollider->name()); });
    detector->onMasterExit.Subscribe([&](const DetectionArgs& e) { log.push_back("exit " + e.OtherSceneObject->name()); });
    auto* target = MakeSphere("Target", {0, 0, 6}, 0.5f);
    // Hidden is 8.5 away at a yaw of 20.6 degrees, well within range and angle. Cover's centre
    // lies in the same direction (2.4 / 6.4 = 3 / 8) but nearer, so being blocked is the one
    // reason for Hidden's absence from the log.
    auto* hidden = MakeSphere("Hidden", {3, 0, 8}, 0.3f);
    auto* cover = MakeBox("Cover", {2.4f, 0, 6.4f}, {1.5f, 2, 0.2f});
    detector->BeginIfNot();
    EXPECT_TRUE(view->IsRunning());
    // Three passes must still log one enter per collider, since staying in view is not a new
    // enter. The log is sorted because the order of the two enters does not matter here.
    for (int i = 0; i < 3; ++i) engine::Application::Step(0.02f);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (std::vector<std::string>{"enter Cover", "enter Target"})) << "the hidden sphere is behind cover";

    log.clear();
    target->transform()->SetPosition({0, 0, -5});
    for (int i = 0; i < 2; ++i) engine::Application::Step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"exit Target"}));
    detector->StopIfNot();
    EXPECT_FALSE(view->IsRunning());
    (void)hidden;
    (void)cover;
}

} // namespace
} // namespace kestrun::test
