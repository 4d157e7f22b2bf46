#pragma once
// A body pulled along a local towing direction from SimulationStarted until
// the level's outcome: pushed by `force` while its speed along the towing
// direction is below `maxSpeed`, optionally turned back to its first heading
// and damped sideways. The outcome stops the tow for good and leaves the
// body to slow under drag 2.
//
//   tow->force = 6;  tow->maxSpeed = 3;          // m/s^2 until 3 m/s along +z
//   tow->angularSpeed = 2;                       // keeps heading the way it started
//
// FlyingTowController also cancels gravity on every step and keeps towing
// after a win; only a loss stops it.

#include "engine/core/types/boxed.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "studio/events/game_event.h"

namespace game {

class TowController : public engine::Component {
public:
    engine::Ref<velmor::GameEvent> simulationStartedEvent;
    engine::Ref<velmor::GameEvent> levelSucceedEvent;
    engine::Ref<velmor::GameEvent> levelFailedEvent;
    float force = 0.0f;
    float maxSpeed = 0.0f;
    float angularSpeed = 0.0f;
    float angularDamping = 0.0f;
    engine::Vector3 towingDirection{0, 0, 1};
    engine::Vector3 angularUpVector{0, 1, 0};
    engine::Vector3 angularForwardVector{0, 0, 1};
    bool reachMaxSpeedInstantly = false;

    bool active() const { return active_; }
    engine::Rigidbody* body() const { return rigidbody.get(); }
    engine::Vector3 StartForward() const { return startForward; }

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    virtual void OnSimulationStarted(engine::Boxed payload);
    virtual void OnLevelSucceed(engine::Boxed payload);
    virtual void OnLevelFailed(engine::Boxed payload);
    virtual void StopTowingAndSetRigidbodyValues();
    virtual void TowFunction();
    virtual void MoveBackToRotation();
    virtual void MovementFunction();

    static void Describe(engine::TypeBuilder<TowController>& t);

protected:
    // The body's velocity in the object's axes.
    engine::Vector3 LocalVelocity() const;

    engine::Vector3 startForward{};
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::RoutineHandle towRoutine;
    bool active_ = false;

private:
    engine::Routine Tow();
    void Listen(bool on);
};

class FlyingTowController : public TowController {
public:
    void OnLevelSucceed(engine::Boxed payload) override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<FlyingTowController>& t) { t.Base<TowController>(); }
};

} // namespace game
