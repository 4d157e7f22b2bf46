/*
 * Walks a person with a ragdoll toward a goal and checks what pushes, kills, cuts, stops and
 * resets it, then how SpinMapData lists such people and keeps them off its pins. SpinPerson builds
 * the physics body, the collectors with their controllers, and a child model carrying the bones
 * and the animation player. Thrown balls reach the person through the collision controller and its
 * group filter, while other tests call Die directly with a contact point. The walk and the cut run
 * over several frames, so the steps between the checks matter.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_player.h"
#include "engine/physics/capsule_collider.h"
#include "framework/actors/flow/game_mode_listener_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "game/rope/mechanisms/human_spin_level_stop_target.h"
#include "game/rope/mechanisms/slicable_ragdoll.h"
#include "game/rope/mechanisms/spin_map_data.h"
#include "game/rope/mechanisms/spiner.h"
#include "mechanism_stage.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/physics_interaction_filter.h"

namespace game::test {
namespace {

using engine::Vector3;

// A person at (0, 0.9, -5) walking to a goal at z = 5, its ragdoll's hips
// at height 0.1 and chest at 0.6, killed only by bodies of the group "Blade".
struct SpinPerson {
    MechanismStage stage;
    HumanSpinLevelStopTarget* person = nullptr;
    engine::SceneObject* model = nullptr;
    engine::AnimationPlayer* player = nullptr;
    Ragdoll ragdoll;
    velmor::GameEvent* reached = CharacterStage::Asset<velmor::GameEvent>("TargetReached");
    engine::Transform* goal = engine::SceneObject::Create("Goal")->transform();
    int reachedCount = 0;

    explicit SpinPerson(bool slicable = true) {
        goal->SetPosition({0, 0.9f, 5});
        reached->AddInstantListener([this](engine::Boxed) { ++reachedCount; });
        engine::SceneObject* object = engine::SceneObject::Create("Person");
        object->SetActive(false);
        object->transform()->SetPosition({0, 0.9f, -5});
        // Starts turned a quarter away from the goal, so facing it later shows that the person
        // turned by itself.
        object->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        // Without friction the expected speeds are the sum of the pushes alone.
        capsule->SetSharedMaterial(stage.slippery);
        object->AddComponent<engine::Rigidbody>()->constraints = engine::RigidbodyConstraints::FreezeRotation;
        auto* triggers = object->AddComponent<velmor::TriggerEnterCollector>();
        auto* trigger = object->AddComponent<velmor::TriggerController>();
        trigger->selfInteractionControl = true;
        trigger->triggerCollector = triggers;
        auto* collisions = object->AddComponent<velmor::CollisionEnterCollector>();
        auto* collision = object->AddComponent<velmor::CollisionController>();
        collision->selfInteractionControl = true;
        collision->triggerCollector = collisions;
        collision->spesificGroup = "Blade";

        model = engine::SceneObject::Create("Model");
        model->transform()->SetParent(object->transform(), false);
        // The person's centre stands at 0.9, half of the capsule's height, so this puts the
        // model's origin at ground level and the bone heights count from there.
        model->transform()->SetLocalPosition({0, -0.9f, 0});
        ragdoll = CharacterStage::MakeRagdoll(model);
        player = model->AddComponent<engine::AnimationPlayer>();
        if (slicable) model->AddComponent<SlicableRagdoll>();

        person = object->AddComponent<HumanSpinLevelStopTarget>();
        person->StopTargets = stage.stopTargets;
        person->SimulationStartedEvent = stage.simulationStarted;
        person->LevelSuccedEvent = stage.levelSucceed;
        person->LevelFailedEvent = stage.levelFailed;
        person->HitEvent = stage.hit;
        person->ResetEvent = stage.resetGame;
        person->_triggerController = trigger;
        person->_collisionController = collision;
        person->_movementPosition = goal;
        person->force_ = 3;
        person->_speed = 1;
        person->_ragdollController = ragdoll.controller;
        person->_basicMotions.SetKinoraComponent(player);
        for (BasicAnimType type : {BasicAnimType::DefaultIdle, BasicAnimType::SimulationStarted,
                                   BasicAnimType::LevelFailed})
            person->_basicMotions.SetClip(type, CharacterStage::Clip("clip", 10.0f));
        person->_targetReachedEvent = reached;
        // Activated last, so the component wakes with its controllers, goal, clips and events
        // already assigned.
        object->SetActive(true);
        stage.Step(1);
    }

    engine::Rigidbody* body() const { return person->body(); }

    // A ball of the group rolled at the person from its side.
    engine::Rigidbody* Throw(const std::string& group) {
        engine::SceneObject* ball = engine::SceneObject::Create("Ball");
        // The surfaces start 2 - 0.4 - 0.3 = 1.3 apart, which at speed 6 takes about 0.22 s, or 11
        // steps; the 30 steps run after a throw leave room to spare. The start is measured from
        // where the person is now, so a second throw still finds it after the walk.
        ball->transform()->SetPosition(person->transform()->position() + Vector3{-2, -0.4f, 0});
        ball->AddComponent<engine::SphereCollider>()->radius = 0.4f;
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->SetVelocity({6, 0, 0});
        ball->AddComponent<velmor::PhysicsInteractionGroup>()->GroupName = group;
        return body;
    }
};

TEST(HumanSpinLevelStopTarget, WalksToItsGoalPushedOnlyBelowItsSpeedAndAlwaysFacingIt) {
    SpinPerson s;
    ExpectNear(s.person->transform()->forward(), {0, 0, 1}); // turned to its goal when created
    s.stage.simulationStarted->Raise();
    EXPECT_TRUE(s.person->IsWalking());
    s.stage.Step(10);
    // Ten pushes of 3 * 0.02 make 0.6, still under the speed limit of 1, so none of them is held
    // back.
    EXPECT_NEAR(s.body()->velocity().z, 10 * 3 * kStep, 0.01f);
    // At or above its speed, no push; the facing still follows the goal.
    s.body()->SetVelocity({1.5f, 0, 0});
    s.stage.Step(5);
    EXPECT_NEAR(s.body()->velocity().z, 3 * kStep, 1e-3f); // only the push already queued
    EXPECT_NEAR(s.body()->velocity().x, 1.5f, 1e-3f);
    // Height is scaled out before normalising, so the check compares the heading alone.
    const Vector3 toGoal = Vector3::Normalize(Vector3::Scale(s.goal->position() - s.person->transform()->position(), {1, 0, 1}));
    ExpectNear(s.person->transform()->forward(), toGoal, 1e-3f);
}

TEST(HumanSpinLevelStopTarget, OnlyAPassedCollisionKills) {
    SpinPerson s;
    s.stage.simulationStarted->Raise();
    // The same throw under another group name, so the group is what decides between living and
    // dying.
    s.Throw("Other");
    s.stage.Step(30);
    EXPECT_FALSE(s.person->IsDead());
    s.Throw("Blade");
    s.stage.Step(30);
    EXPECT_TRUE(s.person->IsDead());
    EXPECT_TRUE(s.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_TRUE(s.body()->isKinematic);
    EXPECT_FALSE(s.person->sceneObject()->GetComponent<engine::Collider>()->enabled());
}

TEST(HumanSpinLevelStopTarget, DiesAsARagdollWithOneAndAHalfTimesItsVelocityAndIsCutTwoFramesLater) {
    SpinPerson s;
    s.stage.simulationStarted->Raise();
    s.body()->SetVelocity({0, 0, 1});
    s.person->Die({0, 0.2f, -5});
    // Checked before any frame runs: Die itself hands the bones 1 * 1.5 = 1.5.
    ExpectNear(s.ragdoll.hips->velocity(), {0, 0, 1.5f});
    EXPECT_FALSE(s.player->enabled());
    s.stage.Step(1);
    // The player is disabled by the death but still present for this one frame; removing it
    // belongs to the next.
    EXPECT_NE(s.model->GetComponent<engine::AnimationPlayer>(), nullptr);
    EXPECT_FALSE(s.person->IsWalking()); // its routine ended with the death
    // The second frame asks for the cut (the player goes first); the cut itself follows.
    s.stage.Step(1);
    EXPECT_EQ(s.model->GetComponent<engine::AnimationPlayer>(), nullptr);
    EXPECT_NE(s.model->GetComponent<SlicePending>(), nullptr);
    EXPECT_EQ(engine::SceneObject::Find("Model (cut)"), nullptr);
    s.stage.Step(2);
    // The cut went between the contact (0.2) and 0.3 above it: hips below, chest above.
    engine::SceneObject* upper = engine::SceneObject::Find("Model (cut)");
    // With the plane between 0.2 and 0.5, the hips at 0.1 stay with the model and the chest at 0.6
    // goes to the new piece.
    ASSERT_NE(upper, nullptr);
    EXPECT_TRUE(s.ragdoll.chest->transform()->IsChildOf(*upper->transform()));
    EXPECT_TRUE(s.ragdoll.hips->transform()->IsChildOf(*s.model->transform()));
    EXPECT_EQ(s.model->GetComponent<engine::AnimationPlayer>(), nullptr); // destroyed before the cut
    EXPECT_FALSE(s.ragdoll.chest->isKinematic);
    // The pieces keep moving as the body did before the cut.
    EXPECT_GT(s.ragdoll.chest->velocity().z, 1.0f);
}

TEST(HumanSpinLevelStopTarget, APersonWithoutASlicableRagdollDiesUncut) {
    SpinPerson s(false);
    s.person->Die({0, 0.2f, -5});
    // One frame more than the four in which the slicable person above was cut.
    s.stage.Step(5);
    EXPECT_TRUE(s.person->IsDead());
    EXPECT_EQ(engine::SceneObject::Find("Model (cut)"), nullptr);
}

TEST(HumanSpinLevelStopTarget, TheLevelsEndStopsTheWalkWithDragTwoAndALossPlaysTheFailureOnlyWhenAlive) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead);
        engine::ResetEngineState();
        SpinPerson s;
        s.stage.simulationStarted->Raise();
        s.stage.Step(5);
        if (dead) s.person->Die({0, 0.2f, -5});
        s.stage.levelFailed->Raise();
        EXPECT_TRUE(s.person->IsGameEnded());
        // Dying leaves the last played type alone, so a dead person still shows the one from the
        // start of the simulation.
        EXPECT_EQ(s.person->_basicMotions.LastPlayedAnimationType,
                  dead ? BasicAnimType::SimulationStarted : BasicAnimType::LevelFailed);
        // The ended flag is set during the raise, but the walk stops and the drag is checked a
        // frame later, once the routine has had its turn.
        s.stage.Step(1);
        EXPECT_FALSE(s.person->IsWalking());
        EXPECT_EQ(s.body()->drag, 2.0f);
        EXPECT_EQ(s.body()->angularDrag, 2.0f);
    }
}

TEST(HumanSpinLevelStopTarget, ReachingASpinnersTriggerIsReportedAndNoOtherTrigger) {
    for (bool spinner : {false, true}) {
        SCOPED_TRACE(spinner);
        engine::ResetEngineState();
        SpinPerson s;
        engine::SceneObject* zone = engine::SceneObject::Create("Zone");
        zone->transform()->SetPosition({0, 0.9f, -3});
        auto* sphere = zone->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.5f;
        sphere->isTrigger = true;
        zone->AddComponent<engine::Rigidbody>()->isKinematic = true;
        if (spinner) {
            engine::SceneObject::Create("GameMode")->AddComponent<kestrun::ZidazizGameModeBehaviourController>();
            // A trigger alone is not reported; the zone counts once it carries this component.
            zone->AddComponent<Spiner>();
        }
        s.stage.simulationStarted->Raise();
        // These 200 steps are 4 s. Pushed at 3, the person reaches speed 1 after a third of a
        // second and covers about 3.8, ending near z = -1.2. The zone ends at -2.5, so a capsule
        // of radius 0.3 has left it past -2.2.
        s.stage.Step(200);
        EXPECT_GT(s.person->transform()->position().z, -2.0f) << "walked through the zone";
        EXPECT_EQ(s.reachedCount, spinner ? 1 : 0);
    }
}

TEST(HumanSpinLevelStopTarget, AResetPutsThePersonBackButItStaysDead) {
    // Not slicable, so the model stays in one piece for the reset to restore.
    SpinPerson s(false);
    s.stage.simulationStarted->Raise();
    // Twenty frames carry the person off its starting place, so the position check below shows
    // that the reset moved it back.
    s.stage.Step(20);
    s.person->Die({0, 0.2f, -5});
    s.stage.resetGame->Raise();
    EXPECT_TRUE(s.person->IsDead());
    ExpectNear(s.person->transform()->position(), {0, 0.9f, -5});
    EXPECT_FALSE(s.ragdoll.controller->ConvertedToRagdoll());
    EXPECT_TRUE(s.player->enabled());
    EXPECT_EQ(s.person->_basicMotions.LastPlayedAnimationType, BasicAnimType::DefaultIdle);
}

TEST(SpinMapData, ItsPeopleNeverTouchTheSpinningPinsAndItListsThem) {
    SpinPerson s;
    engine::SceneObject* pinObject = engine::SceneObject::Create("Pin1");
    pinObject->SetActive(false);
    auto* pinCollider = pinObject->AddComponent<engine::SphereCollider>();
    auto* pin = pinObject->AddComponent<RopePin>();
    pinObject->SetActive(true);
    engine::SceneObject* mapObject = engine::SceneObject::Create("SpinMap");
    mapObject->SetActive(false);
    auto* map = mapObject->AddComponent<SpinMapData>();
    map->SpinningPins = {pin};
    map->StopTargets_ = {s.person};
    // Activation is when the map becomes the instance, gathers the pins' colliders and turns off
    // their collisions with the people, so both lists have to be filled before it.
    mapObject->SetActive(true);
    EXPECT_EQ(SpinMapData::Instance(), map);
    ASSERT_EQ(map->PinColliders.size(), 1u);
    EXPECT_EQ(map->PinColliders[0].get(), pinCollider);
    // The argument true includes inactive children, so the colliders of the bones are checked
    // along with the capsule.
    for (engine::Collider* own : s.person->sceneObject()->GetComponentsInChildren<engine::Collider>(true))
        EXPECT_TRUE(engine::Physics::GetIgnoreCollision(own, pinCollider)) << own->sceneObject()->name();

    ASSERT_EQ(map->StopTargets().size(), 1u);
    EXPECT_FALSE(map->StopTargets()[0]->IsDead());
    s.person->Die({0, 0.2f, -5});
    // The entry reports the person's present state, so the death shows without a refresh.
    EXPECT_TRUE(map->StopTargets()[0]->IsDead());
    // With the list emptied by hand, its one entry can come back only through the refresh, which
    // finds the person although it is dead.
    map->StopTargets_.clear();
    map->RefreshStopTargets();
    EXPECT_EQ(map->StopTargets().size(), 1u);
}

} // namespace
} // namespace game::test
