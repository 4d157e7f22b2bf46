/*
 * Pulls a rigidbody by adding accelerations on fixed steps, from a start event to an outcome
 * event. Start records heading and body and subscribes, OnSimulationStarted frees the body and
 * launches Tow, and Tow calls TowFunction for as long as active_ holds. The outcome handlers clear
 * active_, stop the routine and set the drags. Most steps are virtual, so a subclass can change
 * one of them and keep the rest of the sequence.
 */
#include "game/rope/mechanisms/tow_controller.h"

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/physics/physics.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/extensions/scene_behaviour_extensions.h"

namespace game {

void TowController::Start() {
    // Converted to world axes once, so the heading that MoveBackToRotation steers for stays put
    // while the object itself turns.
    startForward = transform()->TransformDirection(angularForwardVector);
    rigidbody = sceneObject()->GetComponent<engine::Rigidbody>();
    Listen(true);
}

void TowController::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Listen(false);
}

// The event assets outlive the level: the listeners come off with the tow.
void TowController::Listen(bool on) {
    struct Pair {
        velmor::GameEvent* event;
        void (TowController::*handler)(engine::Boxed);
    };
    // One table serves adding and removing, so the two cannot drift apart. A pointer to a virtual
    // member dispatches on the actual object: the overrides in FlyingTowController and
    // TurningCarController are reached without a subscription of their own.
    const Pair pairs[] = {{simulationStartedEvent.get(), &TowController::OnSimulationStarted},
                          {levelSucceedEvent.get(), &TowController::OnLevelSucceed},
                          {levelFailedEvent.get(), &TowController::OnLevelFailed}};
    for (const Pair& pair : pairs) {
        if (pair.event == nullptr) continue;
        if (on)
            pair.event->AddInstantListener(this, pair.handler);
        else
            pair.event->RemoveInstantListener(this, pair.handler);
    }
}

void TowController::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    engine::Rigidbody* body = rigidbody.get();
    // Without a body the tow never becomes active and no routine starts.
    if (body == nullptr) return;
    // A kinematic body does not respond to forces, so this has to come before the tow begins to
    // push.
    body->isKinematic = false;
    if (reachMaxSpeedInstantly) body->SetVelocity(transform()->TransformVector(towingDirection) * maxSpeed);
    // Set before the routine starts, because Tow tests it first and would end at once on false.
    active_ = true;
    velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, Tow(), towRoutine);
}

engine::Routine TowController::Tow() {
    while (active_) {
        TowFunction();
        co_await engine::WaitForFixedUpdate{};
    }
}

// One physics step of the tow: heading first, then the push along it. An angularSpeed of 0
// switches the heading correction off.
void TowController::TowFunction() {
    if (angularSpeed != 0.0f) MoveBackToRotation();
    MovementFunction();
}

void TowController::MoveBackToRotation() {
    if (engine::Rigidbody* body = rigidbody.get())
        velmor::RigidbodyExtension::ApplyAngularVelocityTowards(*body, startForward, angularSpeed,
                                                                angularForwardVector, angularUpVector);
}

engine::Vector3 TowController::LocalVelocity() const {
    const engine::Rigidbody* body = rigidbody.get();
    return body == nullptr ? engine::Vector3::Zero() : transform()->InverseTransformDirection(body->velocity());
}

void TowController::MovementFunction() {
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    const engine::Vector3 vl = LocalVelocity();
    // Scale keeps just the components that towingDirection names. With direction (0, 0, 1) and
    // local velocity (2, 0, 3) the result is (0, 0, 3), so along is 3 and the sideways 2 does not
    // count toward maxSpeed.
    const float along = engine::Vector3::Scale(vl, towingDirection).Magnitude();
    if (along < maxSpeed && force != 0.0f)
        body->AddForce(transform()->TransformVector(towingDirection) * force, engine::ForceMode::Acceleration);
    // Despite its name, angularDamping acts on linear sideways speed: with vl.x at 2 and a damping
    // of 0.5 the body gets an acceleration of -1 along its right axis.
    if (angularDamping != 0.0f)
        body->AddForce(transform()->right() * (angularDamping * -vl.x), engine::ForceMode::Acceleration);
}

void TowController::OnLevelSucceed(engine::Boxed payload) {
    (void)payload;
    // Cleared as well as stopping the routine, since TurningCarController::ExitDrive reads active_
    // to decide whether it has to push the car itself.
    active_ = false;
    StopTowingAndSetRigidbodyValues();
}

void TowController::OnLevelFailed(engine::Boxed payload) {
    (void)payload;
    active_ = false;
    StopTowingAndSetRigidbodyValues();
}

void TowController::StopTowingAndSetRigidbodyValues() {
    velmor::SceneBehaviourExtensions::StopIfNotNull(*this, towRoutine);
    if (engine::Rigidbody* body = rigidbody.get()) {
        body->drag = 2.0f;
        body->angularDrag = 2.0f;
    }
}

void TowController::Describe(engine::TypeBuilder<TowController>& t) {
    // active_ is state that the handlers set while running, unlike the settings above it, and goes
    // through RuntimeField.
    t.Base<engine::Component>()
        .Field<&TowController::simulationStartedEvent>("simulationStartedEvent")
        .Field<&TowController::levelSucceedEvent>("levelSucceedEvent")
        .Field<&TowController::levelFailedEvent>("levelFailedEvent")
        .Field<&TowController::force>("force")
        .Field<&TowController::maxSpeed>("maxSpeed")
        .Field<&TowController::angularSpeed>("angularSpeed")
        .Field<&TowController::angularDamping>("angularDamping")
        .Field<&TowController::towingDirection>("towingDirection")
        .Field<&TowController::angularUpVector>("angularUpVector")
        .Field<&TowController::angularForwardVector>("angularForwardVector")
        .Field<&TowController::reachMaxSpeedInstantly>("reachMaxSpeedInstantly")
        .RuntimeField<&TowController::active_>("active");
}

// --- FlyingTowController

void FlyingTowController::OnLevelSucceed(engine::Boxed payload) { (void)payload; }

// Tied to neither active_ nor the tow routine, so the lift also acts before the start event and
// after a loss. With gravity at (0, -10, 0) the body gets 10 upward; sideways gravity would
// remain.
void FlyingTowController::FixedUpdate() {
    if (engine::Rigidbody* body = rigidbody.get())
        body->AddForce(engine::Vector3::Up() * -engine::Physics::gravity().y, engine::ForceMode::Acceleration);
}

} // namespace game
