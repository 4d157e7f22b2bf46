#pragma once
// A state that turns root motion into a desired velocity each physics step:
// the current play data's custom root translation (its last evaluation,
// from the animator's local axes to world axes) when that play data uses
// custom root motion, else the animator-motion component's velocity; times
// _rootMotionVelocityMultiplier, into _finalDesiredVelocity.

#include "engine/core/objects/interface_ref.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/body/animator_motion.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/actors/movement/plane_movement_handler.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/foundation/services/update_listener.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class DirectionalAnimationRootMotionHandlingState : public MonoStateComponent {
public:
    VarField<Vector3CVK>& FinalDesiredVelocity() { return finalDesiredVelocity_; }
    RelationVariableField<AnimatorMotionCVK>& AnimatorMotionField() { return animatorMotion_; }
    RelationVariableField<RigidbodyCVK>& RigidbodyField() { return rigidbody_; }
    RelationVariableField<KinoraLayerPlayerStateCVK>& LayerPlayer() { return layerPlayer_; }
    void SetMultiplier(float multiplier) { rootMotionVelocityMultiplier_ = multiplier; }
    bool IsUsingCustomRootMotion() const { return isUsingCustomRootMotion_; }

    DirectionalAnimationRootMotionHandlingState();
    static void Describe(engine::TypeBuilder<DirectionalAnimationRootMotionHandlingState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnPhysicsStep();

    VarField<floatCVK> groundControl_;
    VarField<floatCVK> airControl_;
    VarField<boolCVK> isGrounded_;
    VarField<Vector3CVK> finalDesiredVelocity_;
    RelationVariableField<AnimatorMotionCVK> animatorMotion_;
    RelationVariableField<RigidbodyCVK> rigidbody_;
    RelationVariableField<Vector3CVK> direction_;
    RelationVariableField<boolCVK> updateRotation_;
    RelationVariableField<KinoraLayerPlayerStateCVK> layerPlayer_;
    TopDownPlaneMovementHandler movementHandler_;
    bool isUsingCustomRootMotion_ = false;
    float rootMotionVelocityMultiplier_ = 1.0f;
    float grounderForce_ = 100.0f;
    FixedUpdateListener physicsStepListener_;
};

} // namespace kestrun
