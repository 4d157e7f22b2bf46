// Hit targets under their manager: the first collision only, one Hit per
// target with its contact point, direct children only, resets, and the
// glass pane's shards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hazards/hazard_level.h"
#include "engine/core/diagnostics/debug.h"
#include "game/rope/targets/moving_hit_targets.h"

namespace game::test {
namespace {

using engine::Vector3;

// Builds a collision with exactly one contact, so the point a target reports can be compared
// exactly. A null other stands for something hit that has no rigidbody.
engine::Collision CollisionAt(Vector3 point, Vector3 relativeVelocity, engine::Rigidbody* other = nullptr) {
    engine::Collision c;
    c.rigidbody = other;
    c.relativeVelocity = relativeVelocity;
    engine::ContactPoint contact;
    contact.point = point;
    c.contacts.push_back(contact);
    return c;
}

TEST(HitTargets, OnlyTheFirstCollisionOfATargetCountsAndEachTargetRaisesHitOnce) {
    HazardLevel level;
    engine::SceneObject* shed = engine::SceneObject::Create("Shed");
    shed->transform()->SetParent(level.manager->transform(), false);
    auto* second = shed->AddComponent<SimpleHitTarget>();
    // The shed joins after the manager has gathered its targets, so its hit event is connected by
    // hand.
    second->OnHitEvent += kestrun::Action<engine::Collision>(level.manager, &HitTargetsManager::OnHit);
    engine::LogCapture log;

    level.protectedTarget->OnCollision(CollisionAt({1, 0, 3.5f}, {0, 0, 5}, level.carBody));
    // Uses another point, x = 2 instead of 1, so the first entry of hitPoints also shows which of
    // the two collisions was kept.
    level.protectedTarget->OnCollision(CollisionAt({2, 0, 3.5f}, {0, 0, 5}, level.carBody)); // same step
    EXPECT_TRUE(level.manager->DidFailed());
    // There is no rigidbody here, so there is no name to print: the message ends after the colon
    // and the hit still counts.
    second->OnCollision(CollisionAt({0, 0, 9}, {}, nullptr));
    ASSERT_EQ(level.hitPoints.size(), 2u);
    EXPECT_EQ(level.hitPoints[0], (Vector3{1, 0, 3.5f}));
    EXPECT_EQ(level.hitPoints[1], (Vector3{0, 0, 9}));
    // Two lines for each counted hit, in order. The repeated collision adds neither a line nor a
    // contact point.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"Hit", "Hit from : Car", "Hit", "Hit from : "}));
    EXPECT_FLOAT_EQ(level.carBody->drag, 10.0f) << "every hazard reacts to Hit";
}

TEST(HitTargets, TheManagerWatchesItsDirectChildrenAndPublishesTheirLookAtObjects) {
    HazardLevel level;
    ASSERT_EQ(level.manager->HitTargets().size(), 1u);
    ASSERT_EQ(level.lookAt->Data().size(), 1u);
    EXPECT_EQ(level.lookAt->Data()[0].get(), level.protectedTarget->sceneObject());

    engine::SceneObject* group = engine::SceneObject::Create("Group");
    // Inactive until child and grandchild are in place, so the manager sees the whole hierarchy
    // when it wakes and its count of 1 is a real choice between the two.
    group->SetActive(false);
    engine::SceneObject* child = engine::SceneObject::Create("Deep");
    child->transform()->SetParent(group->transform(), false);
    child->AddComponent<SimpleHitTarget>();
    engine::SceneObject* grandchild = engine::SceneObject::Create("Deeper");
    grandchild->transform()->SetParent(child->transform(), false);
    auto* deep = grandchild->AddComponent<SimpleHitTarget>();
    auto* other = group->AddComponent<HitTargetsManager>();
    group->SetActive(true);
    EXPECT_EQ(other->HitTargets().size(), 1u) << "grandchildren are not searched";
    // The grandchild still records its own hit, but as nobody subscribed it to this manager, the
    // manager does not fail.
    deep->OnCollision(CollisionAt({}, {}));
    EXPECT_TRUE(deep->DidHit());
    EXPECT_FALSE(other->DidFailed());
}

TEST(HitTargets, AResetMovesATargetBackButItStaysHit) {
    HazardLevel level;
    engine::Transform* house = level.protectedTarget->transform();
    level.protectedTarget->ResetEvent = level.resetGame;
    // Listeners are added at first-frame start: a target made now starts next frame.
    engine::SceneObject* o = engine::SceneObject::Create("Crate");
    o->transform()->SetPosition({4, 0.5f, 4});
    o->AddComponent<engine::Rigidbody>();
    auto* crate = o->AddComponent<SimpleHitTarget>();
    crate->ResetEvent = level.resetGame;
    // The crate has to stand at its home position before this frame, because that is when it
    // starts and the place to return to is taken. The move to (9, 2, 9) comes later on purpose.
    RopeLevel::Step(1);
    crate->OnCollision(CollisionAt({}, {}));
    o->transform()->SetPosition({9, 2, 9});
    // No frame runs between the raise and the checks, so the whole reset has to happen inside
    // Raise: position back, body kinematic, hit flag untouched.
    level.resetGame->Raise();
    EXPECT_EQ(o->transform()->position(), (Vector3{4, 0.5f, 4}));
    EXPECT_TRUE(o->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(crate->DidHit());
    (void)house;
}

TEST(HitTargets, GlassShardsFlyFromTheContactPoint) {
    HazardLevel level;
    engine::SceneObject* pane = engine::SceneObject::Create("Pane");
    pane->SetActive(false);
    pane->AddComponent<engine::BoxCollider>()->size = {2, 2, 0.1f};
    pane->AddComponent<engine::Rigidbody>()->useGravity = false;
    auto* glass = pane->AddComponent<GlassHitTarget>();
    engine::SceneObject* whole = engine::SceneObject::Create("Whole");
    whole->transform()->SetParent(pane->transform(), false);
    // The unbroken pane is a separate child object, so it can be hidden on a hit while the pane
    // that carries the component stays active.
    glass->renderer = whole;
    // Squared distances from the contact (0,0,0): 0, 2 (half-way), 4 (farthest).
    for (Vector3 at : {Vector3{0, 0, 0}, Vector3{1, 1, 0}, Vector3{2, 0, 0}}) {
        engine::SceneObject* shard = engine::SceneObject::Create("Shard");
        shard->transform()->SetPosition(at);
        // The shards wait inactive. The hit has to activate every one of them, including the
        // farthest, which gets no velocity.
        shard->SetActive(false);
        auto* body = shard->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        glass->glassParts.emplace_back(body);
    }
    pane->SetActive(true);
    RopeLevel::Step(1);
    glass->OnCollision(CollisionAt({0, 0, 0}, {0, 0, 3}));
    EXPECT_FALSE(whole->activeSelf());
    // The pane's collider goes off together with the whole pane, so the shards are not left
    // overlapping a solid box.
    EXPECT_FALSE(pane->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(glass->glassParts[0]->velocity(), (Vector3{0, 0, 6})) << "at the contact: twice the relative velocity";
    // The three results fit relative velocity x 2 x (1 - d² / max d²). Here that is 3 x 2 x (1 - 2
    // / 4) = 3. With plain distances the factor would be 1 - 0.707 and the speed about 1.76, so
    // this shard tells the two apart.
    EXPECT_EQ(glass->glassParts[1]->velocity(), (Vector3{0, 0, 3})) << "half-way: the relative velocity";
    EXPECT_EQ(glass->glassParts[2]->velocity(), (Vector3{0, 0, 0})) << "the farthest does not move";
    EXPECT_TRUE(glass->glassParts[2]->sceneObject()->activeSelf());

    level.resetGame->Raise();
    glass->ResetEvent = level.resetGame;
}

TEST(HitTargets, GlassWithEveryShardOnTheContactGivesNoNaN) {
    HazardLevel level;
    engine::SceneObject* pane = engine::SceneObject::Create("Pane");
    // Neither a renderer nor a collider is given here, so the hit also has to cope with both being
    // absent.
    auto* glass = pane->AddComponent<GlassHitTarget>();
    engine::SceneObject* shard = engine::SceneObject::Create("Shard");
    auto* body = shard->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    glass->glassParts.emplace_back(body);
    RopeLevel::Step(1);
    // The only shard lies on the contact, so the largest distance is 0 and the falloff would be 0
    // / 0. It has to count as being at the contact: twice the relative velocity, (2, 0, 0).
    glass->OnCollision(CollisionAt({}, {1, 0, 0}));
    EXPECT_TRUE(glass->DidHit());
    EXPECT_TRUE(shard->activeSelf());
    EXPECT_EQ(body->velocity(), (Vector3{2, 0, 0}));
}

TEST(HitTargets, ACarHitTargetKeepsItsVelocityUntilHit) {
    HazardLevel level;
    engine::SceneObject* o = engine::SceneObject::Create("Traffic");
    o->SetActive(false);
    o->transform()->SetPosition({10, 0.3f, 10});
    auto* body = o->AddComponent<engine::Rigidbody>();
    // Without gravity the body's velocity changes only through the target or the test, so the
    // comparisons below can be exact.
    body->useGravity = false;
    auto* car = o->AddComponent<CarHitTarget>();
    car->Velocity = {-2, 0, 0};
    car->PrepareSimulationEvent = level.prepareSimulation;
    car->SimulationStartedEvent = level.simulationStarted;
    o->SetActive(true);
    RopeLevel::Step(1);
    level.prepareSimulation->Raise();
    EXPECT_TRUE(car->SimulationStarted()) << "a driving car counts as started at preparation";
    // Wipes the velocity by hand, so the (-2, 0, 0) seen after the next step must have been
    // written again by the target and is not left over from before.
    body->SetVelocity({});
    RopeLevel::Step(1);
    EXPECT_EQ(body->velocity(), (Vector3{-2, 0, 0}));
    car->OnCollision(CollisionAt({}, {}));
    // The same wipe after the hit: now the velocity has to stay at zero, since the target no
    // longer writes it.
    body->SetVelocity({});
    RopeLevel::Step(1);
    EXPECT_EQ(body->velocity(), Vector3{}) << "once hit it is left to physics";
}

} // namespace
} // namespace game::test
