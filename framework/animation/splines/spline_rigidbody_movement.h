#pragma once
// Moves a rigid body along a spline at a speed that states set: every
// physics step it looks one step ahead for the end, advances the travelled
// distance (stopping at the end, or starting again from the beginning),
// and steers the body toward the spline point there,
//
//   velocity = (point(distance) - body position) x MoveSpeed
//
// turned to look along the tangent. onEndReached is raised once in the
// component's life, at the first step that counts as the end.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/spline/spline.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

class SplineRigidbodyMovement : public engine::Component {
public:
    bool StopAtEnd() const { return stopAtEnd_; }
    void SetStopAtEnd(bool value) { stopAtEnd_ = value; }
    float MoveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(float value) { moveSpeed_ = value; }
    float Percentage() const { return percentage_; }
    bool IsAtEnd() const { return isAtEnd_; }
    bool CanMove() const { return canMove_; }
    float TraveledDistance() const { return currentTraveledDistance_; }
    void Set(engine::Spline* spline, engine::Rigidbody* body, float startDistance) {
        spline_ = spline;
        rigidbody_ = body;
        currentTraveledDistance_ = startDistance;
    }

    engine::InspectorEvent<> onEndReached;

    // Places the body at a distance (capped at the spline's length) without
    // the first frame's reset of the end permission.
    void ResetAndMove(float startingTraveledDistance);

    void Start() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<SplineRigidbodyMovement>& t);

private:
    // False, logged once, without a spline or a body.
    bool HasParts();
    void Steer(float distance, bool normaliseTangent);
    void RaiseEndOnce();

    bool stopAtEnd_ = true;
    bool canMove_ = true;
    float moveSpeed_ = 0.0f;
    engine::Ref<engine::Spline> spline_;
    float currentTraveledDistance_ = 0.0f;
    engine::Ref<engine::Rigidbody> rigidbody_;
    float percentage_ = 0.0f;
    bool isAtEnd_ = false;
    bool canSendEndEvent_ = false;
    bool reportedMissing_ = false;
};

using SinuoSplineRef = engine::Ref<engine::Spline>;
using SplineControllerRef = engine::Ref<engine::SplineFollower>;
using SplineRigidbodyMovementRef = engine::Ref<SplineRigidbodyMovement>;

#define KESTRUN_SPLINE_KEYS(X)                                       \
    X(SinuoSplineCVK, PLAIN, SinuoSplineRef)                         \
    X(SplineControllerCVK, FIELD, SplineControllerRef)               \
    X(SplineRigidbodyMovementCVK, FIELD, SplineRigidbodyMovementRef)

KESTRUN_SPLINE_KEYS(KESTRUN_DECLARE_KEY)

} // namespace kestrun
