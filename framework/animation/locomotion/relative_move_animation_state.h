#pragma once
// A state that turns a world velocity into the locomotion play data's 2D
// parameter, relative to a facing definer's yaw, on a configured update
// of the actor:
//
//   relative = the velocity seen from a frame at the body turned by the definer's yaw
//   locomotion Vector2Parameter = (relative.x, _useXY ? relative.y : relative.z)
//
// With _useIdleRotate (and not _calculateExact), a relative speed below
// 0.01 plays the idle-turn play data and feeds its mixer the target's turn
// since the last update, in degrees / 3 (signed about the up axis); moving
// again plays the locomotion once more. The stored parameter reaches no
// mixer: nothing in the system applies it.

#include <memory>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector3.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/kinora_layer_player_state.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class RelativeMoveAnimation2DState : public MonoStateComponent {
public:
    static constexpr float kIdleSpeed = 0.01f;

    RelationVariableField<KinoraLayerPlayerStateCVK>& LayerPlayer() { return kinoraPlayerState_; }
    RelationVariableField<KinoraPlayDataCVK>& LocomotionPlayData() { return locomotionPlayData_; }
    RelationVariableField<KinoraPlayDataCVK>& IdleRotatePlayData() { return idleRotatePlayData_; }
    VariableField<TransformCVK>& IdleRotateTarget() { return idleRotateTarget_; }
    RelationVariableField<Vector3CVK>& CurrentVelocity() { return currentVelocity_; }
    RelationVariableField<TransformCVK>& FacingDefiner() { return facingDefiner_; }
    void SetUpdateKey(GenericKey* key) { updateKey_ = key; }
    void SetIdleRotate(bool on) { useIdleRotate_ = on; }
    void SetCalculateExact(bool on) { calculateExact_ = on; }
    void SetLerp(bool on, float speed) {
        useLerp_ = on;
        lerpSpeed_ = speed;
    }
    void SetStopAnimationOnExit(bool on) { stopAnimationOnExit_ = on; }

    bool IsIdle() const { return isIdle_; }
    float RotateDelta() const { return rotateDelta_; }
    engine::Vector3 RelativeVelocity() const { return relativeVelocity_; }
    engine::LinearMixerState* IdleRotateState() const {
        return dynamic_cast<engine::LinearMixerState*>(idleRotateState_.lock().get());
    }

    // The locomotion's speed from the relative speed, at or past the threshold.
    void UpdatePlaySpeed();

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<RelativeMoveAnimation2DState>& t);

protected:
    void OnActorEnter() override;
    void OnActorExit() override;

private:
    void OnConfiguredUpdate();
    void UpdateRelativeVelocity();
    void UpdateIdle();
    void WriteParameter();
    void Release();

    engine::Ref<GenericKey> updateKey_;
    VariableField<RigidbodyCVK> mainRigidbody_;
    RelationVariableField<KinoraLayerPlayerStateCVK> kinoraPlayerState_;
    bool useCustomLayers_ = false;
    std::vector<int> layers_{0};
    bool useIdleRotate_ = false;
    RelationVariableField<KinoraPlayDataCVK> idleRotatePlayData_;
    VariableField<TransformCVK> idleRotateTarget_;
    RelationVariableField<KinoraPlayDataCVK> locomotionPlayData_;
    RelationVariableField<floatCVK> characterHeight_;
    RelationVariableField<Vector3CVK> currentVelocity_;
    RelationVariableField<TransformCVK> facingDefiner_;
    bool isIdle_ = false;
    float rotateDelta_ = 0.0f;
    engine::Vector3 prevIdleDirection_{};
    engine::Vector3 currIdleDirection_{};
    bool calculateExact_ = false;
    bool useXY_ = false;
    float animSpeedUpThreshold_ = 4.0f;
    float maxChangeMagnitude_ = 2.0f;
    bool stopAnimationOnExit_ = false;
    bool useLerp_ = false;
    float lerpSpeed_ = 10.0f;
    std::weak_ptr<engine::AnimationState> idleRotateState_;
    engine::Vector3 relativeVelocity_{};
    std::string registeredTag_;
};

} // namespace kestrun
