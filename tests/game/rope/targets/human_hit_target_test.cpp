// A person in the hazard's path: scared still by a close hazard, a ragdoll
// when hit, happy at success, animated again after a reset.

#include <gtest/gtest.h>

#include "../hazards/hazard_level.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "game/rope/targets/human_hit_target.h"

namespace game::test {
namespace {

using engine::Vector3;

// Handles to one built person. The target and the body sit on the parent object, the animator and
// the ragdoll on its child "Model", so a test can act on the target and read the effect on the
// other three. The pointers own nothing.
struct Person {
    HumanHitTarget* target = nullptr;
    engine::Animator* animator = nullptr;
    velmor::RagdollController* ragdoll = nullptr;
    engine::Rigidbody* body = nullptr;
};

// Builds the person piece by piece and wires its prepare, success and reset events to the level's
// own assets, so raising one of those in a test reaches this person. gotClose may be null, as in
// the tests that raise no close-hazard event.
Person MakePerson(HazardLevel& level, velmor::GameEvent* gotClose) {
    auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
    using T = engine::AnimatorParameterType;
    // The controller needs each parameter declared with its type before a test can read it back.
    // Four of them are triggers, which the tests read through GetBool.
    for (auto [name, type] : {std::pair{"Speed", T::Float}, std::pair{"AnimationSpeed", T::Float},
                              std::pair{"HappyAnimationIndex", T::Int}, std::pair{"Scare", T::Trigger},
                              std::pair{"Died", T::Trigger}, std::pair{"Happy", T::Trigger}, std::pair{"Idle", T::Trigger}}) {
        engine::AnimatorParameter p;
        p.name = name;
        p.type = type;
        controller->parameters.push_back(p);
    }
    engine::SceneObject* o = engine::SceneObject::Create("Person");
    // Kept inactive until the fields below are filled, so the target is not activated half wired.
    o->SetActive(false);
    o->transform()->SetPosition({8, 0.9f, 0});
    o->AddComponent<engine::CapsuleCollider>();
    Person person;
    person.body = o->AddComponent<engine::Rigidbody>();
    // Without gravity the body gains no downward speed, which lets the walking test compare the
    // whole velocity vector exactly.
    person.body->useGravity = false;
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    model->transform()->SetParent(o->transform(), false);
    person.animator = model->AddComponent<engine::Animator>();
    person.animator->SetController(controller);
    person.ragdoll = model->AddComponent<velmor::RagdollController>();
    person.target = o->AddComponent<HumanHitTarget>();
    person.target->RagdollController = person.ragdoll;
    person.target->MovementVelocity = {0, 0, 1};
    person.target->PrepareSimulationEvent = level.prepareSimulation;
    person.target->StopTargetGotCloseEvent = gotClose;
    person.target->OnLevelSucceedEvent = level.levelSucceed;
    person.target->ResetEvent = level.resetGame;
    o->SetActive(true);
    // One step runs after activation, so each test starts from a person that has already been
    // through a frame.
    RopeLevel::Step(1);
    return person;
}

TEST(HumanHitTargetTest, ADangerStopsTheWalkerWithAScare) {
    HazardLevel level;
    auto* gotClose = level.Asset<velmor::GameEvent>("StopTargetGotClose");
    Person person = MakePerson(level, gotClose);
    level.prepareSimulation->Raise();
    // The walk animation changes as soon as the event is raised, before any step; the body's
    // velocity is checked two steps later.
    EXPECT_FLOAT_EQ(person.animator->GetFloat("Speed"), 1.0f);
    RopeLevel::Step(2);
    EXPECT_EQ(person.body->velocity(), (Vector3{0, 0, 1}));
    gotClose->Raise();
    EXPECT_FLOAT_EQ(person.animator->GetFloat("Speed"), 0.0f);
    // Read before the next step, while the trigger is still set.
    EXPECT_TRUE(person.animator->GetBool("Scare"));
    RopeLevel::Step(2);
    EXPECT_EQ(person.body->velocity(), Vector3{}) << "stands still";
}

TEST(HumanHitTargetTest, AHitPersonGoesLimpAndPlaysNothingAtSuccess) {
    HazardLevel level;
    Person person = MakePerson(level, nullptr);
    engine::Collision hit;
    // The collision is made by hand and passed straight to the target, so no physics contact is
    // needed. It names the car's body as the other side and carries one default contact, so the
    // contact list is not empty.
    hit.rigidbody = level.carBody;
    hit.contacts.push_back({});
    person.target->OnCollision(hit);
    EXPECT_TRUE(person.ragdoll->ConvertedToRagdoll());
    EXPECT_TRUE(person.body->isKinematic);
    EXPECT_FALSE(person.target->sceneObject()->GetComponent<engine::CapsuleCollider>()->enabled());
    // Success comes after the hit, so the same event that makes a standing person happy must leave
    // this one's trigger unset.
    level.levelSucceed->Raise();
    EXPECT_FALSE(person.animator->GetBool("Happy"));
    // The reset undoes the ragdoll and sets the idle trigger, but the record of the hit outlives
    // it.
    level.resetGame->Raise();
    EXPECT_FALSE(person.ragdoll->ConvertedToRagdoll()) << "animated again";
    EXPECT_TRUE(person.animator->GetBool("Idle"));
    EXPECT_TRUE(person.target->DidHit()) << "but still hit";
}

TEST(HumanHitTargetTest, AStandingPersonIsHappyAtSuccess) {
    HazardLevel level;
    Person person = MakePerson(level, nullptr);
    level.levelSucceed->Raise();
    EXPECT_TRUE(person.animator->GetBool("Happy"));
    const int index = person.animator->GetInteger("HappyAnimationIndex");
    // Either index is accepted, so the test does not depend on which happy animation is picked.
    EXPECT_TRUE(index == 0 || index == 1);
}

} // namespace
} // namespace game::test
