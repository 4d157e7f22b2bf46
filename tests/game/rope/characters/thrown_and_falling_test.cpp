// Thrown objects and people, falling objects and falling people, on real
// bodies: the throw's arc and its choice of direction, the thrown person's
// turn in the air, and the clamped falls.

#include <gtest/gtest.h>

#include <cmath>

#include "character_stage.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/physics/physics.h"
#include "game/rope/characters/free_fall_stop_target.h"
#include "game/rope/characters/human_falling_stop_target.h"
#include "game/rope/characters/human_throwable_stop_target.h"
#include "game/rope/characters/throwable_stop_target.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/scene/projectile_helper.h"

namespace game::test {
namespace {

using engine::Vector3;

// Works for any hazard type with these fields. Callers use it while the object is inactive, so the
// events are set before the component wakes.
template <class Hazard>
void Wire(Hazard* hazard, CharacterStage& stage) {
    hazard->StopTargets = stage.stopTargets;
    hazard->SimulationStartedEvent = stage.simulationStarted;
    hazard->PrepareToSimulationEvent = stage.prepareSimulation;
    hazard->LevelSuccedEvent = stage.levelSucceed;
    hazard->LevelFailedEvent = stage.levelFailed;
    hazard->HitEvent = stage.hit;
    hazard->ResetEvent = stage.resetGame;
}

// The choice compares the upward part of the two directions, here 0.8 against 0.3. The steep and
// twin directions share y = 0.8 and differ only sideways, so they form the tie, which goes to the
// second argument whichever way the flag is set.
TEST(ThrowableStopTargetTest, TheHigherOrLowerDirectionAndATieTakesTheSecond) {
    const Vector3 steep{0, 0.8f, 0.6f};
    const Vector3 flat{0, 0.3f, 0.954f};
    const Vector3 twin{0.6f, 0.8f, 0};
    struct Case {
        Vector3 first, second;
        bool higher;
        Vector3 taken;
    };
    for (const Case& c : {Case{steep, flat, true, steep}, Case{flat, steep, true, steep},
                          Case{steep, flat, false, flat}, Case{flat, steep, false, flat},
                          Case{steep, twin, true, twin}, Case{steep, twin, false, twin}}) {
        EXPECT_EQ(ThrowableStopTarget::ChooseDirection(c.first, c.second, c.higher), c.taken)
            << c.first.ToString() << c.second.ToString() << c.higher;
    }
}

struct Thrown {
    ThrowableStopTarget* target = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Transform* aim = nullptr;
};

// Makes a thrown ball with a separate aim object, returning the hazard and passing the body and
// the object out through the reference parameters. T may be another type with the same throw
// fields.
template <class T = ThrowableStopTarget>
T* MakeThrown(CharacterStage& stage, Vector3 at, Vector3 aimAt, float speed, engine::Rigidbody*& body,
              engine::SceneObject*& object, bool increaseDragOnHit = true) {
    object = engine::SceneObject::Create("Thrown");
    object->SetActive(false);
    object->transform()->SetPosition(at);
    object->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    body = object->AddComponent<engine::Rigidbody>();
    // Keeps the body hanging at its start, because a free one would already fall during the frame
    // stepped below.
    body->isKinematic = true;
    auto* target = object->AddComponent<T>();
    Wire(target, stage);
    engine::SceneObject* aim = engine::SceneObject::Create("Aim");
    aim->transform()->SetPosition(aimAt);
    target->ThrowPosition = aim->transform();
    target->ThrowSpeed = speed;
    target->IncreaseDragOnHit = increaseDragOnHit;
    object->SetActive(true);
    CharacterStage::Step(1);
    return target;
}

TEST(ThrowableStopTargetTest, TheThrowFollowsItsArcToTheAimUnderTheFixedGravity) {
    CharacterStage stage;
    engine::Physics::SetGravity({0, -9.8f, 0});
    engine::Rigidbody* body = nullptr;
    engine::SceneObject* object = nullptr;
    const Vector3 start{0, 2, 0};
    const Vector3 aim{6, 3, 0};
    ThrowableStopTarget* target = MakeThrown(stage, start, aim, 10.0f, body, object);
    // Changed after the object has started, which still counts because the direction is chosen
    // when the simulation starts.
    target->ChoseHigherDirection = false;
    stage.prepareSimulation->Raise();
    EXPECT_TRUE(body->isKinematic);
    stage.simulationStarted->Raise();
    EXPECT_FALSE(body->isKinematic);
    const Vector3 launch = body->velocity();
    EXPECT_NEAR(launch.Magnitude(), 10.0f, 1e-4f);
    float closest = 100.0f;
    // Follows the flight for two seconds and keeps the nearest approach. Near the aim the body
    // moves about 0.18 per frame, so even on a perfect path the closest sample can lie up to 0.09
    // away.
    for (int i = 0; i < 100; ++i) {
        CharacterStage::Step(1);
        closest = std::min(closest, Vector3::Distance(body->position(), aim));
    }
    EXPECT_LT(closest, 0.1f) << "passes through the aim";
    // Mass 1 and throw speed 10 give 50. The value comes from the speed the throw was set to and
    // not from the body's speed after two seconds of flight.
    EXPECT_FLOAT_EQ(target->KineticEnergy(), 0.5f * 1.0f * 100.0f);
}

TEST(ThrowableStopTargetTest, TheArcIgnoresTheWorldsGravity) {
    CharacterStage stage;
    engine::Physics::SetGravity({0, -20, 0});
    engine::Rigidbody* body = nullptr;
    engine::SceneObject* object = nullptr;
    MakeThrown(stage, {0, 2, 0}, {6, 2, 0}, 10.0f, body, object);
    stage.simulationStarted->Raise();
    Vector3 high, low;
    // The expected launch is worked out with -9.8 while the world pulls at -20. With the aim level
    // and 6 away at speed 10, the two solutions rise at about 18 and 72 degrees, and the default
    // choice must be the steeper one.
    velmor::ProjectileHelper::ComputeDirectionToHitTargetWithSpeed({0, 2, 0}, {6, 2, 0}, -9.8f, 10.0f, high, low);
    EXPECT_EQ(body->velocity(), high * 10.0f) << "the higher arc, worked out under -9.8";
}

TEST(ThrowableStopTargetTest, StoppedWhenAllButStillAndBrakedAtAWinOtherwise) {
    CharacterStage stage;
    engine::Rigidbody* body = nullptr;
    engine::SceneObject* object = nullptr;
    ThrowableStopTarget* target = MakeThrown(stage, {0, 2, 0}, {6, 2, 0}, 10.0f, body, object);
    stage.simulationStarted->Raise();
    // The two velocities have lengths of about 0.094 and 0.1005. The order matters too: the second
    // leaves the body still moving, which the brake at the win below depends on.
    for (auto [v, stopped] : {std::pair{Vector3{0.05f, 0.08f, 0}, true}, std::pair{Vector3{0.1f, 0.01f, 0}, false}}) {
        body->SetVelocity(v);
        EXPECT_EQ(target->IsStopped(), stopped) << v.ToString();
    }
    stage.levelSucceed->Raise();
    EXPECT_FLOAT_EQ(body->drag, 3.0f);
}

// Content that leaves the hit drag off still gets it: the thrower sets it
// when it starts, and the hit and the win brake the body.
TEST(ThrowableStopTargetTest, AThrowerAuthoredWithoutHitDragTakesItWhenItStarts) {
    CharacterStage stage;
    engine::Rigidbody* body = nullptr;
    engine::SceneObject* object = nullptr;
    ThrowableStopTarget* target = MakeThrown(stage, {0, 2, 0}, {6, 2, 0}, 10.0f, body, object, false);
    // The field was written as false before the object woke, so this value comes from the
    // component's own start.
    EXPECT_TRUE(target->IncreaseDragOnHit);
    stage.simulationStarted->Raise();
    stage.hit->Raise();
    EXPECT_FLOAT_EQ(body->drag, 10.0f);
    // The win replaces the hit's drag of 10 with 3; it does not add to it.
    stage.levelSucceed->Raise();
    EXPECT_FLOAT_EQ(body->drag, 3.0f) << "still moving at the win";
}

// The clips are made along with the struct, one distinct asset each, while the pointers above them
// stay null until MakeThrownPerson fills them.
struct ThrownPerson {
    HumanThrowableStopTarget* target = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::AnimationPlayer* player = nullptr;
    Ragdoll ragdoll;
    engine::Collider* ownCollider = nullptr;
    engine::AnimationClip* idle = CharacterStage::Clip("Idle", 1.0f);
    engine::AnimationClip* flying = CharacterStage::Clip("Flying", 1.0f);
    engine::AnimationClip* halfWay = CharacterStage::Clip("HalfWay", 1.0f);
    engine::AnimationClip* close = CharacterStage::Clip("CloseToRopes", 1.0f);
    engine::AnimationClip* cheer = CharacterStage::Clip("Cheer", 1.0f);
};

// Sits in the unnamed namespace, so the helper of the same name in the motion tests does not clash
// with it. Gives null when no clip state is playing.
engine::AnimationClip* PlayingClip(engine::AnimationPlayer* player) {
    auto* state = dynamic_cast<engine::ClipState*>(player->current());
    return state == nullptr ? nullptr : state->clip();
}

// Builds the person as an outer object with its own body and capsule, and a model below it with
// the player and the bones. All of it is wired while inactive, then woken and stepped once.
void MakeThrownPerson(CharacterStage& stage, ThrownPerson& p, Vector3 at, Vector3 aim) {
    engine::SceneObject* o = engine::SceneObject::Create("ThrownPerson");
    o->SetActive(false);
    o->transform()->SetPosition(at);
    p.ownCollider = o->AddComponent<engine::CapsuleCollider>();
    p.body = o->AddComponent<engine::Rigidbody>();
    p.body->isKinematic = true;
    // A constraint other than none, so the tests can see it lifted for the turn and put back
    // afterwards.
    p.body->constraints = engine::RigidbodyConstraints::FreezeRotationY;
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    model->transform()->SetParent(o->transform(), false);
    p.player = model->AddComponent<engine::AnimationPlayer>();
    p.ragdoll = stage.MakeRagdoll(model);
    auto* target = o->AddComponent<HumanThrowableStopTarget>();
    Wire(target, stage);
    target->basicMotions.SetKinoraComponent(p.player);
    target->basicMotions.SetClip(BasicAnimType::DefaultIdle, p.idle);
    target->basicMotions.SetClip(BasicAnimType::SimulationStarted, p.flying);
    target->basicMotions.SetClip(BasicAnimType::LevelSucceed, p.cheer);
    target->basicMotions.AddExtraAnimation("HalfWay", p.halfWay);
    target->basicMotions.AddExtraAnimation("CloseToRopes", p.close);
    target->ragdollController = p.ragdoll.controller;
    // The two lists trade places when the person goes limp: the capsule is switched off and the
    // bone boxes are switched on, and a reset turns the capsule on again.
    target->defaultColliders = {p.ownCollider};
    target->ragdollColliders = {p.ragdoll.hips->sceneObject()->GetComponent<engine::Collider>(),
                                p.ragdoll.chest->sceneObject()->GetComponent<engine::Collider>()};
    target->stopTargetGotCloseEvent = stage.gotClose;
    engine::SceneObject* aimObject = engine::SceneObject::Create("Aim");
    aimObject->transform()->SetPosition(aim);
    target->ThrowPosition = aimObject->transform();
    target->ThrowSpeed = 9.0f;
    p.target = target;
    o->SetActive(true);
    CharacterStage::Step(1);
}

TEST(HumanThrowableStopTargetTest, TurnsForHalfTheTimeToTheGroundThenPlaysHalfWay) {
    CharacterStage stage;
    ThrownPerson p;
    MakeThrownPerson(stage, p, {0, 3, 0}, {5, 3, 0});
    EXPECT_EQ(PlayingClip(p.player), p.idle);
    EXPECT_FALSE(p.ragdoll.controller->ConvertedToRagdoll());
    // Created after the person has started, so it holds only what is logged from the throw onward.
    engine::LogCapture log;
    stage.simulationStarted->Raise();
    EXPECT_EQ(PlayingClip(p.player), p.flying);
    ASSERT_TRUE(p.target->IsTurning());
    const Vector3 v = p.body->velocity();
    // Solves 3 + v.y * t - 4.9 * t * t = 0 for the later time, the moment the body would reach
    // height 0. The steeper throw leaves with v.y near 8.5, which gives about 2.04 s, so the turn
    // lasts about 1.02 s.
    const float toGround = (v.y + std::sqrt(v.y * v.y + 2 * 9.8f * 3)) / 9.8f;
    const float half = toGround / 2;
    const Vector3 omega{90 / half, 0, 0};
    // The expected text is put together with the engine's own number formatting, so the comparison
    // does not hinge on how decimals are rounded. The rate is 90 degrees over the turn's time,
    // about 88 per second.
    EXPECT_TRUE(log.Contains("Rot dif : (90.00, 0.00, 0.00) angular velocity : " + omega.ToString() +
                             " time : " + engine::detail::FormatNumber(half)))
        << (log.Texts().empty() ? "" : log.Texts().back());
    EXPECT_EQ(p.body->constraints, engine::RigidbodyConstraints::None) << "free to turn";
    // The logged rate is in degrees while the body's is in radians: 88 degrees is about 1.54
    // radians, and half of that is about 0.77.
    EXPECT_NEAR(p.body->angularVelocity().x, omega.x * 3.14159265f / 180 * 0.5f, 1e-4f) << "half the plain rate";
    // Stops two frames before the turn is due to end, and the next step goes two frames past it.
    // The end is thus held to a window of four frames.
    CharacterStage::Step(CharacterStage::Frames(half) - 2);
    EXPECT_TRUE(p.target->IsTurning());
    EXPECT_EQ(PlayingClip(p.player), p.flying);
    CharacterStage::Step(4);
    EXPECT_FALSE(p.target->IsTurning());
    EXPECT_EQ(PlayingClip(p.player), p.halfWay);
    EXPECT_EQ(p.body->constraints, engine::RigidbodyConstraints::FreezeRotationY) << "given back";
    EXPECT_LT(engine::Quaternion::Angle(p.body->rotation(), engine::Quaternion::Euler(90, 0, 0)), 5.0f);
}

TEST(HumanThrowableStopTargetTest, AResetInTheAirStopsTheTurnAndStandsItIdleAtItsStart) {
    CharacterStage stage;
    ThrownPerson p;
    MakeThrownPerson(stage, p, {0, 3, 0}, {5, 3, 0});
    stage.simulationStarted->Raise();
    // Ten frames is 0.2 s, well inside a turn of about one second, so the events below arrive
    // while the person is still turning.
    CharacterStage::Step(10);
    stage.gotClose->Raise(); // not limp without convertRagdoll
    EXPECT_FALSE(p.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_EQ(PlayingClip(p.player), p.close);
    stage.resetGame->Raise();
    EXPECT_FALSE(p.target->IsTurning());
    EXPECT_EQ(p.body->constraints, engine::RigidbodyConstraints::FreezeRotationY);
    EXPECT_TRUE(p.body->isKinematic);
    EXPECT_EQ(p.body->position(), (Vector3{0, 3, 0}));
    EXPECT_EQ(PlayingClip(p.player), p.idle);
    // Ten of the turn's roughly 51 frames had passed, so 50 more go beyond the moment when it
    // would have ended and played HalfWay.
    CharacterStage::Step(CharacterStage::Frames(1.0f));
    EXPECT_EQ(PlayingClip(p.player), p.idle) << "no HalfWay after the reset";
    EXPECT_EQ(p.body->position(), (Vector3{0, 3, 0}));
}

TEST(HumanThrowableStopTargetTest, LimpNearTheRopesAndARagdollWhenHit) {
    CharacterStage stage;
    ThrownPerson p;
    MakeThrownPerson(stage, p, {0, 3, 0}, {5, 3, 0});
    p.target->convertRagdoll = true;
    stage.simulationStarted->Raise();
    CharacterStage::Step(5);
    // Read just before the event so that it can be compared with the hips. The bones must take
    // over the flight's velocity, because the person's own body turns kinematic and stops carrying
    // the motion.
    const Vector3 v = p.body->velocity();
    stage.gotClose->Raise();
    EXPECT_TRUE(p.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_EQ(p.ragdoll.hips->velocity(), v) << "the bones fly on";
    EXPECT_TRUE(p.body->isKinematic);
    EXPECT_FLOAT_EQ(p.body->drag, 2.0f);
    EXPECT_FALSE(p.ownCollider->enabled());
    EXPECT_TRUE(p.ragdoll.hips->sceneObject()->GetComponent<engine::Collider>()->enabled());
    EXPECT_EQ(PlayingClip(p.player), p.close);
    stage.resetGame->Raise();
    EXPECT_FALSE(p.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_TRUE(p.ownCollider->enabled());
    // A second throw after the reset, this time without the close event, shows that the hit alone
    // also makes the person a ragdoll.
    stage.simulationStarted->Raise();
    stage.hit->Raise();
    EXPECT_TRUE(p.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_TRUE(p.body->isKinematic);
    EXPECT_FLOAT_EQ(p.body->drag, 10.0f);
}

TEST(HumanThrowableStopTargetTest, AThrowThatNeverComesDownToTheGroundDoesNotTurn) {
    CharacterStage stage;
    engine::Physics::SetGravity({0, 0, 0});
    ThrownPerson p;
    MakeThrownPerson(stage, p, {0, -2, 0}, {4, -2, 0}); // below height 0, thrown flat
    // The flatter arc is needed. It leaves with v.y near 2.25, and 2.25 * 2.25 - 2 * 9.8 * 2 is
    // negative, so height 0 is never reached and there is no time to turn in. The steeper arc,
    // with v.y near 8.7, would cross it.
    p.target->ChoseHigherDirection = false;
    stage.simulationStarted->Raise();
    EXPECT_FALSE(p.target->IsTurning());
}

TEST(FreeFallStopTargetTest, FallsNoFasterThanItsLimitAndThePushEndsNearTheRopes) {
    CharacterStage stage;
    engine::SceneObject* o = engine::SceneObject::Create("Crate");
    o->SetActive(false);
    o->transform()->SetPosition({0, 40, 0});
    o->AddComponent<engine::BoxCollider>();
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    auto* crate = o->AddComponent<FreeFallStopTarget>();
    Wire(crate, stage);
    crate->MaxFallSpeed = 8.0f;
    crate->ApplyExtraForceBeforeGettingCloseToRopes = true;
    crate->ExtraForce = 20.0f;
    crate->TargetGotCloseEvent = stage.gotClose;
    o->SetActive(true);
    CharacterStage::Step(5);
    EXPECT_EQ(body->position(), (Vector3{0, 40, 0})) << "waits where it was put";
    stage.simulationStarted->Raise();
    CharacterStage::Step(5);
    // Five steps of 0.02 s under 20 + 9.81 give about 2.98, still below the limit of 8, so the
    // clamp does not disturb this check.
    EXPECT_NEAR(body->velocity().y, -(20.0f + 9.81f) * 5 * kStep, 0.05f) << "pushed down";
    stage.gotClose->Raise();
    EXPECT_FALSE(crate->applyExtraForce());
    const float before = body->velocity().y;
    CharacterStage::Step(1);
    EXPECT_NEAR(body->velocity().y - before, -9.81f * kStep, 1e-3f) << "falls on by gravity alone";
    CharacterStage::Step(50);
    // One step of gravity, 0.196, may be added after the clamp, so the limit is allowed to be
    // passed by that much.
    EXPECT_LE(body->velocity().Magnitude(), 8.0f + 9.81f * kStep + 1e-3f) << "clamped each step";
    EXPECT_FALSE(crate->IsStopped());
    // The fall from 40 takes about five seconds at a limit of 8. With the 56 falling frames
    // already stepped, this makes a little over seven seconds, enough to land and settle.
    CharacterStage::Step(CharacterStage::Frames(6.0f));
    EXPECT_TRUE(crate->IsStopped()) << "at rest on the ground";
    // Mass 1 at the speed limit of 8 gives 32, although the crate is at rest. The energy comes
    // from MaxFallSpeed and not from the current velocity.
    EXPECT_FLOAT_EQ(crate->KineticEnergy(), 0.5f * 64.0f);
}

TEST(HumanFallingStopTargetTest, BecomesARagdollWhoseFirstBoneFallsAtTheClampedSpeed) {
    CharacterStage stage;
    auto* startFalling = CharacterStage::Asset<velmor::GameEvent>("StartFalling");
    auto* levelStopped = CharacterStage::Asset<velmor::GameEvent>("LevelStopped");
    engine::SceneObject* o = engine::SceneObject::Create("Faller");
    o->SetActive(false);
    o->transform()->SetPosition({0, 20, 0});
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    o->AddComponent<engine::CapsuleCollider>();
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    model->transform()->SetParent(o->transform(), false);
    engine::Animator* animator = CharacterStage::AddAnimator(model);
    Ragdoll ragdoll = stage.MakeRagdoll(model);
    auto* faller = o->AddComponent<HumanFallingStopTarget>();
    Wire(faller, stage);
    faller->ragdollController = ragdoll.controller;
    faller->startFallingEvent = startFalling;
    faller->levelStoppedEvent = levelStopped;
    faller->maxFallSpeed = 6.0f;
    o->SetActive(true);
    CharacterStage::Step(1);
    // The sum of the two bones, 3 + 2, without the person's own body. At the limit of 6, the
    // energy below is 0.5 * 5 * 36 = 90.
    EXPECT_FLOAT_EQ(faller->totalMass(), 5.0f);
    EXPECT_FLOAT_EQ(faller->KineticEnergy(), 0.5f * 5.0f * 36.0f);

    startFalling->Raise();
    // Died is a trigger parameter, and GetBool reads it as true once it has been set.
    EXPECT_TRUE(animator->GetBool("Died"));
    EXPECT_FALSE(body->isKinematic);
    // Without a clamp, 1.5 s of falling would reach about 14.7, so staying near 6 shows that the
    // limit is at work before the ragdoll takes over.
    CharacterStage::Step(CharacterStage::Frames(1.5f));
    EXPECT_LE(body->velocity().Magnitude(), 6.0f + 9.81f * kStep + 1e-3f) << "its own body is watched first";
    levelStopped->Raise();
    EXPECT_FALSE(animator->enabled());
    EXPECT_TRUE(body->isKinematic);

    stage.simulationStarted->Raise();
    EXPECT_TRUE(ragdoll.controller->ConvertedToRagdoll());
    // The bones start straight down at the full limit, even though the person's own body had just
    // been made kinematic.
    EXPECT_EQ(ragdoll.hips->velocity(), (Vector3{0, -6, 0}));
    float fastest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        CharacterStage::Step(1);
        fastest = std::max(fastest, ragdoll.hips->velocity().Magnitude());
    }
    // Guards the speed check that follows, which only says something about the clamp while the
    // hips are still falling freely.
    ASSERT_GT(ragdoll.hips->transform()->position().y, 3.0f) << "still in the air";
    // Unclamped it would pass 8.9; the chest's pull through the hinge adds a little within a step.
    EXPECT_LT(fastest, 6.5f);
    EXPECT_FALSE(faller->IsStopped()) << "still falling";
    // Only the hips are changed, and no frame is stepped. IsStopped thus follows the first bone's
    // upward motion directly, even at a speed of 0.5.
    ragdoll.hips->SetVelocity({0, 0.5f, 0});
    EXPECT_TRUE(faller->IsStopped()) << "its first bone moves up";
    stage.resetGame->Raise();
    EXPECT_FALSE(ragdoll.controller->ConvertedToRagdoll());
    // The local place that MakeRagdoll gave the hips, so the reset undoes the whole fall of the
    // bone relative to the model.
    EXPECT_EQ(ragdoll.hips->transform()->localPosition(), (Vector3{0, 0.1f, 0}));
}

} // namespace
} // namespace game::test
