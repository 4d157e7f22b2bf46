#pragma once
// States over a spline movement component found in the state's blackboard:
//
//   SplineMovementState                   each frame: MoveSpeed = base speed x
//                                         curve(travelled fraction); exit: MoveSpeed 0
//   OnSplineControllerFinishSetBoolState  the bool false at enter, true when the
//                                         movement reports its end
//
// The speed curve lives in the blackboard of the object that carries the
// spline (the spline-object variable), the base speed in the state's.

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/animation_curve.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/animation/splines/spline_rigidbody_movement.h"
#include "framework/fields/create_fields/typed_create_overriders.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

KESTRUN_DECLARE_SINGULAR_VBO(SinuoSplineVBO, SinuoSplineCVK)
// The speed curve of a spline object, into that object's own blackboard
// (set-or-create): the curve authored as keys.
class SplineSpeedCurveVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    void Set(AnimationCurveCVK* key, KeyedCurve curve) {
        key_ = key;
        curve_ = std::move(curve);
    }

    static void Describe(engine::TypeBuilder<SplineSpeedCurveVBO>& t);

private:
    engine::Ref<AnimationCurveCVK> key_;
    KeyedCurve curve_;
};

class SplineMovementState : public MonoStateComponent {
public:
    void SetKeys(SplineRigidbodyMovementCVK* controller, floatCVK* moveSpeed, SceneObjectCVK* splineObject,
                 AnimationCurveCVK* moveSpeedCurve) {
        splineControllerCVK_ = controller;
        moveSpeedCVK_ = moveSpeed;
        splineObjectCVK_ = splineObject;
        moveSpeedCurveCVK_ = moveSpeedCurve;
    }
    float DesiredSpeed() const { return desiredSpeed_; }

    SplineMovementState();
    static void Describe(engine::TypeBuilder<SplineMovementState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnUpdate();
    void WriteSpeed(float fraction);

    engine::Ref<SplineRigidbodyMovementCVK> splineControllerCVK_;
    std::shared_ptr<IVariable<SplineRigidbodyMovementRef>> splineController_;
    engine::Ref<floatCVK> moveSpeedCVK_;
    std::shared_ptr<IVariable<float>> moveSpeed_;
    engine::Ref<SceneObjectCVK> splineObjectCVK_;
    std::shared_ptr<IVariable<engine::Ref<engine::SceneObject>>> splineObject_;
    engine::Ref<AnimationCurveCVK> moveSpeedCurveCVK_;
    std::shared_ptr<IVariable<engine::AnimationCurve>> moveSpeedCurve_;
    engine::Ref<engine::Spline> spline_;
    engine::InterfaceRef<IVariableBlackboard> splineObjectBlackboard_;
    float desiredSpeed_ = 0.0f;
    UpdateListener updateListener_;
};

class OnSplineControllerFinishSetBoolState : public MonoStateComponent {
public:
    void SetKeys(SplineRigidbodyMovementCVK* movement, boolCVK* boolean) {
        splineRigidbodyMovementCVK_ = movement;
        booleanCVK_ = boolean;
    }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<OnSplineControllerFinishSetBoolState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnEndReached();
    void Release();

    engine::Ref<SplineRigidbodyMovementCVK> splineRigidbodyMovementCVK_;
    std::shared_ptr<IVariable<SplineRigidbodyMovementRef>> splineRigidbodyMovement_;
    engine::Ref<boolCVK> booleanCVK_;
    std::shared_ptr<IVariable<bool>> boolean_;
    engine::Ref<SplineRigidbodyMovement> listenedTo_;
};

} // namespace kestrun
