/*
 * Exercises the small scene components one by one: camera walls, rotation clamp, follower,
 * rotator, IK stepping, screenshots, snapshots, skinned mesh rebinding and analytics forwarding.
 * Most tests build objects in code, step the engine by hand with a chosen frame length and compare
 * transforms, logs or recorded calls with values worked out from that length. Components that read
 * their fields while waking go through AddConfigured; the others are wired after they are added.
 * Weak references are used where a test has to see that an object was destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/input/input_source.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshots.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "framework/foundation/scene/analytic_event_handler.h"
#include "framework/foundation/scene/camera_height_bound_handler.h"
#include "framework/foundation/scene/clockwise_rotation_clamp_component.h"
#include "framework/foundation/editor/developer_tools.h"
#include "framework/foundation/scene/ik_behaviour.h"
#include "framework/foundation/scene/rotate.h"
#include "framework/foundation/editor/screen_capture.h"
#include "framework/foundation/scene/set_active_at_awake.h"
#include "framework/foundation/scene/skinned_mesh_binder.h"
#include "framework/foundation/scene/skinned_mesh_utility.h"
#include "framework/foundation/scene/snapshot_taker.h"
#include "framework/foundation/scene/transform_follower.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

// Compares per component, so a failure names the axis that is off. The tolerance absorbs float
// error from rotations and trigonometry.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A component whose fields are set before it wakes.
template <class T, class Setup>
T* AddConfigured(const char* name, Setup setup) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    // A component added to an inactive object does not wake yet. That leaves room for setup to
    // fill the fields, and the SetActive(true) below then wakes it with them in place.
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    setup(*component);
    object->SetActive(true);
    return component;
}

// ---- camera walls ----

class CameraWallsTest : public ::testing::Test {
protected:
    // The camera hangs 10 above the origin and looks straight down. With a 90 degree field of view
    // the half width on the ground is 10 * tan(45) = 10, and aspect 1 makes the footprint a
    // square.
    void SetUp() override {
        camera = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
        camera->fieldOfView = 90.0f;
        camera->SetAspect(1.0f);
        camera->transform()->SetPosition({0.0f, 10.0f, 0.0f});
        camera->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    // The flag is read from the configured handler: false leaves placing the walls to an explicit
    // UpdateBounds call, true hangs them under a body that follows a target.
    CameraHeightBoundHandler* MakeHandler(bool parented) {
        return AddConfigured<CameraHeightBoundHandler>("bounds", [&](CameraHeightBoundHandler& h) {
            h.camera_ = camera;
            h.parentedSelfMovement_ = parented;
        });
    }
    engine::Camera* camera = nullptr;
};

TEST_F(CameraWallsTest, PointAtHeightMeetsThePlane) {
    // The ray drops one unit for each unit it moves in x. Going from height 10 down to 2 is a drop
    // of 8, so it meets the plane at x = 8.
    const engine::Ray ray({0.0f, 10.0f, 0.0f}, {1.0f, -1.0f, 0.0f});
    ExpectNear(CameraHeightBoundHandler::GetPointAtHeight(ray, 2.0f), {8.0f, 2.0f, 0.0f});
}

TEST_F(CameraWallsTest, WallsStandOutsideTheFootprint) {
    CameraHeightBoundHandler* handler = MakeHandler(false);
    // This form is disabled once awake, so no frame update moves the walls and the test has to
    // call UpdateBounds itself.
    EXPECT_FALSE(handler->enabled());
    // Not placed until asked.
    ExpectNear(handler->RightCollider()->transform()->position(), Vector3::Zero());
    handler->UpdateBounds();

    // The footprint is the square from (-10, 0, -10) to (10, 0, 10).
    struct Wall {
        engine::BoxCollider* collider;
        const char* name;
        Vector3 position;
        Vector3 forward;
    };
    // The wall is 1.2 thick, so a centre at 10 + 0.6 puts its inner face on the footprint edge at
    // 10. Forward runs along the wall, which makes the third size component its length.
    const Wall walls[] = {
        {handler->RightCollider(), "RightCollider", {10.6f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
        {handler->LeftCollider(), "LeftCollider", {-10.6f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
        {handler->TopCollider(), "TopCollider", {0.0f, 0.0f, 10.6f}, {1.0f, 0.0f, 0.0f}},
        {handler->BottomCollider(), "BottomCollider", {0.0f, 0.0f, -10.6f}, {1.0f, 0.0f, 0.0f}},
    };
    for (const Wall& wall : walls) {
        // The collider is dereferenced on the following lines, so a missing one has to end the
        // test here.
        ASSERT_NE(wall.collider, nullptr) << wall.name;
        EXPECT_EQ(wall.collider->sceneObject()->name(), wall.name);
        ExpectNear(wall.collider->transform()->position(), wall.position);
        // The length 24 is 1.2 times the footprint width of 20. It also exceeds 20 plus two wall
        // thicknesses, 22.4, so neighbouring walls overlap at the corners.
        ExpectNear(wall.collider->size, {1.2f, 6.0f, 24.0f});
        ExpectNear(wall.collider->transform()->forward(), wall.forward);
    }
}

TEST_F(CameraWallsTest, FactorAndExtraSizeWidenTheGap) {
    CameraHeightBoundHandler* handler = AddConfigured<CameraHeightBoundHandler>("bounds", [&](auto& h) {
        h.camera_ = camera;
        // The factor sets the wall's thickness and stretches its length, while the extra size just
        // pushes the wall outward: the offset is 2 / 2 + 0.5 = 1.5.
        h.colliderFactor_ = 2.0f;
        h.extraSize_ = 0.5f;
        h.height_ = 5.0f;
    });
    handler->UpdateBounds();
    // At height 5 the footprint is half as wide: edges at +-5; offset 1.5.
    ExpectNear(handler->RightCollider()->transform()->position(), {6.5f, 5.0f, 0.0f});
    // The footprint is 10 wide at this height, so a factor of 2 gives a length of 20. The inner
    // face stands at 6.5 - 1 = 5.5, which leaves the extra size as the gap.
    ExpectNear(handler->RightCollider()->size, {2.0f, 10.0f, 20.0f});
}

TEST_F(CameraWallsTest, TheParentedFormFollowsItsTarget) {
    engine::Transform* target = engine::SceneObject::Create("target")->transform();
    target->SetPosition({3.0f, 0.0f, 4.0f});
    CameraHeightBoundHandler* handler = MakeHandler(true);
    // The target is set after the handler woke, so the body and the walls already exist and start
    // out around the origin.
    handler->SetFollowTarget(target);
    engine::Rigidbody* body = handler->ParentRigidbody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->sceneObject()->name(), "CameraBoundParent");
    EXPECT_EQ(body->mass, 9999.0f);
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->angularDrag, 9999.0f);
    // The walls are children of the moving parent, so moving that one transform carries them along
    // with their offsets unchanged.
    EXPECT_EQ(handler->RightCollider()->transform()->parent(), handler->ColliderParent());
    // Unlike the plain form, the walls are in place without an UpdateBounds call from the test.
    ExpectNear(handler->RightCollider()->transform()->position(), {10.6f, 0.0f, 0.0f});

    // Tilting the camera would change its footprint. The wall keeps its offset of 10.6 all the
    // same, which shows that following the target does not measure the footprint again.
    camera->transform()->SetRotation(engine::Quaternion::Euler(60.0f, 0.0f, 0.0f));
    // The frames are as long as a fixed step, so the physics side gets to run and bring the body
    // to the target.
    for (int i = 0; i < 3; ++i) engine::Application::Step(engine::Time::fixedDeltaTime());
    ExpectNear(handler->ColliderParent()->position(), {3.0f, 0.0f, 4.0f});
    // The target's (3, 0, 4) is added to the starting offset: 3 + 10.6 = 13.6 in x and 0 + 4 in z.
    ExpectNear(handler->RightCollider()->transform()->position(), {13.6f, 0.0f, 4.0f});

    // The weak reference turns null once the parent is destroyed. The handler has to take this
    // parent with it, and the extra frame gives a deferred destroy time to happen.
    engine::Ref<engine::Transform> parent = handler->ColliderParent();
    engine::Object::DestroyImmediate(handler->sceneObject());
    engine::Application::Step(0.016f);
    EXPECT_FALSE(parent);
}

// ---- rotation clamp, follower, rotator, set-active, IK ----

TEST(RotationClampTest, ClampsOnlyTheFlaggedAxes) {
    auto* clamp = engine::SceneObject::Create("clamp")->AddComponent<ClockwiseRotationClampComponent>();
    clamp->yawRotate_ = engine::SceneObject::Create("head")->transform();
    clamp->fromYaw_ = engine::SceneObject::Create("from")->transform();
    clamp->toYaw_ = engine::SceneObject::Create("to")->transform();
    // The allowed arc runs clockwise from yaw 0, the rotation a new object starts with, to yaw 90.
    clamp->toYaw_->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    clamp->ClampPitch = false;
    clamp->ClampRoll = false;
    float yaw = 120.0f;
    float pitch = 33.0f;
    float roll = -7.0f;
    // The angles are passed by reference and changed in place. 120 lies 30 past the end of the arc
    // and 120 past its start, so it lands just inside the end, near 89.99, while the unflagged
    // angles keep their exact values.
    clamp->Clamp(yaw, pitch, roll);
    EXPECT_NEAR(yaw, 89.99f, 0.02f);
    EXPECT_EQ(pitch, 33.0f);
    EXPECT_EQ(roll, -7.0f);
}

TEST(RotationClampTest, AMissingTransformLeavesTheAngleWithAnError) {
    auto* clamp = engine::SceneObject::Create("clamp")->AddComponent<ClockwiseRotationClampComponent>();
    // Pitch and roll are switched off so that yaw, still flagged and without its transforms,
    // accounts for the single error counted below.
    clamp->ClampPitch = false;
    clamp->ClampRoll = false;
    LogCapture log;
    float yaw = 50.0f, pitch = 0.0f, roll = 0.0f;
    clamp->Clamp(yaw, pitch, roll);
    EXPECT_EQ(yaw, 50.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(SceneHelperBehaviours, FollowerEasesTowardItsTarget) {
    auto* follower = engine::SceneObject::Create("follower")->AddComponent<TransformFollower>();
    follower->Target = engine::SceneObject::Create("target")->transform();
    follower->Target->SetPosition({10.0f, 0.0f, 0.0f});
    follower->Speed = 5.0f;
    engine::Application::Step(0.1f);
    // Speed times frame time, 5 * 0.1 = 0.5, is the share of the remaining distance covered, so
    // the follower ends halfway to 10.
    ExpectNear(follower->transform()->position(), {5.0f, 0.0f, 0.0f});
}

TEST(SceneHelperBehaviours, RotateSpinsAboutItsUp) {
    engine::Transform* spun = engine::SceneObject::Create("spun")->transform();
    AddConfigured<Rotate>("rotator", [&](Rotate& r) {
        // The component turns the transform it is given, not the object it sits on.
        r.rotatedTransform_ = spun;
        r.rotateSpeed_ = 90.0f;
    });
    // Each frame turns 90 * 0.25 = 22.5 degrees, 45 in total. Two short frames are used because a
    // single frame of 0.5 s would be clamped by the engine.
    engine::Application::Step(0.25f);
    engine::Application::Step(0.25f);
    EXPECT_NEAR(spun->localEulerAngles().y, 45.0f, 1e-3f);
}

TEST(SceneHelperBehaviours, SetActiveAtAwakeForcesTheState) {
    // The field has to be set before waking, as that is when it is applied. AddConfigured switches
    // the object on, and the component's own waking switches it off again.
    auto* forcer = AddConfigured<SetActiveAtAwake>("hidden", [](SetActiveAtAwake& s) { s.isActive_ = false; });
    EXPECT_FALSE(forcer->sceneObject()->activeSelf());
}

// Counts the calls to the hook that the base class runs for an IK step, whether the frame or a
// direct UpdateBehaviour call triggers it.
struct CountingIK : IKBehaviour {
    int steps = 0;
    void OnUpdate() override { ++steps; }
};

TEST(SceneHelperBehaviours, IKStepsAfterTheFrameOnlyWhenAsked) {
    auto* ik = engine::SceneObject::Create("ik")->AddComponent<CountingIK>();
    EXPECT_EQ(ik->Weight(), 1.0f);
    engine::Application::Step(0.016f);
    // By default the frame does not step the IK; the owner is expected to call UpdateBehaviour.
    EXPECT_EQ(ik->steps, 0);
    ik->SetSelfLateUpdate(true);
    engine::Application::Step(0.016f);
    ik->UpdateBehaviour();
    // One step comes from the frame after SetSelfLateUpdate and one from the direct call, so the
    // flag does not shut out manual stepping.
    EXPECT_EQ(ik->steps, 2);
}

// ---- the screenshot and pause tool ----

TEST(ScreenCaptureTest, NPausesAndRestoresTheEarlierTimeScale) {
    auto* tool = engine::SceneObject::Create("tool")->AddComponent<ScreenCapture>();
    // A scale other than the usual 1 shows that unpausing brings back the earlier value and not
    // simply the default.
    engine::Time::SetTimeScale(0.5f);
    engine::InputSource::PressKey(engine::KeyCode::N);
    engine::Application::Step(0.016f);
    EXPECT_TRUE(tool->IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // A screenshot taken while paused still saves, at the end of the frame.
    engine::InputSource::ReleaseKey(engine::KeyCode::N);
    engine::InputSource::PressKey(engine::KeyCode::Space);
    LogCapture log;
    // Time scale is 0 here, so this frame advances no scaled time. The screenshot must therefore
    // not wait on scaled time.
    engine::Application::Step(0.016f);
    ASSERT_EQ(engine::Screenshots::Requests().size(), 1u);
    // The path that was requested is also the one line logged.
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{engine::Screenshots::Requests()[0].path});

    engine::InputSource::PressKey(engine::KeyCode::N);
    engine::Application::Step(0.016f);
    EXPECT_FALSE(tool->IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST(ScreenCaptureTest, FileNameCarriesSizeFrameAndFolder) {
    // The last folder of the data path is swapped for Screenshots, so Assets does not appear in
    // the result.
    engine::Application::SetDataPath("/builds/rope/Assets");
    while (engine::Time::frameCount() < 300) engine::Application::Step(0.016f);
    // The name holds width, height and the current frame count, which is why the loop above runs
    // up to frame 300 exactly. It relies on the count not being past 300 when the test starts.
    EXPECT_EQ(ScreenCapture::GetFilename(1080, 1920), "/builds/rope/Screenshots/screen_1080x1920_300_TR.png");
}

TEST(ScreenCaptureTest, RemovesItselfWithoutDeveloperTools) {
    DeveloperTools::SetEnabled(false);
    LogCapture log;
    // The tool destroys itself, so it is held through a weak reference; a raw pointer would stay
    // non-null and say nothing.
    engine::Ref<ScreenCapture> tool = engine::SceneObject::Create("tool")->AddComponent<ScreenCapture>();
    engine::Application::Step(0.016f);
    EXPECT_FALSE(tool);
    EXPECT_TRUE(log.Contains(ScreenCapture::kRemovedWarning));
}

// ---- snapshots ----

class SnapshotTest : public ::testing::Test {
protected:
    // The fields are filled after the taker has been added, which is enough because they are
    // needed when a snapshot is taken.
    void SetUp() override {
        camera = engine::SceneObject::Create("snapshot camera")->AddComponent<engine::Camera>();
        taker = engine::SceneObject::Create("taker")->AddComponent<SnapshotTaker>();
        taker->camera_ = camera;
        taker->snapshotPoint_ = engine::SceneObject::Create("point")->transform();
    }
    engine::Camera* camera = nullptr;
    SnapshotTaker* taker = nullptr;
};

TEST_F(SnapshotTest, FramesTheTemplateAndReadsATexture) {
    engine::SceneObject* item = engine::SceneObject::CreateTemplate("item");
    // Bounds takes a centre and a full size, so the height of 4 gives the largest extent of 2. The
    // unrotated camera looks along +z and ends at 5 - 3 = 2.
    item->AddComponent<engine::Renderer>()->SetBounds(engine::Bounds({0.0f, 1.0f, 5.0f}, {2.0f, 4.0f, 2.0f}));
    engine::Sprite* sprite = nullptr;
    engine::Texture2D* texture = nullptr;
    taker->TakeSnapshotSprite(*item, {0.2f, 0.4f, 0.6f, 1.0f}, 64, 32, sprite, texture);

    // Largest extent 2: backed off 1.5 x 2 along the view.
    ExpectNear(camera->transform()->position(), {0.0f, 1.0f, 2.0f});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(texture->format(), engine::TextureFormat::ARGB32);
    EXPECT_FALSE(texture->mipChain());
    // The pixels were read while a render target of the requested width was active, and uploaded
    // once.
    EXPECT_EQ(texture->lastReadTargetWidth(), 64);
    EXPECT_EQ(texture->applyCount(), 1);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect().width, 64.0f);
    // A zero pivot puts the sprite's origin at its lower left corner.
    EXPECT_EQ(sprite->pivot(), engine::Vector2::Zero());

    EXPECT_EQ(camera->renderCount(), 1);
    // The colour was passed with alpha 1, yet the camera rendered with alpha 0: the colour
    // channels are kept and the background is made transparent.
    EXPECT_EQ(camera->lastRenderBackground().a, 0.0f);
    EXPECT_EQ(camera->lastRenderBackground().b, 0.6f);
    // What the snapshot borrowed is given back by the time the call returns: the camera's target,
    // the temporary texture, the active target and the clone under the snapshot point. No frame is
    // stepped in between, so the clone cannot be left to a deferred destroy.
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporaryCount(), 0);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
    EXPECT_EQ(taker->snapshotPoint_->childCount(), 0);
}

TEST_F(SnapshotTest, ATemplateWithoutRendererLeavesTheCamera) {
    camera->transform()->SetPosition({7.0f, 7.0f, 7.0f});
    engine::Sprite* sprite = nullptr;
    engine::Texture2D* texture = nullptr;
    taker->TakeSnapshotSprite(*engine::SceneObject::CreateTemplate("empty"), {}, 8, 8, sprite, texture);
    // Without a renderer there are no bounds to frame, so the camera stays where it was put, but
    // the picture is still taken.
    ExpectNear(camera->transform()->position(), {7.0f, 7.0f, 7.0f});
    EXPECT_NE(texture, nullptr);
}

// ---- skinned meshes ----

class SkinnedMeshTest : public ::testing::Test {
protected:
    // Hips -> Spine -> Head under a new root object.
    static engine::Transform* MakeRig(const char* name) {
        engine::Transform* hips = engine::SceneObject::Create(name)->transform();
        // The root is renamed after creation so that two rigs carry the same bone names while
        // their transforms differ. Rebinding by name depends on that match.
        hips->sceneObject()->SetName("Hips");
        engine::Transform* spine = engine::SceneObject::Create("Spine")->transform();
        spine->SetParent(hips);
        engine::SceneObject::Create("Head")->transform()->SetParent(spine);
        return hips;
    }
};

TEST_F(SkinnedMeshTest, ProcessingRebindsBonesByName) {
    engine::Transform* source = MakeRig("source");
    engine::SceneObject* body = engine::SceneObject::Create("body");
    auto* renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
    // The bones point into the source rig, so a result that kept them would fail the comparison
    // with the target's transforms.
    renderer->SetBones({source, source->Find("Spine")});
    engine::Transform* target = MakeRig("target");
    engine::SceneObject* rig = engine::SceneObject::Create("rig");

    const std::vector<engine::SkinnedMeshRenderer*> results =
        SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(*body, target, *rig);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0], nullptr);
    // The order of the bones is kept and each is swapped for its namesake. The target root itself
    // has to be part of the search, since Hips is the root and not a descendant.
    EXPECT_EQ(results[0]->bones(), (std::vector<engine::Transform*>{target, target->Find("Spine")}));
    EXPECT_EQ(results[0]->rootBone(), target);
    EXPECT_EQ(results[0]->transform()->parent(), rig->transform());
}

TEST_F(SkinnedMeshTest, WithoutARootTheResultIsNone) {
    engine::SceneObject* body = engine::SceneObject::Create("body");
    body->AddComponent<engine::SkinnedMeshRenderer>();
    engine::SceneObject* rig = engine::SceneObject::Create("rig");
    LogCapture log;
    const auto results = SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(*body, nullptr, *rig);
    // The vector keeps one entry per renderer, so a failure shows up as a null element and not as
    // a shorter list. Callers have to check the elements.
    EXPECT_EQ(results, (std::vector<engine::SkinnedMeshRenderer*>{nullptr}));
    EXPECT_TRUE(log.Contains(SkinnedMeshUtility::kRootNotSetError));
    EXPECT_EQ(rig->transform()->childCount(), 1); // the clone stays
}

TEST_F(SkinnedMeshTest, TheBinderTakesNamesFromTheReferenceMesh) {
    engine::Transform* source = MakeRig("source");
    engine::Mesh* mesh = engine::Object::New<engine::Mesh>();
    mesh->SetName("BodyMesh");

    engine::SceneObject* bound = engine::SceneObject::Create("bound");
    // The object bears the name of the mesh, which is how the binder finds the reference for the
    // skin under the bound object.
    engine::SceneObject* referenceObject = engine::SceneObject::Create("BodyMesh");
    referenceObject->transform()->SetParent(bound->transform());
    auto* reference = referenceObject->AddComponent<engine::SkinnedMeshRenderer>();
    // Spine comes before the root here, the reverse of the hierarchy, to show that the result
    // follows the reference's bone order.
    reference->SetBones({source->Find("Spine"), source});
    reference->SetRootBone(source);

    engine::SceneObject* skin = engine::SceneObject::CreateTemplate("skin");
    // The template is inactive and its renderer has no bones, so the active state and the bones
    // checked below must come from the binding.
    skin->SetActive(false);
    skin->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(mesh);

    engine::Transform* hips = MakeRig("target");
    auto* binder = engine::SceneObject::Create("binder")->AddComponent<SkinnedMeshBinder>();
    binder->boundMesh_ = bound;
    binder->skinnedMeshObject_ = skin;
    binder->hipsTransform_ = hips;
    binder->rigSceneObject_ = engine::SceneObject::Create("rig");

    engine::SkinnedMeshRenderer* result = binder->BindFromTemplate();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->sceneObject()->activeSelf());
    EXPECT_EQ(result->bones(), (std::vector<engine::Transform*>{hips->Find("Spine"), hips}));
    EXPECT_EQ(result->rootBone(), hips);

    // Outside play mode the binder refuses with a warning and returns null, although its fields
    // are still set.
    engine::Application::SetPlaying(false);
    LogCapture log;
    EXPECT_EQ(binder->BindFromTemplate(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // The playing flag is static state, so it is put back before the test ends.
    engine::Application::SetPlaying(true);
}

// ---- analytics ----

std::vector<std::string> sent;

// Writes "id text" to the shared list, so one list shows the order across several formats.
// Arguments follow a colon and are joined by commas: shop with a and b becomes "shop:a,b".
struct RecordingFormat : AnalyticEventFormat {
    std::string id;
    bool fails = false;
    void Record(const std::string& text) {
        // Throwing before the append means a failing format leaves no trace in the list.
        if (fails) throw std::runtime_error("format failed");
        sent.push_back(id + " " + text);
    }
    void SendLevelStart() override { Record("level start"); }
    void SendLevelComplete() override { Record("level complete"); }
    void SendLevelFail() override { Record("level fail"); }
    void SendSpecialEvent(const std::string& e) override { Record(e); }
    void SendSpecialEvent(const std::string& e, const std::string& a) override { Record(e + ":" + a); }
    void SendSpecialEvent(const std::string& e, const std::string& a, const std::string& b) override {
        Record(e + ":" + a + "," + b);
    }
    void SendSpecialEvent(const std::string& e, const std::string& a, const std::string& b,
                          const std::string& c) override {
        Record(e + ":" + a + "," + b + "," + c);
    }
    void SendSpecialEvent(const std::string& e, const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) override {
        Record(e + ":" + a + "," + b + "," + c + "," + d);
    }
};

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list lives at namespace scope and outlasts a test, so it has to be emptied before
        // the formats of this one write to it.
        sent.clear();
        handler = AnalyticEventHandler::instance();
        for (const char* id : {"first", "second"}) {
            auto* format = engine::SceneObject::Create(id)->AddComponent<RecordingFormat>();
            format->id = id;
            handler->Formats().emplace_back(format);
            formats.push_back(format);
        }
    }
    AnalyticEventHandler* handler = nullptr;
    std::vector<RecordingFormat*> formats;
};

TEST_F(AnalyticsTest, SpecialEventsReachEveryFormatInListOrder) {
    ASSERT_NE(handler, nullptr);
    handler->SendSpecialEvent("shop", "a", "b", "c");
    handler->SendSpecialEvent("quit");
    handler->SendSpecialEvent("spin", "1", "2", "3", "4");
    // One event goes to both formats before the next event starts, and the argument count picks
    // the matching overload.
    EXPECT_EQ(sent, (std::vector<std::string>{"first shop:a,b,c", "second shop:a,b,c", "first quit", "second quit",
                                              "first spin:1,2,3,4", "second spin:1,2,3,4"}));
}

TEST_F(AnalyticsTest, LevelSendersForwardNothing) {
    handler->SendLevelStart();
    handler->SendLevelCompleted();
    handler->SendLevelFail();
    // Both formats would have recorded a level call, so the empty list shows that none was made.
    EXPECT_TRUE(sent.empty());
}

TEST_F(AnalyticsTest, AFailingFormatStopsTheForwarding) {
    // The failing format is first in the list. Its exception passes through the handler to the
    // caller, and the second format is not reached.
    formats[0]->fails = true;
    EXPECT_THROW(handler->SendSpecialEvent("shop", "a"), std::runtime_error);
    EXPECT_TRUE(sent.empty());
    // The handler remains the registered instance after the exception.
    EXPECT_EQ(AnalyticEventHandler::instance(), handler);
}

} // namespace
} // namespace kestrun
