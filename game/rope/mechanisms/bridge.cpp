/*
 * Turns a physics body toward a rotation captured in Start, and separately runs a timed pair of
 * level events. The simulation event frees the Bridge body and, if it should rotate, either starts
 * the TurnToTarget routine or applies a single angular velocity. The routine steers by the stored
 * quaternion, the single push by the stored Euler angles, so Start must have filled both before
 * the event arrives.
 */
#include "game/rope/mechanisms/bridge.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/math/mathf.h"
#include "studio/extensions/rigidbody_extension.h"
#include "studio/extensions/scene_behaviour_extensions.h"

namespace game {

namespace {

// Turns within this many degrees of the target count as arrived; a
// continuous turn steers toward a point at most this far ahead.
constexpr float kStepDegrees = 3.0f;

// The Euler turn from one rotation to another, each axis the short way
// round (-180..180), so a target below zero is not reached the long way.
engine::Vector3 EulerDelta(engine::Vector3 from, engine::Vector3 to) {
    // From 350 to 10 degrees an axis gives 20 rather than -340; from 10 to 330 it gives -40 rather
    // than 320.
    return {engine::Mathf::DeltaAngle(from.x, to.x), engine::Mathf::DeltaAngle(from.y, to.y),
            engine::Mathf::DeltaAngle(from.z, to.z)};
}

} // namespace

void Bridge::Start() {
    rigidbody = sceneObject()->GetComponent<engine::Rigidbody>();
    if (const engine::Transform* target = targetRotationTransform.get()) {
        // The target is copied once, so moving the target transform later does not redirect the
        // bridge.
        targetRotationAsQuarternion = target->rotation();
        targetRotationAsVector = target->eulerAngles();
    } else if (rotate) {
        engine::Debug::LogError("A turning bridge needs targetRotationTransform; it keeps its rotation", this);
        targetRotationAsQuarternion = transform()->rotation();
        targetRotationAsVector = transform()->eulerAngles();
    }
    if (velmor::GameEvent* started = simulationStartedEvent.get())
        started->AddInstantListener(this, &Bridge::OnSimulationStarted);
}

void Bridge::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (velmor::GameEvent* started = simulationStartedEvent.get())
        started->RemoveInstantListener(this, &Bridge::OnSimulationStarted);
}

void Bridge::OnSimulationStarted(engine::Boxed payload) {
    (void)payload;
    engine::Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    // A kinematic body ignores velocities, so it is released before any turn; a bridge that does
    // not rotate is released too.
    body->isKinematic = false;
    if (!rotate) return;
    if (isContinious) {
        velmor::SceneBehaviourExtensions::StartCleanRoutine(*this, TurnToTarget(), turnRoutine_);
        return;
    }
    const engine::Vector3 toward = EulerDelta(transform()->eulerAngles(), targetRotationAsVector);
    // Normalizing keeps only the direction, so the size of the turn does not affect the rate: a
    // difference of (30, 40, 0) at rotationSpeed 50 becomes (0.6, 0.8, 0) * 50 = (30, 40, 0).
    // Nothing here ends this turn at the target.
    velmor::RigidbodyExtension::ApplyAngularVelocity(*body, engine::Vector3::Normalize(toward) * rotationSpeed);
}

engine::Routine Bridge::TurnToTarget() {
    if (engine::Rigidbody* body = rigidbody.get()) body->maxAngularVelocity = rotationSpeed;
    // The body is fetched anew after each wait, so the routine ends by itself if the body is
    // destroyed meanwhile.
    while (engine::Rigidbody* body = rigidbody.get()) {
        const engine::Quaternion current = body->rotation();
        if (engine::Quaternion::Angle(current, targetRotationAsQuarternion) < kStepDegrees) {
            body->angularDrag = 2.0f;
            // The spin is cleared before the final move and again a physics step after it, so
            // neither the steering nor the move leaves the bridge turning.
            body->SetAngularVelocity(engine::Vector3::Zero());
            co_await engine::WaitForFixedUpdate{};
            if (engine::Rigidbody* still = rigidbody.get()) still->MoveRotation(targetRotationAsQuarternion);
            co_await engine::WaitForFixedUpdate{};
            if (engine::Rigidbody* still = rigidbody.get()) still->SetAngularVelocity(engine::Vector3::Zero());
            co_return;
        }
        // Steering at a point 3 degrees ahead keeps the Euler difference small and the path on the
        // short arc; Euler angles of two distant rotations can describe a detour. The angle is at
        // least 3 degrees here, so the point differs from the current rotation and gives a
        // direction.
        const engine::Quaternion ahead =
            engine::Quaternion::RotateTowards(current, targetRotationAsQuarternion, kStepDegrees);
        const engine::Vector3 toward = EulerDelta(current.EulerAngles(), ahead.EulerAngles());
        velmor::RigidbodyExtension::ApplyAngularVelocity(*body, engine::Vector3::Normalize(toward) * rotationSpeed);
        co_await engine::WaitForFixedUpdate{};
    }
}

void Bridge::Describe(engine::TypeBuilder<Bridge>& t) {
    t.Base<engine::Component>()
        .Field<&Bridge::simulationStartedEvent>("simulationStartedEvent")
        .Field<&Bridge::rotate>("rotate")
        .Field<&Bridge::targetRotationTransform>("targetRotationTransform")
        .Field<&Bridge::isContinious>("isContinious")
        .Field<&Bridge::rotationSpeed>("rotationSpeed");
}

// --- BridgeEnvironmentController

void BridgeEnvironmentController::Start() { StartRoutine(FallThenStop()); }

engine::Routine BridgeEnvironmentController::FallThenStop() {
    // The frame's wait lets listeners that register in their own Start, as Bridge does, be in
    // place before the first event. Delay then counts from that event, not from the level start.
    co_await engine::NextFrame{};
    if (velmor::GameEvent* falling = StartFallingEvent.get()) falling->Raise();
    co_await engine::WaitForSeconds{Delay};
    if (velmor::GameEvent* stop = StopLevelEvent.get()) stop->Raise();
}

void BridgeEnvironmentController::Describe(engine::TypeBuilder<BridgeEnvironmentController>& t) {
    t.Base<engine::Component>()
        .Field<&BridgeEnvironmentController::StartFallingEvent>("StartFallingEvent")
        .Field<&BridgeEnvironmentController::StopLevelEvent>("StopLevelEvent")
        .Field<&BridgeEnvironmentController::Delay>("Delay");
}

} // namespace game
