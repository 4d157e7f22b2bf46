#pragma once
// The characters' stage (events, frictionless ground at height 0, clips,
// ragdolls) with makers for the bodies the mechanisms drive.
//
//   MechanismStage stage;
//   auto* tow = stage.Body<TowController>("Cart", {0, 0.3f, 0});
//   stage.Wire(*tow); stage.Step(1);                 // first-frame start
//   stage.simulationStarted->Raise();

#include <gtest/gtest.h>

#include <string>

#include "../characters/character_stage.h"
#include "engine/math/quaternion.h"
#include "game/rope/mechanisms/tow_controller.h"

namespace game::test {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MechanismStage : public CharacterStage {
public:
    // A box body on the ground carrying a component T.
    template <class T>
    T* Body(const std::string& name, engine::Vector3 position, engine::Vector3 size = {1, 0.6f, 1.6f}) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->SetActive(false);
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->SetSharedMaterial(slippery);
        object->AddComponent<engine::Rigidbody>()->isKinematic = true;
        T* component = object->AddComponent<T>();
        return component;
    }

    void Wire(TowController& tow) {
        tow.simulationStartedEvent = simulationStarted;
        tow.levelSucceedEvent = levelSucceed;
        tow.levelFailedEvent = levelFailed;
        tow.sceneObject()->SetActive(true);
    }

    static engine::Rigidbody* BodyOf(engine::Component& component) {
        return component.sceneObject()->GetComponent<engine::Rigidbody>();
    }
};

} // namespace game::test
