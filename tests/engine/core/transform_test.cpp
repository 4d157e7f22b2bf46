/*
 * Pins down the conventions of transforms: how scale, rotation and position combine from parent to
 * child, what reparenting preserves, how siblings are ordered and how rotations are applied.
 * Expected vectors are worked out by hand and compared with a small tolerance, because rotations
 * leave rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/diagnostics/errors.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The parent is moved, turned and scaled all at once, so a step left out or done in the wrong
// order changes the result.
struct Rig {
    Transform* parent = SceneObject::Create("parent")->transform();
    Transform* child = SceneObject::Create("child")->transform();
    Rig() {
        parent->SetPosition({10, 0, 0});
        parent->SetRotation(Quaternion::AngleAxis(90, Vector3::Up())); // +Z turns to +X
        parent->SetLocalScale({2, 2, 2});
    }
};

TEST(TransformTest, ParentChainConventions) {
    Rig rig;
    rig.child->SetParent(rig.parent, false);
    rig.child->SetLocalPosition({0, 0, 1});
    // Local (0,0,1) is scaled to (0,0,2), turned to (2,0,0) and moved by 10 to (12,0,0).
    ExpectNear(rig.child->position(), {12, 0, 0});
    ExpectNear(rig.child->forward(), {1, 0, 0});
    ExpectNear(rig.child->lossyScale(), {2, 2, 2});
    ExpectNear(rig.parent->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction is only rotated, while a vector is scaled too and so comes out twice as long.
    // Neither takes the parent's position.
    ExpectNear(rig.parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(rig.parent->TransformVector({0, 0, 1}), {2, 0, 0});
}

TEST(TransformTest, SetParentKeepsWorldPlacementOnRequest) {
    Rig rig;
    rig.child->SetPosition({10, 0, 4});
    rig.child->SetParent(rig.parent, true);
    ExpectNear(rig.child->position(), {10, 0, 4});
    // Relative to the parent the point is (0,0,4). Undoing the turn gives (-4,0,0), and dividing
    // by the scale of 2 gives (-2,0,0).
    ExpectNear(rig.child->localPosition(), {-2, 0, 0});
    ExpectNear(rig.child->lossyScale(), {1, 1, 1});
    rig.child->SetParent(nullptr, true);
    ExpectNear(rig.child->position(), {10, 0, 4});
}

TEST(TransformTest, ChildrenBySiblingOrderAndName) {
    Transform* root = SceneObject::Create("root")->transform();
    Transform* a = SceneObject::Create("a")->transform();
    Transform* b = SceneObject::Create("b")->transform();
    a->SetParent(root);
    b->SetParent(root);
    EXPECT_EQ(root->GetChild(1), b);
    // Moves a from index 0 to the end, so b slides down to 0.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->Find("a"), a);
    EXPECT_EQ(root->Find("missing"), nullptr);
    EXPECT_THROW(root->GetChild(2), engine::IndexOutOfRangeError);
    // The request is ignored without an exception, so root keeps having no parent.
    root->SetParent(a); // a cycle is refused
    EXPECT_EQ(root->parent(), nullptr);
}

TEST(TransformTest, LookAtAndRotate) {
    Transform* t = SceneObject::Create("t")->transform();
    t->LookAt(Vector3{0, 0, -5});
    ExpectNear(t->forward(), {0, 0, -1});
    t->SetRotation(Quaternion::Identity());
    t->Rotate(Vector3{0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    // Forward lies along the rotation axis and therefore stays put, so only up can show that the
    // turn took place.
    t->Rotate(Vector3::Right(), 90, engine::Space::World); // about world X: up tips toward +Z
    ExpectNear(t->forward(), {1, 0, 0});
    ExpectNear(t->up(), {0, 0, 1});
}

} // namespace
