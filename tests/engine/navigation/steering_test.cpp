// The path interpolator, the steering operations, local avoidance, the
// density job and the batched updates.

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/navigation/batched_updates.h"
#include "engine/navigation/density_job.h"
#include "engine/navigation/destination_crowding.h"
#include "engine/navigation/local_avoidance_agent.h"
#include "engine/navigation/movement_utilities.h"
#include "engine/navigation/path_interpolator.h"

namespace engine::test {
namespace {

// Exercises the parts that move an agent: a walker along a path's segments, the arithmetic for
// acceleration and velocity, avoidance between agents, the crowd check at a destination and the
// list of batched updates. The first three tests use plain numbers that can be worked out by hand,
// while the avoidance and density tests need agents on scene objects. The density job is a fixed
// sequence of write, schedule, complete, read and dispose. The last test steers its callback
// through variables at file level, so that entries are added and removed in the middle of a step.
TEST(PathInterpolator, WalksToTheClosestPointAndOutToTheLookAheadCircle) {
    PathInterpolator walk;
    walk.SetPath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    ASSERT_TRUE(walk.valid());
    EXPECT_FLOAT_EQ(walk.remainingDistance(), 8.0f);
    walk.MoveToLocallyClosestPoint({2, 0, 1});
    // (2, 0, 1) drops onto the first segment at (2, 0, 0), which leaves 2 m there and 4 m on the
    // second, 6 in all.
    EXPECT_EQ(walk.position(), Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(walk.remainingDistance(), 6.0f);
    // Out of a 2.5 m circle around (4, 0, 0), measured across: onto the second segment.
    walk.MoveToCircleIntersection2D({4, 5, 0}, 2.5f, MovementPlane::Identity());
    // The centre's height of 5 is ignored in the movement plane. Measured flat, the second segment
    // leaves the circle 2.5 m from the corner at (4, 0, 0).
    EXPECT_EQ(walk.position(), Vector3(4, 0, 2.5f));
    EXPECT_EQ(walk.segmentIndex(), 1);
    // A point already outside stays; a circle holding the rest goes to the end.
    walk.MoveToCircleIntersection2D({0, 0, 0}, 1.0f, MovementPlane::Identity());
    EXPECT_EQ(walk.position(), Vector3(4, 0, 2.5f));
    walk.MoveToCircleIntersection2D({4, 0, 3}, 5.0f, MovementPlane::Identity());
    EXPECT_EQ(walk.position(), Vector3(4, 0, 4));
    EXPECT_FLOAT_EQ(walk.remainingDistance(), 0.0f);
    std::vector<Vector3> rest;
    walk.GetRemainingPath(rest);
    // At the end the rest of the path is the current position alone, not an empty list.
    EXPECT_EQ(rest, std::vector<Vector3>{Vector3(4, 0, 4)});
    // A single point has no segment to walk on, so the interpolator is not valid.
    walk.SetPath({{1, 0, 1}});
    EXPECT_FALSE(walk.valid());
}

TEST(MovementUtilities, AccelerationIsCappedAndStopsAtThePoint) {
    // Far away from rest: the full acceleration along the way.
    Vector2 a = MovementUtilities::CalculateAccelerationToReachPoint({10, 0}, {5, 0}, {0, 0}, 25.0f, 0.0f, 5.0f, {1, 0});
    EXPECT_EQ(a, Vector2(25, 0));
    // Close to the point the target speed is what still stops there.
    a = MovementUtilities::CalculateAccelerationToReachPoint({0.02f, 0}, {5, 0}, {5, 0}, 25.0f, 0.0f, 5.0f, {1, 0});
    // Braking from 5 m/s at 25 m/s² takes 25 / (2 x 25) = 0.5 m, and only 0.02 m is left, so the
    // answer is close to full braking.
    EXPECT_LT(a.x, -20.0f);
    // A slow turner gets only its share of sideways acceleration.
    a = MovementUtilities::CalculateAccelerationToReachPoint({0, 10}, {0, 5}, {5, 0}, 25.0f, 90.0f, 5.0f, {1, 0});
    // A turn of 90 degrees per second at 5 m/s allows 5 x 1.571 = 7.85 sideways, well under the
    // general limit of 25.
    EXPECT_NEAR(a.y, 5.0f * 90.0f * 0.017453292f, 1e-3f);
    // With no acceleration to spend the result is zero, even though the facing is a zero vector
    // too.
    EXPECT_EQ(MovementUtilities::CalculateAccelerationToReachPoint({1, 0}, {5, 0}, {0, 0}, 0.0f, 0.0f, 5.0f, {}),
              Vector2::Zero());
}

TEST(MovementUtilities, TheClampCapsSlowsWhenNotFacingAndTurnsInsteadOfBackingUp) {
    // The third argument scales the speed limit: 5 x 0.04 = 0.2.
    EXPECT_EQ(MovementUtilities::ClampVelocity({10, 0}, 5.0f, 0.04f, false, false, {1, 0}), Vector2(0.2f, 0));
    // (1, 1) points 45 degrees away from the facing, which lowers the cap from 10 to 7.07. Its
    // length of 1.41 is still below that and stays as it is.
    const Vector2 sideways = MovementUtilities::ClampVelocity({1, 1}, 10.0f, 1.0f, true, false, {1, 0});
    EXPECT_NEAR(sideways.Magnitude(), 1.4142136f, 1e-4f) << "under the lowered cap of 7.07";
    // At 90 degrees to the facing a tenth of the cap remains, so a speed of 9 comes down to 1.
    EXPECT_NEAR(MovementUtilities::ClampVelocity({0, 9}, 10.0f, 1.0f, true, false, {1, 0}).Magnitude(), 1.0f, 1e-4f);
    const Vector2 back = MovementUtilities::ClampVelocity({-4, 0.1f}, 10.0f, 1.0f, false, true, {1, 0});
    EXPECT_NEAR(back.x, 0.0f, 1e-5f);
    EXPECT_GT(back.y, 0.0f) << "turned to the side it leaned to";
    EXPECT_LT(back.Magnitude(), 1.0f);
}

LocalAvoidanceAgent* MakeAgent(const char* name, Vector3 at) {
    SceneObject* o = SceneObject::Create(name);
    o->transform()->SetPosition(at);
    return o->AddComponent<LocalAvoidanceAgent>();
}

TEST(LocalAvoidance, TwoAgentsHeadOnPassEachOtherWithoutTouching) {
    LocalAvoidanceAgent* a = MakeAgent("A", {-5, 0, 0});
    // The offset of 5 cm keeps the two from meeting in perfect symmetry, where neither side would
    // be the better one to pass on.
    LocalAvoidanceAgent* b = MakeAgent("B", {5, 0, 0.05f});
    EXPECT_EQ(AvoidanceAgents::Count(), 2);
    float closest = 100.0f;
    // 200 steps of 0.05 s are 10 s. The 10 m take 5 s at a speed of 2, which leaves time for the
    // detour and for settling at the goal.
    for (int step = 0; step < 200; ++step) {
        for (LocalAvoidanceAgent* agent : {a, b}) {
            Transform* t = agent->transform();
            const float goal = agent == a ? 5.0f : -5.0f;
            // The target takes the agent's present z, so an agent that has stepped aside is not
            // pulled back into the other's lane.
            agent->SetTarget({goal, 0, t->position().z}, 2.0f, 2.0f);
            t->SetPosition(t->position() + agent->CalculateMovementDelta(t->position(), 0.05f));
        }
        closest = std::min(closest, Vector3::Distance(a->position(), b->position()));
    }
    EXPECT_GT(closest, 0.95f) << "the radii sum to 1";
    EXPECT_NEAR(a->position().x, 5.0f, 0.3f);
    EXPECT_NEAR(b->position().x, -5.0f, 0.3f);
    b->SetEnabled(false);
    EXPECT_EQ(AvoidanceAgents::Count(), 1);
    // A disabled agent leaves the shared list and its index becomes -1. Code that holds an index
    // has to read it again after such a change.
    EXPECT_EQ(b->agentIndex(), -1);
    EXPECT_EQ(a->agentIndex(), 0);
}

TEST(DensityJob, ACrowdAtTheDestinationStopsAStalledAgentOnly) {
    LocalAvoidanceAgent* newcomer = MakeAgent("Newcomer", {3, 0, 0});
    // Three agents stand close together around the origin, which is the destination, while the
    // newcomer is still 3 m away and never moves.
    for (float x : {0.0f, 0.6f, -0.6f}) MakeAgent("Crowd", {x, 0, 0.6f});
    DensityJob job(1, 0.02f);
    DestinationCrowdedBehavior crowding(true, 0.05f, false);
    // The entry must be filled in before the job is scheduled, and its result may be read only
    // after Complete and before Dispose.
    crowding.WriteJobEntry(job[0], newcomer->agentIndex(), Vector3::Zero());
    job.Schedule(0);
    job.Complete();
    crowding.ReadJobResult(job[0]);
    job.Dispose();
    EXPECT_TRUE(crowding.crowded());
    EXPECT_EQ(job.batchesRun(), 1);
    bool stopped = false;
    float priority = 1.0f;
    float flow = 0.0f;
    // Update changes the three variables in place: the stalled agent is told to stop, and its
    // priority drops from 1 to the value for stopped agents.
    crowding.Update(false, stopped, priority, flow);
    EXPECT_TRUE(stopped) << "no progress toward a crowded destination";
    EXPECT_FLOAT_EQ(priority, DestinationCrowdedBehavior::kStoppedPriority);
    // A new destination starts it again.
    crowding.ClearDestinationReached();
    crowding.OnDestinationChanged({9, 0, 9}, false);
    EXPECT_FALSE(crowding.reachedDestination());
}

// The smallest entity the update list accepts: it stores the slot number that the list assigns. -1
// means it is in no list.
struct Counted final : IEntityIndex {
    int index = -1;
    int EntityIndex() const override { return index; }
    void SetEntityIndex(int value) override { index = value; }
};

// These stand at file level because Step is a plain function without captures. Its address,
// together with the event, names the group that entities join and leave.
std::vector<Counted*> seen;
Counted* removeDuring = nullptr;
Counted* addDuring = nullptr;
int emptyCalls = 0;

void Step(std::span<IEntityIndex* const> entities, int count, BatchedEvent) {
    if (count == 0) ++emptyCalls;
    for (int i = 0; i < count; ++i) {
        // An entity removed during the step leaves a null in its slot, so the count still includes
        // it and the loop has to pass over it.
        if (entities[static_cast<size_t>(i)] == nullptr) continue;
        seen.push_back(static_cast<Counted*>(entities[static_cast<size_t>(i)]));
        // Both hooks are cleared once used, so the change happens during the first entity visited
        // and not again on later ones.
        if (removeDuring != nullptr) BatchedUpdates::Remove(*removeDuring, BatchedEvent::Update, &Step);
        removeDuring = nullptr;
        if (addDuring != nullptr) BatchedUpdates::Add(*addDuring, BatchedEvent::Update, &Step);
        addDuring = nullptr;
    }
}

TEST(BatchedUpdates, RemovalsLeaveHolesAndAddsWaitForTheNextStep) {
    seen.clear();
    Counted a, b, c;
    BatchedUpdates::Add(a, BatchedEvent::Update, &Step);
    BatchedUpdates::Add(b, BatchedEvent::Update, &Step);
    EXPECT_EQ(b.index, 1);
    removeDuring = &b;
    addDuring = &c;
    BatchedUpdates::Step(BatchedEvent::Update);
    // While a is visited, b is removed from slot 1 and c is added. The loop then finds a null in
    // slot 1 and ends, without having met c.
    EXPECT_EQ(seen, std::vector<Counted*>{&a}) << "b left before its turn; c waits";
    // After the step c holds index 1, the place that b had.
    EXPECT_EQ(c.index, 1);
    EXPECT_EQ(b.index, -1);
    seen.clear();
    BatchedUpdates::Step(BatchedEvent::Update);
    EXPECT_EQ(seen, (std::vector<Counted*>{&a, &c}));
    BatchedUpdates::Remove(a, BatchedEvent::Update, &Step);
    // The list keeps pointers to these local objects, so they have to be taken out before the test
    // returns.
    BatchedUpdates::Remove(c, BatchedEvent::Update, &Step);
    emptyCalls = 0;
    BatchedUpdates::Step(BatchedEvent::Update);
    EXPECT_EQ(emptyCalls, 1) << "an empty group is still stepped";
}

} // namespace
} // namespace engine::test
