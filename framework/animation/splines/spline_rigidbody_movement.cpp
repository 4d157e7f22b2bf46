/*
 * Drives a rigid body by chasing a point that travels along a spline. Start puts the body on the
 * spline and arms the end event; FixedUpdate then moves the distance on, and Steer turns that
 * distance into a velocity and a rotation. ResetAndMove jumps to another distance between steps
 * through the same Steer and the same end event. Callers pass HasParts first, because the distance
 * is divided by the spline's length.
 */
#include "framework/animation/splines/spline_rigidbody_movement.h"

#include <cmath>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/math/quaternion.h"

namespace kestrun {

bool SplineRigidbodyMovement::HasParts() {
    const engine::Spline* spline = spline_.get();
    if (spline != nullptr && rigidbody_.get() != nullptr && spline->Length() > 0.0f) return true;
    // The check runs on every physics step, so the flag keeps a lasting lack of parts from filling
    // the log.
    if (!reportedMissing_) {
        reportedMissing_ = true;
        engine::Debug::LogError(name() + ": needs a spline with length and a rigid body to move", this);
    }
    return false;
}

// The body toward the spline point at the distance, turned along its tangent.
void SplineRigidbodyMovement::Steer(float distance, bool normaliseTangent) {
    const engine::Spline& spline = *spline_;
    engine::Rigidbody& body = *rigidbody_;
    const float t = spline.DistanceToParameter(distance);
    // The gap is scaled by the speed: a body 0.5 units behind the point at speed 4 gets a velocity
    // of 2. At speed 0 the velocity is zero, which holds the body still.
    body.SetVelocity((spline.EvaluatePosition(t) - body.position()) * moveSpeed_);
    engine::Vector3 along = spline.EvaluateTangent(t);
    // A tangent this short gives no direction to look along, so the body keeps its rotation.
    if (along.SqrMagnitude() <= 1e-10f) return;
    if (normaliseTangent) along = along.Normalized();
    body.MoveRotation(engine::Quaternion::LookRotation(along));
}

void SplineRigidbodyMovement::RaiseEndOnce() {
    if (!isAtEnd_ || !canSendEndEvent_) return;
    // Cleared before the call, so a listener that calls ResetAndMove from the event cannot raise
    // it again.
    canSendEndEvent_ = false;
    onEndReached.Invoke();
}

void SplineRigidbodyMovement::Start() {
    if (!HasParts()) return;
    const engine::Spline& spline = *spline_;
    const float length = spline.Length();
    // Wraps a start beyond the end: 12 on a spline of length 10 becomes 2, and exactly 10 becomes
    // 0.
    currentTraveledDistance_ = std::fmod(currentTraveledDistance_, length);
    const float t = spline.DistanceToParameter(currentTraveledDistance_);
    rigidbody_->MovePosition(spline.EvaluatePosition(t));
    const engine::Vector3 along = spline.EvaluateTangent(t);
    if (along.SqrMagnitude() > 1e-10f) rigidbody_->MoveRotation(engine::Quaternion::LookRotation(along.Normalized()));
    percentage_ = currentTraveledDistance_ / length;
    // This is the one place that arms the end event, so the spline and body must be set before
    // Start runs.
    canSendEndEvent_ = true;
}

void SplineRigidbodyMovement::FixedUpdate() {
    if (!HasParts()) return;
    const float length = spline_->Length();
    const float advanced = currentTraveledDistance_ + moveSpeed_ * engine::Time::deltaTime();
    // One step ahead: the step whose advance would reach the end counts as the end.
    isAtEnd_ = advanced / length >= 1.0f;
    if (isAtEnd_ && stopAtEnd_) {
        // With length 10 and 0.1 per step, a distance of 9.95 looks ahead to 10.05: it is set to
        // 10 here, or wraps to 0.05 below when stopAtEnd_ is off. Later steps still steer toward
        // the held point.
        currentTraveledDistance_ = length;
        canMove_ = false;
    }
    if (canMove_) currentTraveledDistance_ = std::fmod(advanced, length);
    Steer(currentTraveledDistance_, true);
    percentage_ = currentTraveledDistance_ / length;
    RaiseEndOnce();
}

void SplineRigidbodyMovement::ResetAndMove(float startingTraveledDistance) {
    if (!HasParts()) return;
    const float length = spline_->Length();
    // Capped, not wrapped as in Start, so a distance of 12 on a length of 10 counts as the end.
    // The body is given a velocity toward the point, not moved there at once.
    currentTraveledDistance_ = std::fmin(startingTraveledDistance, length);
    Steer(currentTraveledDistance_, false);
    percentage_ = currentTraveledDistance_ / length;
    isAtEnd_ = percentage_ >= 1.0f;
    if (!isAtEnd_) return;
    if (stopAtEnd_) {
        currentTraveledDistance_ = length;
        canMove_ = false;
    }
    RaiseEndOnce();
}

void SplineRigidbodyMovement::Describe(engine::TypeBuilder<SplineRigidbodyMovement>& t) {
    using engine::FieldAccess;
    using M = SplineRigidbodyMovement;
    t.Base<engine::Component>()
        .Field<&M::stopAtEnd_>("_stopAtEnd", FieldAccess::Private)
        .Field<&M::canMove_>("_canMove", FieldAccess::Private)
        .Field<&M::moveSpeed_>("_moveSpeed", FieldAccess::Private)
        .Field<&M::spline_>("_spline", FieldAccess::Private)
        .Field<&M::currentTraveledDistance_>("_currentTraveledDistance", FieldAccess::Private)
        .Field<&M::rigidbody_>("_rigidbody", FieldAccess::Private)
        .Field<&M::onEndReached>("onEndReached")
        .RuntimeField<&M::percentage_>("_percentage")
        .RuntimeField<&M::isAtEnd_>("_isAtEnd")
        .RuntimeField<&M::canSendEndEvent_>("_canSendEndEvent");
}

} // namespace kestrun
