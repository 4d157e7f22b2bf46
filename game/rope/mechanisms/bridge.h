#pragma once
// Bridge: a body that turns toward the rotation of targetRotationTransform
// once the simulation starts. Continuous, it steers itself each physics
// step and ends exactly on the target, still; otherwise it is given one
// angular velocity toward the target and left to physics.
//
// BridgeEnvironmentController: the level falls apart on its own, one frame
// after it starts (StartFallingEvent) and ends Delay seconds later
// (StopLevelEvent).
//
// Rates are degrees per second, converted as RigidbodyExtension does.
//
//   bridge->rotate = true; bridge->isContinious = true;
//   bridge->rotationSpeed = 60;               // steers at 30 deg/s, ends on the target, still

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "studio/events/game_event.h"

namespace game {

class Bridge : public engine::Component {
public:
    engine::Ref<velmor::GameEvent> simulationStartedEvent;
    bool rotate = false;
    engine::Ref<engine::Transform> targetRotationTransform;
    bool isContinious = false;
    float rotationSpeed = 0.0f;

    bool IsTurning() const { return turnRoutine_.IsRunning(); }

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    virtual void OnSimulationStarted(engine::Boxed payload);

    static void Describe(engine::TypeBuilder<Bridge>& t);

private:
    engine::Routine TurnToTarget();

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::RoutineHandle turnRoutine_;
    engine::Quaternion targetRotationAsQuarternion = engine::Quaternion::Identity();
    engine::Vector3 targetRotationAsVector{};
};

class BridgeEnvironmentController : public engine::Component {
public:
    engine::Ref<velmor::GameEvent> StartFallingEvent;
    engine::Ref<velmor::GameEvent> StopLevelEvent;
    float Delay = 0.0f;

    void Start() override;

    static void Describe(engine::TypeBuilder<BridgeEnvironmentController>& t);

private:
    engine::Routine FallThenStop();
};

} // namespace game
