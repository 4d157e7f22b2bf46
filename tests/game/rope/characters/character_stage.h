/*
 * Puts the engine into play mode with a fixed step and builds the scenery the character tests
 * share. The stage is constructed first: its events are member initialisers, and its constructor
 * body then sets the step and lays the ground. Tests assign the events to the components they
 * build, raise them to drive the characters, and call Step to let time pass between a raise and a
 * check. The makers are static and touch no stage member.
 */
#pragma once
// A small level for the characters and people: the level's event assets,
// a hazards list, a frictionless ground whose top is at height 0, and
// makers for clips, an animation player, an animator with the people's
// parameters and a real ragdoll (two bone bodies on a hinge under a model).
//
//   CharacterStage stage;
//   Ragdoll r = stage.MakeRagdoll(model);        // bones kinematic until switched
//   stage.Step(10);                              // ten 0.02 s frames

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "studio/data/data_assets.h"
#include "studio/events/game_event.h"
#include "studio/scene/ragdoll_controller.h"

namespace game::test {

// Serves as both the physics step and the frame length given to Application::Step, so the two
// advance together. Tests also predict speeds with it: gravity adds 9.81 * 0.02 = 0.196 per step.
constexpr float kStep = 0.02f;

struct Ragdoll {
    velmor::RagdollController* controller = nullptr;
    engine::Rigidbody* hips = nullptr;
    engine::Rigidbody* chest = nullptr;
};

class CharacterStage {
public:
    CharacterStage() {
        engine::Application::SetPlaying(true);
        engine::Time::SetFixedDeltaTime(kStep);
        slippery = engine::DataAsset::Create<engine::PhysicMaterial>();
        slippery->dynamicFriction = 0.0f;
        slippery->staticFriction = 0.0f;
        // Minimum takes the smaller friction of two touching surfaces, so the zeros above win
        // whatever material lands on the ground.
        slippery->frictionCombine = engine::PhysicMaterialCombine::Minimum;
        ground = engine::SceneObject::Create("Ground");
        // The box is 1 high, so its centre at -0.5 puts the top face at 0. Its sides reach 30 out
        // from the origin.
        ground->transform()->SetPosition({0, -0.5f, 0});
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->size = {60, 1, 60};
        box->SetSharedMaterial(slippery);
    }
    // A copy would skip the constructor body and share the same assets and ground, so copying is
    // ruled out.
    CharacterStage(const CharacterStage&) = delete;
    CharacterStage& operator=(const CharacterStage&) = delete;

    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Application::Step(kStep);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, because the cast alone would cut a
    // quotient just under a whole number down by one. 1.0 s gives 50 frames. Meant for times of
    // zero or more.
    static int Frames(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }

    template <class T>
    static T* Asset(const std::string& name) {
        // Each call makes a new asset, even for a name already used. Tests therefore tell clips
        // apart by pointer and not by name.
        T* asset = engine::DataAsset::Create<T>();
        asset->SetName(name);
        return asset;
    }
    static engine::AnimationClip* Clip(const std::string& name, float length) {
        auto* clip = Asset<engine::AnimationClip>(name);
        clip->length = length;
        return clip;
    }

    // An animator whose controller knows the people's parameters.
    static engine::Animator* AddAnimator(engine::SceneObject* object) {
        auto* controller = engine::DataAsset::Create<engine::AnimatorController>();
        using T = engine::AnimatorParameterType;
        for (auto [name, type] : {std::pair{"Speed", T::Float}, std::pair{"Jumping", T::Bool},
                                  std::pair{"Died", T::Trigger}, std::pair{"Idle", T::Trigger}}) {
            engine::AnimatorParameter p;
            p.name = name;
            p.type = type;
            controller->parameters.push_back(p);
        }
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetController(controller);
        return animator;
    }

    // Hips and chest (boxes with mass 3 and 2) held by a hinge, under model,
    // with the ragdoll switch on model. Call before model's object wakes.
    static Ragdoll MakeRagdoll(engine::SceneObject* model) {
        Ragdoll ragdoll;
        ragdoll.hips = Bone("Hips", model->transform(), {0, 0.1f, 0}, 3.0f);
        ragdoll.chest = Bone("Chest", model->transform(), {0, 0.6f, 0}, 2.0f);
        // The hinge sits on the chest with its anchor 0.25 below the chest's centre, at 0.6 - 0.25
        // = 0.35 in the model. That is the middle of the gap between the hips' top at 0.325 and
        // the chest's bottom at 0.375.
        auto* hinge = ragdoll.chest->sceneObject()->AddComponent<engine::HingeJoint>();
        hinge->anchor = {0, -0.25f, 0};
        hinge->SetConnectedBody(ragdoll.hips);
        ragdoll.controller = model->AddComponent<velmor::RagdollController>();
        // The order matters: the hips come first, and the falling person's test expects the first
        // bone to be the one that is watched.
        ragdoll.controller->rigidbodies = {ragdoll.hips, ragdoll.chest};
        ragdoll.controller->SetSetKinematicOnStart(true); // bone colliders off while animated
        return ragdoll;
    }

    velmor::GameEvent* prepareSimulation = Asset<velmor::GameEvent>("PrepareSimulation");
    velmor::GameEvent* simulationStarted = Asset<velmor::GameEvent>("SimulationStarted");
    velmor::GameEvent* levelSucceed = Asset<velmor::GameEvent>("LevelSucceed");
    velmor::GameEvent* levelFailed = Asset<velmor::GameEvent>("LevelFailed");
    velmor::GameEvent* hit = Asset<velmor::GameEvent>("Hit");
    velmor::GameEvent* resetGame = Asset<velmor::GameEvent>("ResetGame");
    velmor::GameEvent* gotClose = Asset<velmor::GameEvent>("StopTargetGotClose");
    velmor::SceneObjectListData* stopTargets = Asset<velmor::SceneObjectListData>("StopTargets");
    engine::PhysicMaterial* slippery = nullptr;
    engine::SceneObject* ground = nullptr;

private:
    static engine::Rigidbody* Bone(const std::string& name, engine::Transform* parent, engine::Vector3 local,
                                   float mass) {
        engine::SceneObject* bone = engine::SceneObject::Create(name);
        bone->transform()->SetParent(parent, false);
        bone->transform()->SetLocalPosition(local);
        bone->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.45f, 0.2f};
        auto* body = bone->AddComponent<engine::Rigidbody>();
        body->mass = mass;
        // Kinematic bones stay where the model holds them, so gravity does not pull them down
        // before the ragdoll is switched on.
        body->isKinematic = true;
        return body;
    }
};

} // namespace game::test
