// The shader-global feeders write their globals every frame, the angular
// velocity check turns a real body and logs where it ended, and the editor
// helper leaves a playing scene.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"
#include "game/level_flow/dressing/angular_velocity_test.h"
#include "game/level_flow/dressing/camera_forward_test.h"
#include "game/level_flow/dressing/editor_helpers.h"
#include "game/level_flow/dressing/global_position_test.h"

namespace game::test {
namespace {

using engine::Shader;
using engine::Vector3;
using engine::Vector4;

// Steps of 0.02 s, so 60 frames are 1.2 s. The timing of the angular velocity test depends on this
// length.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Application::Step(0.02f);
}

TEST(CameraForwardTest, WritesTheMainCamerasForwardEveryFrame) {
    engine::Application::SetPlaying(true);
    engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
    // The feeder is given no camera reference; the tag is what marks this one as the main camera.
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->AddComponent<engine::Camera>();
    // A quarter turn about x points the forward axis (0, 0, 1) straight down, which gives (0, -1,
    // 0) with w left at 0.
    cameraObject->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    engine::SceneObject::Create("Feeder")->AddComponent<CameraForwardTest>();
    Frames(3);
    EXPECT_EQ(Shader::GetGlobalVector("_CameraForward"), (Vector4{0, -1, 0, 0}));
    // The count is compared with this baseline because earlier frames have already written the
    // global. Two more frames must add two writes although the rotation changed just once.
    const int writes = Shader::GlobalWriteCount("_CameraForward");
    cameraObject->transform()->SetRotation(engine::Quaternion::Identity());
    Frames(2);
    EXPECT_EQ(Shader::GlobalWriteCount("_CameraForward"), writes + 2);
    EXPECT_EQ(Shader::GetGlobalVector("_CameraForward"), (Vector4{0, 0, 1, 0}));
}

TEST(GlobalPositionTest, PublishesItsChildrenBelowTheSlotCountEveryFrame) {
    engine::Application::SetPlaying(true);
    engine::SceneObject* feederObject = engine::SceneObject::Create("Decals");
    auto* feeder = feederObject->AddComponent<GlobalPositionTest>();
    feeder->_cubeSize = 0.75f;
    auto child = [&](Vector3 at) {
        engine::SceneObject* box = engine::SceneObject::Create("Box");
        // The position is set after parenting and in world space, so the numbers passed in are the
        // ones expected in the published array.
        box->transform()->SetParent(feederObject->transform(), false);
        box->transform()->SetPosition(at);
        return box;
    };
    child({1, 2, 3});
    child({-4, 0, 2});
    Frames(1);
    EXPECT_EQ(Shader::GetGlobalInt("_PositionsCount"), 2);
    const auto positions = Shader::GetGlobalVectorArray("_Positions");
    // The array has the full slot count of three even with two children. Only the first
    // _PositionsCount entries carry children.
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_EQ(positions[0], (Vector4{1, 2, 3, 0}));
    EXPECT_EQ(positions[1], (Vector4{-4, 0, 2, 0}));
    const auto matrices = Shader::GetGlobalMatrixArray("_CubeMatrixes");
    ASSERT_EQ(matrices.size(), 3u);
    // The matrix maps from world space into the box, so the box's own position ends up at the
    // origin.
    EXPECT_EQ(matrices[0].MultiplyPoint(Vector3{1, 2, 3}), Vector3::Zero()) << "world to the box's local space";
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_CubeSize"), 0.75f);
    // No texture is assigned yet, and in that case the global is not written at all.
    EXPECT_FALSE(Shader::HasGlobal("_DecalTexture"));

    // As many children as slots: one slot is kept free.
    child({7, 7, 7});
    child({8, 8, 8});
    // The sides differ so that the size check further down can tell 256 from 128.
    auto* texture = engine::Object::New<engine::Texture2D>(256, 128);
    feeder->_decalTexture = texture;
    const int writes = Shader::GlobalWriteCount("_Positions");
    Frames(2);
    // There are four children now, but the count is the smaller of the children and the slots less
    // one: min(4, 3 - 1) = 2. The two direct calls below give min(1, 2) = 1 and min(5, 2) = 2.
    EXPECT_EQ(Shader::GetGlobalInt("_PositionsCount"), 2);
    EXPECT_EQ(Shader::GlobalWriteCount("_Positions"), writes + 2) << "written each frame";
    EXPECT_EQ(Shader::GetGlobalTexture("_DecalTexture"), texture);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_TexSize"), 256.0f);
    EXPECT_EQ(GlobalPositionTest::PublishedCount(1, 3), 1);
    EXPECT_EQ(GlobalPositionTest::PublishedCount(5, 3), 2);
}

TEST(AngularVelocityTest, TurnsTheBodyForTwoSecondsThenLogsItsRotationAndHoldsIt) {
    engine::Application::SetPlaying(true);
    // The physics step equals the frame step used by Frames, so each frame advances the body by
    // one physics step.
    engine::Time::SetFixedDeltaTime(0.02f);
    engine::SceneObject* object = engine::SceneObject::Create("Spinner");
    object->AddComponent<engine::BoxCollider>();
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    // The body starts kinematic so the test can see both changes: Test switches it off to let the
    // body turn, and the end of the run switches it on again.
    body->isKinematic = true;
    auto* check = object->AddComponent<AngularVelocityTest>();
    check->velocity = {0, 90, 0};
    Frames(1);
    engine::LogCapture log;
    check->Test();
    EXPECT_FALSE(body->isKinematic);
    // The limit ends up one above the 90 asked for about y, so it leaves room for the requested
    // velocity.
    EXPECT_FLOAT_EQ(body->maxAngularVelocity, 91.0f);
    // After 60 frames 1.2 s have passed, which is inside the two seconds. The next 60 bring it to
    // 2.4 s, which is past the end.
    Frames(60);
    EXPECT_TRUE(check->isTesting());
    EXPECT_GT(std::abs(body->angularVelocity().y), 0.0f);
    Frames(60);
    EXPECT_FALSE(check->isTesting());
    EXPECT_TRUE(log.ContainsSubstring("New rot : "));
    EXPECT_TRUE(body->isKinematic);
    // A loose bound: it shows that the body turned and kept its rotation after the run, without
    // fixing the exact angle.
    EXPECT_GT(engine::Quaternion::Angle(engine::Quaternion::Identity(), body->rotation()), 1.0f) << "it turned";
}

TEST(TemplateModificationDetector, RemovesItselfFromAPlayingScene) {
    engine::Application::SetPlaying(true);
    engine::SceneObject* object = engine::SceneObject::Create("Template");
    // The Ref reads as null once its component is destroyed, whereas a raw pointer would dangle
    // and could not be tested after the frame.
    const engine::Ref<TemplateModificationDetector> detector(object->AddComponent<TemplateModificationDetector>());
    Frames(1);
    EXPECT_EQ(detector.get(), nullptr);
}

} // namespace
} // namespace game::test
