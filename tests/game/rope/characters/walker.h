/*
 * Builds a ready-to-run person for a test and hands back raw pointers to the parts the test will
 * poke. The level type is a template parameter, so one builder serves each stage that exposes the
 * same event and stop-target members. The object stays inactive while components are added and
 * fields are wired, and is activated last; one step then runs before the caller gets it.
 */
#pragma once
// A walking person on any level with the level's events and hazards list:
// a 60 kg upright capsule, a model holding the animator and a real ragdoll,
// and (for the jumping person) its own trigger reporter.
//
//   auto w = MakeWalker(level, slippery, {0, 0.9f, 0}, {0, 0, 1.5f});

#include <type_traits>

#include "character_stage.h"
#include "game/rope/characters/human_jumping_stop_target.h"
#include "game/rope/characters/human_walking_target.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/interaction_controller.h"

namespace game::test {

template <class Person>
struct Walker {
    Person* target = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* model = nullptr;
    Ragdoll ragdoll;
};

// Person is named by the caller or defaults to the walker; Level is deduced from the first
// argument. A null material leaves the capsule's own material in place.
template <class Person = HumanWalkingTarget, class Level>
Walker<Person> MakeWalker(Level& stage, engine::PhysicMaterial* material, engine::Vector3 at, engine::Vector3 velocity,
                          float force = 2.0f) {
    engine::SceneObject* o = engine::SceneObject::Create("Walker");
    o->SetActive(false);
    o->transform()->SetPosition(at);
    auto* capsule = o->AddComponent<engine::CapsuleCollider>();
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    if (material != nullptr) capsule->SetSharedMaterial(material);
    Walker<Person> w;
    w.body = o->AddComponent<engine::Rigidbody>();
    w.body->mass = 60.0f;
    w.body->isKinematic = true;
    w.body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    engine::SceneObject* model = engine::SceneObject::Create("Model");
    model->transform()->SetParent(o->transform(), false);
    // Half the capsule's 1.8 height, so the model's origin sits at the capsule's lowest point:
    // with the person at y = 0.9 it is at y = 0.
    model->transform()->SetLocalPosition({0, -0.9f, 0});
    w.model = model->transform();
    w.animator = CharacterStage::AddAnimator(model);
    w.ragdoll = CharacterStage::MakeRagdoll(model);
    // Must be a compile-time branch: the discarded half isn't instantiated, so other Person types
    // need no TriggerController member.
    if constexpr (std::is_same_v<Person, HumanJumpingStopTarget>) {
        auto* collector = o->AddComponent<velmor::TriggerEnterCollector>();
        auto* reporter = o->AddComponent<velmor::TriggerController>();
        reporter->selfInteractionControl = true;
        reporter->triggerCollector = collector;
        w.target = o->AddComponent<Person>();
        w.target->TriggerController = reporter;
    } else {
        w.target = o->AddComponent<Person>();
    }
    w.target->MovementVelocity = velocity;
    w.target->Force = force;
    w.target->Model = model->transform();
    w.target->Animator = w.animator;
    w.target->PrepareAnimationDuration = 1.0f;
    w.target->StopTargets = stage.stopTargets;
    w.target->SimulationStartedEvent = stage.simulationStarted;
    w.target->PrepareToSimulationEvent = stage.prepareSimulation;
    w.target->LevelSuccedEvent = stage.levelSucceed;
    w.target->LevelFailedEvent = stage.levelFailed;
    w.target->HitEvent = stage.hit;
    w.target->ResetEvent = stage.resetGame;
    o->SetActive(true);
    CharacterStage::Step(1);
    return w;
}

} // namespace game::test
