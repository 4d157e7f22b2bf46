// The live virtual camera, its targets and the brain that follows it.

#include "engine/cameras/virtual_camera.h"

#include <gtest/gtest.h>

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/camera_noise.h"
#include "engine/cameras/camera_target_group.h"
#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Adding the component to an active object enables it, so the order in which cameras are made is
// also the order that settles ties.
VirtualCamera* NewCamera(const char* name, int priority) {
    auto* camera = SceneObject::Create(name)->AddComponent<VirtualCamera>();
    camera->priority = priority;
    return camera;
}

TEST(VirtualCameraTest, TheLiveCameraIsTheHighestPriorityAndTiesGoToTheLastEnabled) {
    // Holds only if no virtual camera is left over from an earlier test.
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
    VirtualCamera* opening = NewCamera("opening", 10);
    VirtualCamera* drawing = NewCamera("drawing", 10);
    EXPECT_EQ(VirtualCamera::Live(), drawing);
    opening->priority = 20;
    EXPECT_TRUE(opening->isLive());
    // A disabled camera drops out of the choice, even with the highest priority of 20.
    opening->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Live(), drawing);
    opening->SetEnabled(true);
    // Back to a tie at 10. Enabling it again made it the latest, although it was created first.
    opening->priority = 10;
    EXPECT_EQ(VirtualCamera::Live(), opening) << "enabled again last";
    // The two remaining ways to leave the choice: an inactive object and a destroyed one.
    opening->sceneObject()->SetActive(false);
    Object::DestroyImmediate(drawing->sceneObject());
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
}

TEST(VirtualCameraTest, TheBrainPutsTheRealCameraWhereTheLiveOneFollowsAndLooks) {
    SceneObject* hero = SceneObject::Create("hero");
    hero->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    VirtualCamera* follow = NewCamera("follow", 10);
    follow->follow = hero->transform();
    follow->followOffset = {0.0f, 3.0f, -4.0f};
    follow->lookAt = hero->transform();
    follow->lens.fieldOfView = 40.0f;
    EXPECT_EQ(follow->noise(), nullptr) << "no shake stage";
    SceneObject* main = SceneObject::Create("main");
    auto* camera = main->AddComponent<Camera>();
    auto* brain = main->AddComponent<CameraBrain>();
    // The brain moves the real camera during a step, so nothing can be checked before one has run.
    Application::Step(0.1f);
    EXPECT_EQ(brain->activeVirtualCamera(), follow);
    // The hero's (0, 0, 5) plus the offset (0, 3, -4).
    EXPECT_EQ(main->transform()->position(), Vector3(0.0f, 3.0f, 1.0f));
    // The difference is (0, -3, 4), of length 5, so the expected direction is (0, -0.6, 0.8).
    const Vector3 toHero = (Vector3(0.0f, 0.0f, 5.0f) - Vector3(0.0f, 3.0f, 1.0f)).Normalized();
    EXPECT_NEAR(Vector3::Distance(main->transform()->forward(), toHero), 0.0f, 1e-5f);
    EXPECT_EQ(camera->fieldOfView, 40.0f);
    // The noise stage is added after the camera has already run, and noise() must still find it.
    follow->sceneObject()->AddComponent<CameraNoise>()->amplitudeGain = 0.5f;
    EXPECT_EQ(follow->noise()->amplitudeGain, 0.5f);
}

TEST(CameraTargetGroupTest, MembersAreAddedOnceAndTheCentreIsTheirWeightedMean) {
    SceneObject* rig = SceneObject::Create("group");
    // Away from the origin, so that an empty group falling back to its own position cannot be
    // mistaken for a zero result.
    rig->transform()->SetPosition({9.0f, 9.0f, 9.0f});
    auto* group = rig->AddComponent<CameraTargetGroup>();
    EXPECT_TRUE(group->IsEmpty());
    EXPECT_EQ(group->Center(), Vector3(9.0f, 9.0f, 9.0f));
    Transform* a = SceneObject::Create("a")->transform();
    Transform* b = SceneObject::Create("b")->transform();
    b->SetPosition({4.0f, 0.0f, 0.0f});
    group->AddMember(a);
    // Adding a member again changes nothing: its weight stays 1 and does not become 5.
    group->AddMember(a, 5.0f);
    group->AddMember(b, 3.0f, 1.0f);
    group->AddMember(nullptr);
    ASSERT_EQ(group->targets.size(), 2u);
    EXPECT_EQ(group->targets[0].weight, 1.0f);
    EXPECT_EQ(group->targets[0].radius, 0.25f);
    EXPECT_EQ(group->FindMember(b), 1);
    // a sits at x = 0 with weight 1 and b at x = 4 with weight 3, so the mean is 12 / 4 = 3.
    EXPECT_EQ(group->Center(), Vector3(3.0f, 0.0f, 0.0f));
    Object::DestroyImmediate(b->sceneObject());
    EXPECT_EQ(group->Center(), Vector3::Zero()) << "a destroyed member no longer counts";
    group->RemoveMember(a);
    EXPECT_EQ(group->FindMember(a), -1);
    // A camera that looks at a group looks at its centre.
    VirtualCamera* camera = NewCamera("camera", 10);
    // The rig itself stands at (9, 9, 9) while its centre is a's position, the origin. From z =
    // -10 only the centre lies straight ahead, so aiming at the rig's own transform would fail the
    // check.
    camera->lookAt = rig->transform();
    group->AddMember(a);
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // Called directly, so this needs neither a brain nor a step.
    camera->UpdateState();
    EXPECT_NEAR(Vector3::Distance(camera->transform()->forward(), Vector3::Forward()), 0.0f, 1e-5f);
}

} // namespace
} // namespace engine
