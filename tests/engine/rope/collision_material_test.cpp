// A collision material asset gives a rope its friction by copy.

#include <gtest/gtest.h>

#include "engine/rope/rope_collision_material.h"
#include "rope_scene.h"

namespace engine::test {
namespace {

// Sets friction on an asset, applies it to a rope and then changes the asset to see that the rope
// does not follow.
TEST(RopeCollisionMaterial, ApplyingTheAssetCopiesItsFrictionToTheRope) {
    auto* material = DataAsset::Create<RopeCollisionMaterialAsset>();
    material->staticFriction = 0.8f;
    material->dynamicFriction = 0.6f;
    RopeSolver* solver = MakeSolver();
    Rope* rope = MakeRope(solver, MakePin({0, 1, 0}), MakePin({1, 1, 0}), 1.0f);
    material->ApplyTo(*rope);
    EXPECT_FLOAT_EQ(rope->collisionMaterial.staticFriction, 0.8f);
    EXPECT_FLOAT_EQ(rope->collisionMaterial.dynamicFriction, 0.6f);
    // Comes after ApplyTo on purpose: a rope that read the asset live would show 0.1 below. A
    // later edit needs another ApplyTo.
    material->staticFriction = 0.1f;
    EXPECT_FLOAT_EQ(rope->collisionMaterial.staticFriction, 0.8f) << "the rope keeps its own copy";
}

} // namespace
} // namespace engine::test
