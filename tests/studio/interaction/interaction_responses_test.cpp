// The ready-made responses, each on a trigger zone (or a floor) that real
// contacts set off.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/haptics/haptics.h"
#include "engine/math/quaternion.h"
#include "engine/tween/tweens.h"
#include "interaction_scene.h"
#include "studio/interaction/clone_responses.h"
#include "studio/interaction/contact_responses.h"
#include "studio/events/game_event.h"
#include "studio/interaction/motion_responses.h"
#include "studio/interaction/pool_responses.h"

using namespace interaction_test;
using engine::Collider;
using engine::Quaternion;
using velmor::IPoolableObject;
using velmor::PoolManager;

namespace {

const Vector3 kZoneAt{10, 0, 0};
const Vector3 kAway{0, 0, -50};

bool Alive(const engine::Ref<SceneObject>& object) { return object.get() != nullptr; }

// A zone at kZoneAt with collector C, a self-hooking controller and the
// response R, configured before the zone wakes.
template <class R, class C = velmor::TriggerEnterCollector>
R* Respond(const std::function<void(R&)>& configure = {}, Vector3 size = {2, 2, 2}) {
    // The kit goes on before the response, because a response that finds no controller logs and
    // removes itself. Both wake together at SetActive, so configure still works on a sleeping
    // object.
    SceneObject* zone = ZoneObject(kZoneAt, size);
    AddTriggerKit<C>(zone);
    R* response = zone->AddComponent<R>();
    if (configure) configure(*response);
    zone->SetActive(true);
    return response;
}

// One ball from the pool, parked away from every zone.
IPoolableObject* TakeBall(PoolManager* pools, const char* name = "Ball") {
    IPoolableObject* ball = pools->GetObject(name);
    ball->SceneObject()->transform()->SetPosition(kAway);
    return ball;
}

} // namespace

TEST(ContactResponses, DestroyTheOtherObject) {
    Respond<velmor::T_Destroy>();
    const engine::Ref<SceneObject> ball(Ball());
    MoveInto(ball.get(), kZoneAt);
    EXPECT_FALSE(Alive(ball));

    SceneObject* floor = FloorObject();
    floor->AddComponent<velmor::CollisionEnterCollector>();
    floor->AddComponent<velmor::CollisionController>()->selfInteractionControl = true;
    floor->AddComponent<velmor::C_Destroy>();
    floor->SetActive(true);
    const engine::Ref<SceneObject> falling(Ball({0, 0.5f, 0}));
    falling->GetComponent<engine::Rigidbody>()->useGravity = true;
    Step(40);
    EXPECT_FALSE(Alive(falling));
}

TEST(ContactResponses, RaiseEventsAndPlayTheHaptic) {
    auto* event = engine::DataAsset::Create<velmor::GameEvent>();
    int raised = 0;
    event->AddInstantListener([&](engine::Boxed payload) {
        EXPECT_TRUE(payload.IsNull());
        ++raised;
    });
    Respond<velmor::T_GameEvent>([&](auto& r) { r.Event = event; });
    std::vector<Collider*> told;
    Respond<velmor::T_EngineEvent>([&](auto& r) { r.Event.AddListener([&](Collider* c) { told.push_back(c); }); });
    Respond<velmor::T_Vibrate>([](auto& r) { r.Haptic = engine::HapticType::HeavyImpact; });
    // The recorded calls are global, so earlier ones are cleared to make the count of 1 mean this
    // contact.
    engine::Haptics::ClearCalls();
    // Three zones lie at the same place, so one entry sets off the three responses.
    SceneObject* ball = Ball();
    MoveInto(ball, kZoneAt);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(told, std::vector<Collider*>{ball->GetComponent<Collider>()});
    ASSERT_EQ(engine::Haptics::calls().size(), 1u);
    EXPECT_EQ(engine::Haptics::calls()[0].type, engine::HapticType::HeavyImpact);

    // An unset event is an authoring slip: logged, nothing raised.
    Respond<velmor::T_GameEvent>();
    engine::LogCapture log;
    // The ball still stands inside and has to leave before it can enter again. The zone with the
    // real event answers the second entry too, which is why raised goes to 2 while the unset event
    // adds nothing.
    MoveInto(ball, kAway);
    MoveInto(ball, kZoneAt);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(log.Contains("T_GameEvent: no game event is set"));
}

TEST(ContactResponses, CollisionEventsRaiseOnALanding) {
    auto* event = engine::DataAsset::Create<velmor::GameEvent>();
    int raised = 0;
    int invoked = 0;
    event->AddInstantListener([&](engine::Boxed) { ++raised; });
    SceneObject* floor = FloorObject();
    // No collector is put on the floor by hand: the self-hooking controller supplies one, without
    // which neither event would be raised.
    floor->AddComponent<velmor::CollisionController>()->selfInteractionControl = true;
    floor->AddComponent<velmor::C_GameEvent>()->GameEvent = event;
    floor->AddComponent<velmor::C_EngineEvent>()->Event.AddListener([&] { ++invoked; });
    floor->SetActive(true);
    Ball({0, 0.5f, 0})->GetComponent<engine::Rigidbody>()->useGravity = true;
    Step(40);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(invoked, 1);
}

TEST(T_SetPosition, ReplacesTheChosenAxesOrAddsTheOffset) {
    using velmor::V3AxisCombination;
    struct Case {
        V3AxisCombination axes;
        bool offset;
        // Worked from (1, 2, 3): XY gives (5, 9, 3), with z kept. With the offset flag set the
        // axes play no part, and 1 + 0.5, 2 - 1, 3 + 0 gives (1.5, 1, 3).
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {V3AxisCombination::XY, false, {5, 9, 3}},
        {V3AxisCombination::XZ, false, {5, 2, 7}},
        {V3AxisCombination::YZ, false, {1, 9, 7}},
        {V3AxisCombination::XYZ, false, {5, 9, 7}},
        {V3AxisCombination::XZ, true, {1.5f, 1, 3}},
    };
    for (const Case& c : cases) {
        auto* response = Respond<velmor::T_SetPosition>([&](auto& r) {
            r.TeleportPosition = {5, 9, 7};
            r.AxisCombination = c.axes;
            r.OffetPosition = c.offset;
            r.OffsetVector = {0.5f, -1, 0};
        });
        // Target computes the place from a position alone, so the table needs no ball and no step.
        EXPECT_EQ(response->Target({1, 2, 3}), c.expected) << static_cast<int>(c.axes) << " " << c.offset;
        engine::Object::DestroyImmediate(response->sceneObject());
    }

    // Through a contact: a ball entering a zone around (1, 2, 3) lands on (5, 2, 7).
    SceneObject* zone = ZoneObject({1, 2, 3});
    // Built by hand, since Respond places its zone at kZoneAt.
    AddTriggerKit(zone);
    auto* teleport = zone->AddComponent<velmor::T_SetPosition>();
    teleport->TeleportPosition = {5, 9, 7};
    teleport->AxisCombination = V3AxisCombination::XZ;
    zone->SetActive(true);
    SceneObject* ball = Ball();
    MoveInto(ball, {1, 2, 3});
    EXPECT_EQ(ball->transform()->position(), (Vector3{5, 2, 7}));
}

TEST(T_Force, PushesAlongTheZonesForwardEveryStep) {
    // The stay collector calls the response in each further step, and the 20 m box is wide enough
    // to hold the ball for all of them. Being a cube, it covers the same space after the quarter
    // turn.
    auto* push = Respond<velmor::T_Force, velmor::TriggerStayCollector>([](auto& r) { r.Force = 10; },
                                                                         {20, 20, 20});
    // Turned a quarter about up: forward is +X.
    push->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    SceneObject* ball = Ball();
    MoveInto(ball, kZoneAt);
    Step(5);
    const Vector3 v = ball->GetComponent<engine::Rigidbody>()->velocity();
    // 10 N on 1 kg for one 0.02 s step is 0.2 m/s. Five stays follow the
    // enter; each force acts in the step after it, so four have acted.
    EXPECT_NEAR(v.x, 0.2f * 4, 1e-3f);
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    EXPECT_NEAR(v.z, 0.0f, 1e-4f);
}

TEST(T_SlowDown, BrakesEachStepUntilAtOrBelowTheTargetSpeed) {
    // The zone is 100 long in x. At 5 m/s or less the ball covers at most 0.1 m a step, so the 25
    // steps move it no more than 2.5 m and it cannot leave the box.
    Respond<velmor::T_SlowDown, velmor::TriggerStayCollector>(
        [](auto& r) {
            r.SlowingEffect = 10; // x0.8 per 0.02 s step
            r.TargetSpeed = 1;
        },
        {100, 4, 4});
    SceneObject* ball = Ball();
    MoveInto(ball, kZoneAt);
    auto* body = ball->GetComponent<engine::Rigidbody>();
    body->SetVelocity({5, 0, 0});
    Step(20);
    // 5 x 0.8^8 is the first speed at or below 1; it is kept from then on.
    EXPECT_NEAR(body->velocity().x, 5.0f * std::pow(0.8f, 8.0f), 1e-4f);
    // Seven brakes leave 5 x 0.8^7 = 1.049, still above the target; the eighth gives 0.839. These
    // five extra steps show that braking has ended.
    Step(5);
    EXPECT_NEAR(body->velocity().x, 5.0f * std::pow(0.8f, 8.0f), 1e-4f);
}

TEST(T_BackToPool, PoolsWhatHasAPoolAndDestroysTheRestOnlyWhenAsked) {
    PoolManager* pools = Pools(BallTemplate("Ball"), 2);
    auto* response = Respond<velmor::T_BackToPool>();
    IPoolableObject* pooled = TakeBall(pools);
    // One ball out of two is taken, which leaves 1. The contact brings the count back to 2 and
    // switches the ball off.
    EXPECT_EQ(pools->GetPoolableCount("Ball"), 1);
    MoveInto(pooled->SceneObject(), kZoneAt);
    EXPECT_EQ(pools->GetPoolableCount("Ball"), 2);
    EXPECT_FALSE(pooled->SceneObject()->activeSelf());

    const engine::Ref<SceneObject> stray(Ball());
    MoveInto(stray.get(), kZoneAt);
    EXPECT_TRUE(Alive(stray));
    // Leaving and returning gives a new enter. DestroyIfNotInPool is changed on a response that is
    // already awake, so it has to be read at the contact.
    MoveInto(stray.get(), kAway);
    response->DestroyIfNotInPool = true;
    MoveInto(stray.get(), kZoneAt);
    EXPECT_FALSE(Alive(stray));
}

TEST(T_BlackHole, SwallowsIntoThePointThenPoolsOrDestroys) {
    PoolManager* pools = Pools(BallTemplate("Ball"), 1);
    SceneObject* hole = SceneObject::Create("Hole");
    hole->transform()->SetPosition({10, 5, 0});
    Respond<velmor::T_BlackHole>([&](auto& r) {
        r.movePosition = hole->transform();
        r.ease = engine::Ease::Linear;
    });

    IPoolableObject* pooled = TakeBall(pools);
    SceneObject* ball = pooled->SceneObject();
    MoveInto(ball, kZoneAt);
    // From the contact on, the tween alone moves the ball: with its collider off it sets off
    // nothing more, and a kinematic body is not pushed by forces or gravity.
    EXPECT_FALSE(ball->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(ball->GetComponent<engine::Rigidbody>()->isKinematic);
    // Stops short of the end: the ball is shrunk to 0.3 but not yet handed back. A further 0.1 s
    // takes the total to 1.05 s, and by then it is at the hole's position, inactive and counted in
    // the pool again.
    StepSeconds(0.95f);
    EXPECT_NEAR(ball->transform()->localScale().x, 0.3f, 1e-4f);
    EXPECT_TRUE(ball->activeSelf());
    StepSeconds(0.1f);
    EXPECT_EQ(ball->transform()->position(), (Vector3{10, 5, 0}));
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_EQ(pools->GetPoolableCount("Ball"), 1);

    // With no pool to return to, this ball is destroyed at the end instead: alive at 0.9 s, gone
    // at 1.1 s.
    const engine::Ref<SceneObject> stray(Ball());
    MoveInto(stray.get(), kZoneAt);
    StepSeconds(0.9f);
    EXPECT_TRUE(Alive(stray));
    StepSeconds(0.2f);
    EXPECT_FALSE(Alive(stray));
}

TEST(T_Clone, ClonesBesideTheOtherAndStopsPastTheLimit) {
    PoolManager* pools = Pools(BallTemplate("Ball"), 20);
    auto* clone = Respond<velmor::T_Clone>([](auto& r) { r.clonePositionRandomness = 1; });
    IPoolableObject* original = TakeBall(pools);
    SceneObject* ball = original->SceneObject();
    ball->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    Step(); // past the cooldown of being handed out
    MoveInto(ball, kZoneAt);
    ASSERT_EQ(clone->currentdClonedAmount, 1);
    // Of 20, one is the original and one the clone, which leaves 18.
    EXPECT_EQ(pools->GetPoolableCount("Ball"), 18);

    // The newest clone sits within the randomness along x only, turned as the original.
    std::vector<SceneObject*> out;
    // Objects handed out stay children of the pool manager, and being active sets them apart from
    // the waiting ones. The original is a child as well, so it is left out by comparison.
    for (engine::Transform* child : pools->transform()->children())
        if (child->sceneObject()->activeSelf() && child->sceneObject() != ball) out.push_back(child->sceneObject());
    ASSERT_EQ(out.size(), 1u);
    const Vector3 at = out[0]->transform()->position();
    EXPECT_LE(std::abs(at.x - kZoneAt.x), 1.0f);
    EXPECT_EQ(at.y, kZoneAt.y);
    EXPECT_EQ(at.z, kZoneAt.z);
    EXPECT_TRUE(out[0]->transform()->rotation() == ball->transform()->rotation());
    // The clone entered too, in the same instant it was handed out: cooling down, not cloned.
    EXPECT_EQ(clone->currentdClonedAmount, 1);

    // A lifetime gives maxCloneAmount + 1.
    for (int i = 0; i < 15; ++i) clone->OnResponse(ball->GetComponent<Collider>());
    // One clone from the contact and ten from the direct calls make 11; the last five calls add
    // nothing. The pool confirms it: 20 - 1 - 11 = 8.
    EXPECT_EQ(clone->currentdClonedAmount, 11);
    EXPECT_EQ(pools->GetPoolableCount("Ball"), 8);
}

TEST(T_Clone, DoesNothingWithoutAPoolOrAPoolable) {
    auto* clone = Respond<velmor::T_Clone>();
    SceneObject* ball = Ball();
    ball->AddComponent<velmor::PooledParticle>()->poolName = "Ball";
    // Rules out the cooldown, so that the lack of a pool is the reason left for not cloning.
    Step();
    MoveInto(ball, kZoneAt);
    EXPECT_EQ(clone->currentdClonedAmount, 0);

    // Now the pool exists and the other half is absent: the new ball has no poolable component.
    // The first ball is still inside and causes no new enter.
    Pools(BallTemplate("Ball"), 2);
    MoveInto(Ball(), kZoneAt); // no poolable
    EXPECT_EQ(clone->currentdClonedAmount, 0);
}

namespace {

// A static poolable crate of pool "Crate" on layer 8 inside the clone box.
SceneObject* Crate(Vector3 position, Vector3 size = {1, 1, 1}) {
    SceneObject* crate = SceneObject::Create("Crate");
    // The one layer that BoxCloner puts into its mask, so the box query finds crates and skips the
    // zone and the ball.
    crate->SetLayer(8);
    crate->transform()->SetPosition(position);
    crate->AddComponent<engine::BoxCollider>()->size = size;
    crate->AddComponent<velmor::PooledParticle>()->poolName = "Crate";
    return crate;
}

// Crate clones come from a template on layer 0, which the box query skips.
PoolManager* CratePools(int count) {
    // If the query could see them, the clones of one contact would be found by the next and cloned
    // in turn.
    SceneObject* object = SceneObject::CreateTemplate("Crate");
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<velmor::PooledParticle>()->poolName = "Crate";
    return Pools(object->GetComponent<velmor::PooledParticle>(), count);
}

// The cloner's box: a plain box collider around (0, 0, 20) sized 4.
template <class R>
R* BoxCloner(const std::function<void(R&)>& configure = {}) {
    SceneObject* box = SceneObject::Create("CloneBox");
    box->transform()->SetPosition({0, 0, 20});
    auto* collider = box->AddComponent<engine::BoxCollider>();
    collider->size = {4, 4, 4};
    collider->isTrigger = true; // found by the query, never a contact partner of the static crates
    // Respond runs this lambda before it returns, so capturing the locals by reference holds. The
    // test's own settings come last and can override the mask and the box.
    return Respond<R>([&](R& r) {
        r.LayerMask = 1 << 8;
        r.Collider = collider;
        if (configure) configure(r);
    });
}

int ActiveClones(PoolManager* pools) {
    int count = 0;
    // Waiting clones are inactive children of the pool manager. Crates placed by a test are not
    // its children and do not count.
    for (engine::Transform* child : pools->transform()->children()) count += child->sceneObject()->activeSelf() ? 1 : 0;
    return count;
}

} // namespace

TEST(T_EncapsluatedClone, ClonesEveryPooledObjectInTheBoxAndReadsStaleEntries) {
    PoolManager* pools = CratePools(10);
    SceneObject* a = Crate({0, 0, 19});
    SceneObject* b = Crate({0, 0, 21});
    auto* cloner = BoxCloner<velmor::T_EncapsluatedClone>();
    engine::Haptics::ClearCalls();
    SceneObject* ball = Ball();
    MoveInto(ball, kZoneAt);
    EXPECT_EQ(cloner->currentClonedAmount, 2);
    EXPECT_EQ(ActiveClones(pools), 2);
    ASSERT_EQ(engine::Haptics::calls().size(), 1u);
    EXPECT_EQ(engine::Haptics::calls()[0].type, engine::HapticType::MediumImpact);
    // Offsets drawn in [1, -1] on x only.
    for (engine::Transform* child : pools->transform()->children()) {
        if (!child->sceneObject()->activeSelf()) continue;
        const Vector3 at = child->position();
        EXPECT_LE(std::abs(at.x), 1.0f);
        EXPECT_TRUE(at.z == 19.0f || at.z == 21.0f);
    }

    // b leaves the mask but stays in the box: the query finds only a, yet b is
    // still in the buffer's second entry from the last query and is cloned too.
    b->SetLayer(9);
    MoveInto(ball, kAway);
    MoveInto(ball, kZoneAt);
    // The query overwrote entry 0 with a and left entry 1 alone. Reading both adds two clones to
    // the first two, giving 4.
    EXPECT_EQ(cloner->results()[1].get(), b->GetComponent<Collider>());
    EXPECT_EQ(cloner->results()[0].get(), a->GetComponent<Collider>());
    EXPECT_EQ(cloner->currentClonedAmount, 4);
}

TEST(T_EncapsluatedClone, AtTheLimitDestroysItselfAndOnceDeactivates) {
    PoolManager* pools = CratePools(10);
    Crate({0, 0, 20});
    // Starts at the limit: instead of cloning, the contact destroys the zone.
    auto* cloner = BoxCloner<velmor::T_EncapsluatedClone>([](auto& r) { r.currentClonedAmount = 10; });
    const engine::Ref<SceneObject> zone(cloner->sceneObject());
    MoveInto(Ball(), kZoneAt);
    EXPECT_FALSE(Alive(zone));
    EXPECT_EQ(ActiveClones(pools), 0);

    // triggerOnce is set on the controller of the same object while the zone still sleeps. After
    // its one cloning the zone is switched off, not destroyed. The template keyword is needed
    // because r has a deduced type in the generic lambda.
    auto* once = BoxCloner<velmor::T_EncapsluatedClone>(
        [](auto& r) { r.sceneObject()->template GetComponent<velmor::TriggerController>()->triggerOnce = true; });
    MoveInto(Ball(), kZoneAt);
    EXPECT_EQ(once->currentClonedAmount, 1);
    EXPECT_FALSE(once->sceneObject()->activeSelf());
}

TEST(T_OrderedEncapsluatedClone, LaysASquareGridPerPooledObjectThenRemovesItself) {
    struct Case {
        const char* name;
        // The yaw goes to the ball, not to the crate: the grid follows the rotation of the object
        // that entered.
        float otherYaw;
        int maxCloneAmount;
        // Clone i stands in column i % 3 - 1 and row i / 3. In the straight case clone 5 has
        // column 1 and row 1, so x = 1 x 1 = 1 and z = 20 + 1 x 2 = 22.
        std::vector<Vector3> expected;
    };
    // A crate at (0, 0, 20) one wide and two deep: three columns one apart,
    // rows two apart going forwards from the crate.
    const std::vector<Case> cases = {
        {"straight",
         0,
         10,
         {{-1, 0, 20}, {0, 0, 20}, {1, 0, 20}, {-1, 0, 22}, {0, 0, 22}, {1, 0, 22}, {-1, 0, 24}, {0, 0, 24},
          {1, 0, 24}}},
        // Turned a quarter: forwards is +X, sideways is -Z.
        {"turned",
         90,
         10,
         {{0, 0, 21}, {0, 0, 20}, {0, 0, 19}, {2, 0, 21}, {2, 0, 20}, {2, 0, 19}, {4, 0, 21}, {4, 0, 20},
          {4, 0, 19}}},
        {"limit", 0, 4, {{-1, 0, 20}, {0, 0, 20}, {1, 0, 20}, {-1, 0, 22}}},
    };
    for (const Case& c : cases) {
        PoolManager* pools = CratePools(9);
        SceneObject* crate = Crate({0, 0, 20}, {1, 1, 2});
        auto* cloner = BoxCloner<velmor::T_OrderedEncapsluatedClone>([&](auto& r) {
            // Nine clones make a square of side 3. The limit case allows 4, which ends in the
            // second row after its first column.
            r.cloneAmount = 9;
            r.maxCloneAmount = c.maxCloneAmount;
        });
        const engine::Ref<SceneObject> zone(cloner->sceneObject());
        SceneObject* ball = Ball();
        ball->transform()->SetRotation(Quaternion::Euler(0, c.otherYaw, 0));
        MoveInto(ball, kZoneAt);

        // Relies on the pool's children being in the order they were handed out, since the lists
        // are compared by index.
        std::vector<Vector3> placed;
        for (engine::Transform* child : pools->transform()->children())
            if (child->sceneObject()->activeSelf()) placed.push_back(child->position());
        // ASSERT rather than EXPECT: with fewer clones the loop below would read past the end of
        // placed.
        ASSERT_EQ(placed.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(placed[i], c.expected[i]) << c.name << " clone " << i;
        EXPECT_FALSE(Alive(zone)) << c.name;
        // A crate left in the box would be found by the next case's query and change its clone
        // count.
        for (SceneObject* o : {crate, ball, pools->sceneObject()}) engine::Object::DestroyImmediate(o);
    }
}

TEST(InteractionResponses, MissingAuthoredReferencesAreLoggedAndChangeNothing) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"black hole", [] { Respond<velmor::T_BlackHole>(); }, "T_BlackHole: no move position is set"},
        {"encapsulated", [] { Respond<velmor::T_EncapsluatedClone>(); },
         "T_EncapsluatedClone: no box collider is set"},
        {"ordered", [] { Respond<velmor::T_OrderedEncapsluatedClone>(); },
         "T_OrderedEncapsluatedClone: no box collider is set"},
    };
    for (const Case& c : cases) {
        c.make();
        SceneObject* ball = Ball();
        // Opened after make, so the error must come from the contact and not from the zone's
        // waking.
        engine::LogCapture log;
        MoveInto(ball, kZoneAt);
        EXPECT_TRUE(log.Contains(c.error)) << c.name;
        // A black hole at work would have switched the collider off at the contact.
        EXPECT_TRUE(ball->GetComponent<Collider>()->enabled()) << c.name;
        EXPECT_EQ(ball->transform()->position(), kZoneAt) << c.name;
        engine::Object::DestroyImmediate(ball);
    }
}
