// Ray casts, sphere casts and overlaps with masks and trigger interaction.

#include <gtest/gtest.h>

#include <array>

#include "engine/physics/raycast_command.h"
#include "physics_scene.h"

namespace engine::test {
namespace {

// Three boxes along +x at 2, 5 and 8: layer 0, layer 6, and a trigger on layer 0.
class QueriesTest : public testing::Test {
protected:
    // The unit boxes cover x from 1.5 to 2.5, 4.5 to 5.5 and 7.5 to 8.5, and the distances in the
    // tests come from these faces.
    void SetUp() override {
        near = MakeBox("Near", {2, 0, 0}, Vector3::One());
        pin = MakeBox("Pin", {5, 0, 0}, Vector3::One(), 6);
        zone = MakeBox("Zone", {8, 0, 0}, Vector3::One());
        zone->isTrigger = true;
        Physics::Simulate(0.02f);
    }
    BoxCollider* near = nullptr;
    BoxCollider* pin = nullptr;
    BoxCollider* zone = nullptr;
};

TEST_F(QueriesTest, RaycastGivesTheNearestHitWithItsRecord) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), near);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), near->transform());
    // A collider with no body reports a null rigidbody.
    EXPECT_EQ(hit.rigidbody(), nullptr);

    // The near face is 1.5 away, so a limit of 1 ends the ray before it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 1.0f)) << "beyond max distance";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, hit));
    // A zero direction gives no ray and counts as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Zero(), hit));
}

TEST_F(QueriesTest, MasksAndTriggerInteractionChooseWhatIsHit) {
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        Collider* expected;
    };
    // Bit n of the mask stands for layer n. The third mask clears bits 0 and 6, which between them
    // hold all three boxes, so even a query that accepts triggers finds nothing.
    const Case cases[] = {
        {1 << 6, QueryTriggerInteraction::UseGlobal, true, pin},
        {1 << 0, QueryTriggerInteraction::Collide, true, near},
        {~(1 << 6) & ~1, QueryTriggerInteraction::Collide, true, nullptr},
        {Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, true, near},
    };
    for (const Case& c : cases) {
        // The global setting matters only to UseGlobal. It outlives a single query, so each case
        // sets it before casting.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::kInfinity, c.mask, c.triggers);
        EXPECT_EQ(found ? hit.collider.get() : nullptr, c.expected) << c.mask;
    }
    // From past the pin, only the trigger is left: each interaction decides.
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({6, 0, 0}, {1, 0, 0}, hit, 10.0f, -1, QueryTriggerInteraction::Collide));
    EXPECT_FALSE(Physics::Raycast({6, 0, 0}, {1, 0, 0}, hit, 10.0f, -1, QueryTriggerInteraction::Ignore));
    // With the same ray and mask, only the global switch differs between the next two checks, so
    // it alone turns the trigger from a miss into a hit.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({6, 0, 0}, {1, 0, 0}, hit, 10.0f, -1, QueryTriggerInteraction::UseGlobal));
    Physics::SetQueriesHitTriggers(true);
    EXPECT_TRUE(Physics::Raycast({6, 0, 0}, {1, 0, 0}, hit, 10.0f, -1, QueryTriggerInteraction::UseGlobal));
}

TEST_F(QueriesTest, NonAllocCountsAreCappedAndLeaveTheRestOfTheBuffer) {
    Ray ray({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Physics::RaycastAll(ray, Physics::kInfinity, -1, QueryTriggerInteraction::Collide).size(), 3u);
    std::array<RaycastHit, 2> two;
    // Three colliders lie on the ray but the buffer holds two, so the return value is the number
    // written and not the number found.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, two, Physics::kInfinity, -1, QueryTriggerInteraction::Collide), 2);
    std::array<RaycastHit, 5> five;
    five[4].distance = 42.0f; // stale
    // Ignoring triggers leaves two hits for five slots. The stale value in the last slot shows
    // that callers must read only up to the returned count.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, five, Physics::kInfinity, -1, QueryTriggerInteraction::Ignore), 2);
    EXPECT_EQ(five[4].distance, 42.0f);

    std::array<RaycastHit, 1> one;
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.25f, {1, 0, 0}, one), 1);
    EXPECT_EQ(one[0].collider.get(), near);

    std::array<Collider*, 3> overlaps{nullptr, nullptr, pin};
    // The ball spans x from 1 to 3 and touches only the first box, since the pin starts at 4.5.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({2, 0, 0}, 1.0f, overlaps), 1);
    EXPECT_EQ(overlaps[0], near);
    EXPECT_EQ(overlaps[2], pin) << "entries after the count keep their old values";
}

TEST_F(QueriesTest, SphereCastHitsWhatTheBallSweepsInto) {
    RaycastHit hit;
    // Passing 0.8 above the centre line misses a ray but not a ball of radius 0.5.
    EXPECT_FALSE(Physics::Raycast({0, 0.8f, 0}, {1, 0, 0}, hit));
    ASSERT_TRUE(Physics::SphereCast({0, 0.8f, 0}, 0.5f, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider.get(), near);
    // The distance is how far the ball's centre travels. The box's top edge is 0.3 below the
    // centre line, so contact comes sqrt(0.25 - 0.09) = 0.4 before x = 1.5, at about 1.1. Treating
    // the ball as a box would give 1.0.
    EXPECT_GT(hit.distance, 1.0f);
    EXPECT_LT(hit.distance, 1.5f);
    // No box is on layer 3, so the mask turns the same sweep into a miss.
    EXPECT_FALSE(Physics::SphereCast({0, 0.8f, 0}, 0.5f, {1, 0, 0}, hit, 20.0f, 1 << 3));
    EXPECT_EQ(Physics::SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 20.0f, -1, QueryTriggerInteraction::Ignore).size(), 2u);
}

TEST_F(QueriesTest, OverlapsFindCollidersWithMasksAndOrientation) {
    // The query ball spans x from 2.4 to 4.6 and reaches 0.1 into the box on either side.
    EXPECT_EQ(Physics::OverlapSphere({3.5f, 0, 0}, 1.1f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({3.5f, 0, 0}, 1.1f, 1 << 6).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({8, 0, 0}, 0.2f, -1, QueryTriggerInteraction::Ignore).empty());
    EXPECT_EQ(Physics::OverlapSphere({8, 0, 0}, 0.2f, -1, QueryTriggerInteraction::Collide).size(), 1u);
    // A long thin box from 3.5 reaches both neighbours only when turned along x.
    Vector3 half{1.9f, 0.1f, 0.1f};
    // Along x the box covers 1.6 to 5.4. Turned 90 degrees about y it covers only 3.4 to 3.6,
    // which lies in the gap.
    EXPECT_EQ(Physics::OverlapBox({3.5f, 0, 0}, half).size(), 2u);
    EXPECT_TRUE(Physics::OverlapBox({3.5f, 0, 0}, half, Quaternion::Euler(0, 90, 0)).empty());
}

TEST_F(QueriesTest, BatchedRaycastsGiveOneHitEach) {
    std::array<RaycastCommand, 2> commands{
        RaycastCommand{{0, 0, 0}, {1, 0, 0}, 100.0f, Physics::kDefaultRaycastLayers},
        RaycastCommand{{0, 0, 0}, {-1, 0, 0}, 100.0f, Physics::kDefaultRaycastLayers}};
    // There is one result more than there are commands, so that a write past the last command
    // would show in its marked distance.
    std::array<RaycastHit, 3> results;
    results[2].distance = 7.0f;
    RaycastBatchHandle handle = RaycastCommand::ScheduleBatch(commands, results);
    // Results may be read only after Complete has returned, since the batch may still be running
    // until then.
    handle.Complete();
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_EQ(results[0].collider.get(), near);
    // Each result has the index of its command, and a miss is marked by a null collider instead of
    // being left out.
    EXPECT_EQ(results[1].collider.get(), nullptr);
    EXPECT_EQ(results[2].distance, 7.0f);
}

TEST_F(QueriesTest, CollidersMovedAtRunTimeAreFoundWhereTheyAre) {
    near->size = {1, 1, 6};
    // Depth 6 around z = 2 covers z from -1 to 5, so a ray coming from z = -5 meets the face at
    // -1. At its old size and place the face would be at -0.5.
    near->transform()->SetPosition({2, 0, 2});
    Physics::Simulate(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.get(), near);
    EXPECT_NEAR(hit.point.z, -1.0f, 1e-4f);
    EXPECT_NEAR(near->bounds().extents.z, 3.0f, 1e-5f);
}

TEST_F(QueriesTest, ClosestPointIsOnTheSurfaceOrThePointItself) {
    // A point inside the box comes back unchanged, not pushed out to the nearest face.
    EXPECT_EQ(near->ClosestPoint({2, 0.2f, 0}), (Vector3{2, 0.2f, 0}));
    Vector3 p = near->ClosestPoint({2, 5, 0});
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    SphereCollider* ball = MakeBall({0, 10, 0}, 1.0f)->sceneObject()->GetComponent<SphereCollider>();
    // The point is 5 away from the centre along z and is pulled back to the radius, 1.
    EXPECT_NEAR(ball->ClosestPoint({0, 10, 5}).z, 1.0f, 1e-5f);
}

} // namespace
} // namespace engine::test
