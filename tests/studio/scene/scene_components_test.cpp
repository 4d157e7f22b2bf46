// Ragdoll switching against the real physics world, the rotater, and the
// layout tool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderer.h"
#include "studio/scene/center_pivot.h"
#include "studio/scene/character_rotater.h"
#include "studio/scene/ragdoll_controller.h"
#include "studio/scene/scene_helpers.h"

using engine::SceneObject;
using engine::Vector3;
using velmor::CenterPivot;
using velmor::CharacterRotater;
using velmor::RagdollController;

namespace {

// The frame is as long as the fixed step, so ten calls cover the 0.2 s used in the falling sum
// below.
void Step() { engine::Application::Step(engine::Time::fixedDeltaTime()); }

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A character root with an animator and three bones (the last without a
// collider), high above anything.
struct Ragdoll {
    // Members are initialised in the order they are declared, so root must stay above animator,
    // which is added to it.
    SceneObject* root = SceneObject::Create("Character");
    engine::Animator* animator = root->AddComponent<engine::Animator>();
    std::vector<engine::Rigidbody*> bones;
    std::vector<engine::Collider*> colliders;
    RagdollController* controller = nullptr;

    explicit Ragdoll(bool kinematicOnStart) {
        // The masses add up to 5, the old total that the mass test expects in the log.
        const float masses[] = {1, 2, 2};
        for (int i = 0; i < 3; ++i) {
            SceneObject* bone = SceneObject::Create("Bone" + std::to_string(i));
            bone->transform()->SetParent(root->transform());
            // The position is set after the parent and read back as a world height of 100 in the
            // tests.
            bone->transform()->SetPosition({i * 3.0f, 100, 0});
            // Bones 0 and 1 get a collider and bone 2 does not, so colliders holds two entries
            // against three in bones.
            if (i < 2) colliders.push_back(bone->AddComponent<engine::SphereCollider>());
            auto* body = bone->AddComponent<engine::Rigidbody>();
            body->mass = masses[i];
            bones.push_back(body);
        }
        root->SetActive(false); // wake the controller with its bones set
        controller = root->AddComponent<RagdollController>();
        for (auto* body : bones) controller->rigidbodies.emplace_back(body);
        // The flag has to be in place before the activation below, because the controller reads
        // its settings once it comes alive.
        controller->SetSetKinematicOnStart(kinematicOnStart);
        root->SetActive(true);
    }
};

} // namespace

TEST(RagdollController, StartsAnimatedAndFallsOnlyOnceConvertedToRagdoll) {
    Ragdoll r(true);
    ASSERT_EQ(r.controller->Colliders().size(), 2u); // bones without a collider contribute none
    // The collider list is checked as soon as the object is active, but the animated state only
    // after a first frame has run.
    Step();
    EXPECT_FALSE(r.controller->ConvertedToRagdoll());
    for (auto* body : r.bones) EXPECT_TRUE(body->isKinematic);
    for (auto* collider : r.colliders) EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(r.animator->enabled());
    for (int i = 0; i < 10; ++i) Step();
    // Exact equality is right here: gravity does not act on a kinematic body, so ten steps must
    // leave the height untouched.
    EXPECT_EQ(r.bones[0]->position().y, 100.0f);

    // The vector becomes the velocity of every bone, whatever its mass, as the loop below checks.
    r.controller->ConvertToRagdoll({0, 0, 5});
    EXPECT_TRUE(r.controller->ConvertedToRagdoll());
    EXPECT_FALSE(r.animator->enabled());
    for (auto* collider : r.colliders) EXPECT_TRUE(collider->enabled());
    for (auto* body : r.bones) {
        EXPECT_FALSE(body->isKinematic);
        EXPECT_EQ(body->velocity(), Vector3(0, 0, 5));
    }
    for (int i = 0; i < 10; ++i) Step();
    // With t = 10 * 0.02 = 0.2 s the drop is 9.8 * 0.04 / 2 = 0.196. The bound of 0.1 leaves room
    // for the way the physics step integrates.
    EXPECT_LT(r.bones[0]->position().y, 99.9f); // about g t^2 / 2 = 0.196 after 0.2 s
    // At 5 units per second the bone covers about 1 unit in 0.2 s, so 0.5 is a loose lower bound.
    EXPECT_GT(r.bones[0]->position().z, 0.5f);

    // Back to animated: the bones hold where they are.
    r.controller->ConvertToNormal(Vector3::Zero());
    // The height is read after the conversion, in the middle of the fall, so any movement left
    // over in the next ten steps would show.
    float held = r.bones[1]->position().y;
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(r.bones[1]->position().y, held);
    EXPECT_TRUE(r.animator->enabled());
}

TEST(RagdollController, TheLayerFormMovesEveryBoneAndTotalMassKeepsProportions) {
    Ragdoll r(false);
    Step();
    EXPECT_FALSE(r.bones[0]->isKinematic); // not asked to start animated
    // This form takes a layer before the velocity and must reach bone 2 as well, which has no
    // collider.
    r.controller->ConvertToRagdoll(9, {1, 0, 0});
    for (auto* body : r.bones) {
        EXPECT_EQ(body->sceneObject()->layer(), 9);
        EXPECT_EQ(body->velocity(), Vector3(1, 0, 0));
    }
    // Called with no arguments on bones that are already a ragdoll, it still sets the velocity,
    // replacing (1, 0, 0) with zero.
    r.controller->ConvertToRagdoll();
    EXPECT_EQ(r.bones[2]->velocity(), Vector3::Zero());

    engine::LogCapture log;
    r.controller->SetTotalMass(10.0f);
    // The sum logged is the one before scaling: 1 + 2 + 2 = 5.
    EXPECT_TRUE(log.Contains("Old total mass : 5"));
    // Each mass is multiplied by 10 / 5 = 2, so 1, 2, 2 become 2, 4, 4 and the ratios between
    // bones stay.
    EXPECT_EQ(r.bones[0]->mass, 2.0f);
    EXPECT_EQ(r.bones[1]->mass, 4.0f);
    EXPECT_EQ(r.bones[2]->mass, 4.0f);
}

TEST(RagdollController, MasslessBonesAreNotScaledIntoNotANumber) {
    Ragdoll r(false);
    // With a total of 0 the factor 10 / 0 would be infinite, and 0 times infinity is not a number.
    // One error and unchanged masses are expected instead.
    for (auto* body : r.bones) body->mass = 0.0f;
    engine::LogCapture log;
    r.controller->SetTotalMass(10.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    for (auto* body : r.bones) EXPECT_EQ(body->mass, 0.0f);
}

TEST(CharacterRotater, TurnsTowardPointsDirectionsAndVelocity) {
    SceneObject* walker = SceneObject::Create("Walker");
    walker->transform()->SetPosition({1, 0, 1});
    // LookAtVector takes a point: (2, 0, 1) minus the walker's (1, 0, 1) gives (1, 0, 0). Read as
    // a direction, the same vector would turn the walker partly toward +z.
    CharacterRotater::SetRotation(*walker, CharacterRotater::Type::LookAtVector, {2, 0, 1}, false, 0, false);
    ExpectNear(walker->transform()->forward(), {1, 0, 0});

    // A fraction of 0 keeps the rotation; 1 snaps; one half goes half way.
    CharacterRotater::SetRotation(*walker, CharacterRotater::Type::SetDirection, {0, 0, 1}, true, 0.0f, false);
    ExpectNear(walker->transform()->forward(), {1, 0, 0});
    CharacterRotater::SetRotation(*walker, CharacterRotater::Type::SetDirection, {0, 0, 1}, true, 0.5f, false);
    // Facing +x is a yaw of 90 degrees and +z is 0, so half way is 45. Each call starts from the
    // rotation the one before it left.
    EXPECT_NEAR(walker->transform()->eulerAngles().y, 45.0f, 1e-3f);
    CharacterRotater::SetRotation(*walker, CharacterRotater::Type::SetDirection, {0, 0, 1}, true, 1.0f, false);
    ExpectNear(walker->transform()->forward(), {0, 0, 1});

    auto* body = walker->AddComponent<engine::Rigidbody>();
    body->SetVelocity({-3, 0, 0});
    // The direction comes from the body's velocity, so the vector passed is just zero. The speed
    // of 3 drops out because forward has unit length.
    CharacterRotater::SetRotation(*walker, CharacterRotater::Type::UseRigidbody, Vector3::Zero(), false, 0, false);
    ExpectNear(walker->transform()->forward(), {-1, 0, 0});
}

TEST(CharacterRotater, FreezeYKeepsThePitchAtZeroWhateverTheLook) {
    SceneObject* walker = SceneObject::Create("Walker");
    // The looks point steeply up, steeply down and diagonally back. Unfrozen, (0, 5, 1) alone
    // would pitch by about 79 degrees. A fraction of 1 makes the smooth path turn all the way too.
    for (Vector3 look : {Vector3(0, 5, 1), Vector3(1, -3, 0), Vector3(-2, 1, -2)}) {
        for (bool smooth : {false, true}) {
            CharacterRotater::SetRotation(*walker, CharacterRotater::Type::SetDirection, look, smooth, 1.0f, true);
            EXPECT_NEAR(walker->transform()->eulerAngles().x, 0.0f, 1e-3f);
        }
    }
}

namespace {

struct Layout {
    SceneObject* parent = SceneObject::Create("Props");
    // The pivot is added to parent, so parent must be declared first.
    CenterPivot* pivot = parent->AddComponent<CenterPivot>();
    std::vector<engine::Transform*> children;

    Layout() {
        // The three positions average to (1, 0, 2), since x sums to 3, y to 0 and z to 6. Their x
        // values are out of order on purpose for the sorting check.
        for (Vector3 p : {Vector3(4, 1, 0), Vector3(-2, -3, 0), Vector3(1, 2, 6)}) {
            auto* child = SceneObject::Create("Prop" + std::to_string(children.size()))->transform();
            child->SetParent(parent->transform());
            child->SetPosition(p);
            children.push_back(child);
        }
    }
};

} // namespace

TEST(CenterPivot, CentringMovesOnlyTheParentAndSortingFollowsX) {
    Layout l;
    engine::LogCapture log;
    l.pivot->CenterUsingPivots();
    EXPECT_TRUE(log.Contains("Child Count : 3"));
    ExpectNear(l.parent->transform()->position(), {1, 0, 2});
    ExpectNear(l.children[0]->position(), {4, 1, 0});
    // The child's world position stays, so its local one takes up the parent's move: (-2, -3, 0) -
    // (1, 0, 2) = (-3, -3, -2).
    ExpectNear(l.children[1]->localPosition(), {-3, -3, -2});

    // A renderer's bounds centre counts in place of its pivot.
    l.children[2]->sceneObject()->AddComponent<engine::Renderer>()->SetBounds({{1, 2, 9}, {1, 1, 1}});
    l.pivot->CenterUsingRenderers();
    // Only z changes, because the third child now counts with 9 instead of 6: (0 + 0 + 9) / 3 = 3.
    // The children without a renderer still count by their pivots.
    ExpectNear(l.parent->transform()->position(), {1, 0, 3});
    ExpectNear(l.children[2]->position(), {1, 2, 6});

    l.pivot->SortByX();
    // Ordered by x the children are -2, 1, 4, which are entries 1, 2, 0 of the list. Only the
    // sibling order changes, not the positions.
    EXPECT_EQ(l.parent->transform()->GetChild(0), l.children[1]);
    EXPECT_EQ(l.parent->transform()->GetChild(1), l.children[2]);
    EXPECT_EQ(l.parent->transform()->GetChild(2), l.children[0]);
    ExpectNear(l.children[0]->position(), {4, 1, 0});

    l.pivot->minY = -1.0f;
    l.pivot->LimitY();
    // The local height -3 is raised to the limit of -1, while the child at 1 is already above it
    // and stays.
    EXPECT_EQ(l.children[1]->localPosition().y, -1.0f);
    EXPECT_EQ(l.children[0]->localPosition().y, 1.0f);
}

TEST(CenterPivot, UniformScaleBakesTheParentsScaleAndNoChildrenMovesNothing) {
    Layout l;
    l.parent->transform()->SetLocalScale({2, 2, 2});
    l.pivot->UniformScale();
    EXPECT_EQ(l.parent->transform()->localScale(), Vector3::One());
    // The factor 2 moves from the parent into the child, so the child's overall scale is still 2 *
    // 1.
    EXPECT_EQ(l.children[0]->localScale(), Vector3(2, 2, 2));

    SceneObject* empty = SceneObject::Create("Empty");
    empty->transform()->SetPosition({5, 5, 5});
    auto* pivot = empty->AddComponent<CenterPivot>();
    // An average over no children would divide by zero, so the parent must keep its position.
    pivot->CenterUsingPivots();
    EXPECT_EQ(empty->transform()->position(), Vector3(5, 5, 5));
}

namespace {

TEST(SceneHelpers, UniformScaleGridAndEmoji) {
    SceneObject* object = SceneObject::Create("scaled");
    object->transform()->SetLocalScale({1, 2, 3});
    auto* scaled = object->AddComponent<velmor::UniformScaled>();
    scaled->ScaleUniform();
    // With the settings left as they are, the largest of 1, 2, 3 is used on all three axes.
    EXPECT_EQ(object->transform()->lossyScale(), Vector3(3, 3, 3));
    object->transform()->SetLocalScale({1, 2, 3});
    scaled->Axis = velmor::V3AxisCombination::XY;
    scaled->ScaleType = velmor::MinMaxValueType::Min;
    scaled->ScaleUniform();
    // Only x and y take part: the smaller of 1 and 2 goes to both, and z keeps its 3.
    EXPECT_EQ(object->transform()->lossyScale(), Vector3(1, 1, 3));

    auto* grid = SceneObject::Create("grid")->AddComponent<velmor::GridObjectPlacer>();
    grid->width = 2;
    // Two cells one unit apart are centred on the object, so they lie at -0.5 and 0.5.
    EXPECT_EQ(grid->ConstructLocalPositions(), (std::vector<Vector3>{{-0.5f, 0, 0}, {0.5f, 0, 0}}));

    // A code point above 0xFFFF takes four bytes in UTF-8.
    EXPECT_EQ(velmor::Emoji(0x1F600).ToString(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(velmor::Emoji().ToString(), "");
}

} // namespace
