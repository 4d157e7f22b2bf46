/*
 * Builds the whole scene in the constructor and wires car, manager and tests to the same event
 * assets, so raising one event drives them together. A test calls Prepare, which raises the
 * preparation event and steps until the car's slide-in is over, and then Start, which raises the
 * start event without stepping. Contacts reach the protected target through the collector and
 * controller on its object, and each Hit payload is gathered in hitPoints. Car and manager are
 * assembled inactive, because their components read these fields when they wake.
 */
#pragma once
// A level with a road: the drawing level's pins 3 and 5 stand across it, a
// car waits down the road and a protected target stands behind the pins,
// watched by a hit-target manager. Ground and car carry rope colliders of
// category 9, so ropes catch them.
//
//   HazardLevel level;
//   level.Draw(3, 5);                 // a rope across the road
//   level.Prepare(); level.Start();   // slide-in, then off it goes

#include <memory>

#include "../drawing/rope_level.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "game/rope/hazards/car_stop_target.h"
#include "game/rope/targets/hit_target.h"
#include "game/rope/targets/hit_targets_manager.h"
#include "studio/interaction/collector.h"
#include "studio/interaction/interaction_controller.h"

namespace game::test {

// Sets bit 9 in the lower half and all sixteen bits of the upper half, 0xFFFF0200. The top bit
// makes the signed value negative, hence the explicit cast.
constexpr int32_t kCaughtFilter = static_cast<int32_t>(0xFFFF0000u | (1u << 9));

// With the defaults the car's front starts at z = -6 + 0.8 = -5.2. At 5 m/s it reaches the rope
// line at z = 0 after about 1.04 s and the house's face at z = 3.5 after about 1.74 s, well inside
// the 3 s that the car scenario simulates.
struct CarOptions {
    float mass = 1.0f;
    engine::Vector3 startVelocity{0, 0, 5};
    engine::Vector3 position{2.5f, 0.3f, -6.0f};
};

class HazardLevel : public RopeLevel {
public:
    explicit HazardLevel(CarOptions car = {}, LevelOptions options = {}) : RopeLevel(options) {
        auto* slippery = engine::DataAsset::Create<engine::PhysicMaterial>();
        slippery->dynamicFriction = 0.0f;
        slippery->staticFriction = 0.0f;
        // Minimum picks the lower friction of a touching pair, so zero wins whatever the other
        // material holds. Without it the car would lose forward speed to the road, and tests that
        // expect a steady 5 m/s would drift.
        slippery->frictionCombine = engine::PhysicMaterialCombine::Minimum;
        engine::SceneObject* ground = engine::SceneObject::Create("Ground");
        ground->SetLayer(9);
        // The box is 1 high and centred at -0.5, so the road surface lies at y = 0. The car's box
        // is 0.6 high and centred at 0.3, so it starts resting exactly on it.
        ground->transform()->SetPosition({2.5f, -0.5f, 0});
        auto* groundBox = ground->AddComponent<engine::BoxCollider>();
        groundBox->size = {30, 1, 40};
        groundBox->SetSharedMaterial(slippery);
        ground->AddComponent<engine::RopeCollider>()->filter = kCaughtFilter;

        engine::SceneObject* carObject = engine::SceneObject::Create("Car");
        carObject->SetActive(false);
        carObject->transform()->SetPosition(car.position);
        auto* box = carObject->AddComponent<engine::BoxCollider>();
        box->size = {1.0f, 0.6f, 1.6f};
        box->SetSharedMaterial(slippery);
        carBody = carObject->AddComponent<engine::Rigidbody>();
        carBody->mass = car.mass;
        carObject->AddComponent<engine::RopeCollider>()->filter = kCaughtFilter;
        engine::SceneObject* model = engine::SceneObject::Create("Model");
        // Passing false keeps the model's local pose, so it sits at local zero on the car. The
        // slide-in ends when the model is back at that zero.
        model->transform()->SetParent(carObject->transform(), false);
        carTarget = carObject->AddComponent<CarStopTarget>();
        carTarget->StartVelocity = car.startVelocity;
        carTarget->Model = model->transform();
        carTarget->StopTargets = stopTargets;
        carTarget->SimulationStartedEvent = simulationStarted;
        carTarget->PrepareToSimulationEvent = prepareSimulation;
        carTarget->LevelSuccedEvent = levelSucceed;
        carTarget->LevelFailedEvent = levelFailed;
        carTarget->HitEvent = hit;
        carTarget->ResetEvent = resetGame;
        carTarget->PrepareAnimationDuration = 1.0f;
        carObject->SetActive(true);

        engine::SceneObject* managerObject = engine::SceneObject::Create("ProtectedTargets");
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<HitTargetsManager>();
        manager->OnHitEvent = hit;
        manager->HitTargetsData = lookAt;
        engine::SceneObject* house = engine::SceneObject::Create("House");
        house->transform()->SetParent(managerObject->transform(), false);
        house->transform()->SetPosition({2.5f, 0.5f, 4.0f});
        house->AddComponent<engine::BoxCollider>()->size = {3, 1, 1};
        auto* collector = house->AddComponent<velmor::CollisionEnterCollector>();
        auto* reporter = house->AddComponent<velmor::CollisionController>();
        reporter->selfInteractionControl = true;
        reporter->triggerCollector = collector;
        protectedTarget = house->AddComponent<SimpleHitTarget>();
        managerObject->SetActive(true);

        // The listener captures this, so the level has to outlive any raise of Hit. It unboxes a
        // Vector3, so a test raising Hit by hand must box one too.
        hit->AddInstantListener([this](engine::Boxed payload) { hitPoints.push_back(payload.Unbox<engine::Vector3>()); });
        Step(1);
    }

    // A slide-in of 1 s takes 50 steps. The two extra ones cover the frame in which the body turns
    // dynamic and a quotient cut down by the cast, so Start meets a dynamic body.
    void Prepare() {
        prepareSimulation->Raise();
        Step(static_cast<int>(carTarget->PrepareAnimationDuration / kFrame) + 2);
    }
    // Runs no step, so a test can read the velocity exactly as the start handler set it.
    void Start() { simulationStarted->Raise(); }

    // Initialised after RopeLevel's constructor and before this class's constructor body, which
    // hands them to the components.
    velmor::GameEvent* simulationStarted = Asset<velmor::GameEvent>("SimulationStarted");
    velmor::GameEvent* levelFailed = Asset<velmor::GameEvent>("LevelFailed");
    velmor::GameEvent* hit = Asset<velmor::GameEvent>("Hit");
    velmor::SceneObjectListData* stopTargets = Asset<velmor::SceneObjectListData>("StopTargets");
    velmor::SceneObjectListData* lookAt = Asset<velmor::SceneObjectListData>("LookAt");
    engine::Rigidbody* carBody = nullptr;
    CarStopTarget* carTarget = nullptr;
    HitTargetsManager* manager = nullptr;
    SimpleHitTarget* protectedTarget = nullptr;
    std::vector<engine::Vector3> hitPoints;
};

} // namespace game::test
