// A scene file with bodies, colliders, a joint and the project's layer
// matrix behaves as the same scene built in code.

#include <gtest/gtest.h>

#include <string>

#include "engine/content/resources.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/layer_mask.h"
#include "engine/core/scene/scene.h"
#include "engine/physics/joint.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/physics_types.h"
#include "physics_scene.h"
#include "test_setup.h"

namespace {
// Loads scenes and settings from content files and checks what reaches the bodies, colliders,
// joint and layer matrix. The first test runs a scene built in code, resets the engine, loads the
// same scene from a file, runs it for as many steps and compares the positions. The others read
// missing, negative or non-finite data and check both the resulting fields and the logged errors.
// The physics types are registered here, since a scene file can create only components whose types
// are known.
const ::test::Setup setup([] { engine::RegisterPhysicsTypes(); });
}

namespace engine::test {
namespace {

constexpr const char* kContent = "tests/engine/physics/data";

// Holds copies of the positions and no pointers, so the values of the first run outlive the reset
// that removes its objects.
struct Poses {
    Vector3 ball, ghost, lamp;
};

// Both runs go through here and so take the same 100 steps. The ghost is still falling at the end,
// so even one step of difference would show in the comparison.
Poses RunScene(SceneObject* ball, SceneObject* ghost, SceneObject* lamp) {
    RunSteps(100);
    return {ball->transform()->position(), ghost->transform()->position(), lamp->transform()->position()};
}

// Must match the Fall scene value for value. A change to a mass, a drag, a position or a joint
// here needs the same change in the file.
Poses BuildInCode() {
    // The floor is on layer 0 and the ghost on layer 10, so the ghost drops through.
    Physics::IgnoreLayerCollision(0, 10);
    MakeFloor();
    Rigidbody* ball = MakeBall({0, 3, 0}, 0.5f, 9);
    ball->mass = 2.0f;
    ball->drag = 0.1f;
    ball->constraints = RigidbodyConstraints::FreezeRotation;
    Rigidbody* ghost = MakeBall({4, 1, 0}, 0.5f, 10);
    SceneObject* anchor = SceneObject::Create("Anchor");
    anchor->transform()->SetPosition({-4, 4, 0});
    Rigidbody* anchorBody = anchor->AddComponent<Rigidbody>();
    // A kinematic body is not moved by gravity or by the joint, so the lamp has a fixed point to
    // hang from.
    anchorBody->isKinematic = true;
    Rigidbody* lamp = MakeDynamicBox({-4, 3, 0}, {0.5f, 0.5f, 0.5f});
    auto* hinge = lamp->sceneObject()->AddComponent<HingeJoint>();
    hinge->SetConnectedBody(anchorBody);
    // Given in the lamp's own space: (-4, 3, 0) + (0, 1, 0) = (-4, 4, 0), which is where the
    // anchor body stands. The lamp therefore keeps a distance of 1 m from it.
    hinge->anchor = {0, 1, 0};
    hinge->axis = {0, 0, 1};
    return RunScene(ball->sceneObject(), ghost->sceneObject(), lamp->sceneObject());
}

// Looks at root objects alone and returns the first with that name, or null if there is none;
// children are not searched.
SceneObject* Named(Scene& scene, std::string_view name) {
    for (SceneObject* root : scene.GetRootGameObjects())
        if (root->name() == name) return root;
    return nullptr;
}

TEST(PhysicsContentTest, ASceneFileFallsAsItsCodeBuiltTwin) {
    Poses code = BuildInCode();
    // Clears the first scene and the layer setting made in code. If that setting stayed, the check
    // of layers 10 and 0 below would pass without the file having any effect.
    ResetEngineState();

    // The names are in place before any content is read.
    LayerMask::SetLayerName(7, "Ropes");
    LayerMask::SetLayerName(6, "Pins");
    Resources::Initialize(kContent);
    LogCapture log;
    Scene* scene = SceneManager::LoadScene("Fall");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << (log.Texts().empty() ? "" : log.Texts().front());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 0));
    // No call in this test sets this pair or switches off trigger hits, so both must come from the
    // project's settings. Layer 7 against itself still collides, which shows that one pair was
    // changed and not a whole row.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 6));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(7, 7));
    EXPECT_FALSE(Physics::queriesHitTriggers());
    Poses file = RunScene(Named(*scene, "Ball"), Named(*scene, "Ghost"), Named(*scene, "Lamp"));

    EXPECT_NEAR(file.ball.y, 0.5f, 0.02f);
    EXPECT_LT(file.ghost.y, -1.0f) << "layer 10 passes through the floor";
    EXPECT_NEAR((file.lamp - Vector3{-4, 4, 0}).Magnitude(), 1.0f, 0.05f) << "the lamp hangs from its anchor";
    // The tolerance of a tenth of a millimetre asks for the same motion, not just for a similar
    // resting place.
    for (auto [a, b] : {std::pair{code.ball, file.ball}, {code.ghost, file.ghost}, {code.lamp, file.lamp}})
        EXPECT_NEAR((a - b).Magnitude(), 0.0f, 1e-4f);
}

TEST(PhysicsContentTest, ABadSettingsFileIsReportedAndChangesNothing) {
    Resources::Initialize(kContent);
    LogCapture log;
    Physics::LoadSettings("missing.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // The Fall scene's test finds this pair ignored. Here it still collides, so neither Initialize
    // nor the failed load has touched the matrix.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 10));
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

// Physical fields that mean nothing below zero (a mass, a drag, a radius, a
// friction) are clamped where content is read, each error naming the file and field.
TEST(PhysicsContentTest, NegativePhysicalFieldsAreClampedWithAnErrorEach) {
    Resources::Initialize(kContent);
    LogCapture log;
    Scene* scene = SceneManager::LoadScene("Negative");
    ASSERT_NE(scene, nullptr);
    SceneObject* ball = Named(*scene, "Ball");
    ASSERT_NE(ball, nullptr);
    auto* body = ball->GetComponent<Rigidbody>();
    // A mass has to be above zero, because forces are divided by it, so it becomes 0.001. Drag and
    // radius may be zero and are clamped to exactly that.
    EXPECT_FLOAT_EQ(body->mass, 0.001f);
    EXPECT_EQ(body->drag, 0.0f);
    EXPECT_EQ(ball->GetComponent<SphereCollider>()->radius, 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("Content error in scenes/Negative.scene.json at objects[0].components[0].mass: "
                                      "-2 is not above 0; using 0.001"));
    // The path in the message counts from zero: component 0 is the body and component 1 the
    // sphere.
    EXPECT_TRUE(log.ContainsSubstring("objects[0].components[0].drag: -1 is negative; using 0"));
    EXPECT_TRUE(log.ContainsSubstring("objects[0].components[1].radius: -0.5 is negative; using 0"));
    // A material is an asset of its own, outside any scene, yet it gets the same clamp, and the
    // error names its own file.
    auto* material = Resources::Load<PhysicMaterial>("materials/Negative");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->dynamicFriction, 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("Content error in materials/Negative.asset.json at dynamicFriction: -3 is negative"));
}

// NaN and infinity mean nothing in a physical field: the field keeps the
// value it had (its default), with an error naming the file and field; a
// vector is kept whole.
TEST(PhysicsContentTest, NonFinitePhysicalFieldsKeepTheirValueWithAnErrorEach) {
    Resources::Initialize(kContent);
    LogCapture log;
    Scene* scene = SceneManager::LoadScene("NonFinite");
    ASSERT_NE(scene, nullptr);
    SceneObject* ball = Named(*scene, "Ball");
    ASSERT_NE(ball, nullptr);
    auto* body = ball->GetComponent<Rigidbody>();
    // The values expected here are the fields' defaults, and the drag of 0.5 is the one number
    // taken from the file. One bad field does not stop its neighbours from being read.
    EXPECT_EQ(body->mass, 1.0f);
    EXPECT_EQ(body->angularDrag, 0.05f);
    EXPECT_EQ(body->drag, 0.5f) << "a finite value beside them is read";
    auto* sphere = ball->GetComponent<SphereCollider>();
    // One infinite coordinate is enough to reject the whole vector, so the centre is never a mix
    // of old and new numbers.
    EXPECT_EQ(sphere->center, Vector3(0, 0, 0));
    EXPECT_EQ(sphere->radius, 0.5f);
    EXPECT_TRUE(log.ContainsSubstring("Content error in scenes/NonFinite.scene.json at objects[0].components[0].mass: "
                                      "inf is not a finite number; keeping 1"));
    EXPECT_TRUE(log.ContainsSubstring("objects[0].components[0].angularDrag: nan is not a finite number"));
    EXPECT_TRUE(log.ContainsSubstring("objects[0].components[1].center: -inf is not a finite number; keeping 0, 0, 0"));
    EXPECT_TRUE(log.ContainsSubstring("objects[0].components[1].radius: nan is not a finite number; keeping 0.5"));
    int sceneErrors = 0;
    for (const std::string& text : log.Texts(LogLevel::Error))
        sceneErrors += text.find("NonFinite.scene.json") != std::string::npos;
    // One error each for mass, angularDrag, center and radius. The finite drag adds none, and
    // errors that do not name this scene file are not counted.
    EXPECT_EQ(sceneErrors, 4);
}

} // namespace
} // namespace engine::test
