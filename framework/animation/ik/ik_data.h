#pragma once
// The framework's IK data objects, stored by reference in blackboard
// variables (so a hand variant can stand in for the base). A change of a
// weight, the rotation, a position or the look-at direction raises that
// property's own event and then onRequireRecalculate, only when the value
// really changed:
//
//   data->onWeightChanged.Subscribe({this, &Aim::OnWeight});
//   data->SetWeight(0.3f);          // onWeightChanged, then onRequireRecalculate
//   data->SetWeight(0.3f);          // nothing
//
// Floats differ when not equal (a NaN on either side is no change);
// vectors and the rotation by the engine's approximate inequality. The
// angle limits raise only onRequireRecalculate; the lerp settings and the
// hand weights raise nothing.

#include "engine/core/types/type_builder.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/foundation/events/multicast_action.h"

namespace kestrun {

class IKDataBase {
public:
    using ChangeEvent = MulticastAction<IKDataBase*>;

    virtual ~IKDataBase() = default;

    ChangeEvent onRequireRecalculate;
    ChangeEvent onWeightChanged;
    ChangeEvent onPositionWeightChanged;
    ChangeEvent onRotationWeightChanged;
    ChangeEvent onVerticalWeightChanged;
    ChangeEvent onHorizontalWeightChanged;
    ChangeEvent onRotationChanged;
    ChangeEvent onPositionChanged;
    ChangeEvent onLookAtPositionChanged;
    ChangeEvent onLookAtDirectionChanged;

    bool UsePositionLerp() const { return usePositionLerp_; }
    void SetUsePositionLerp(bool value) { usePositionLerp_ = value; }
    float PositionLerpSpeed() const { return positionLerpSpeed_; }
    void SetPositionLerpSpeed(float value) { positionLerpSpeed_ = value; }
    bool UseRotationLerp() const { return useRotationLerp_; }
    void SetUseRotationLerp(bool value) { useRotationLerp_ = value; }
    float RotationLerpSpeed() const { return rotationLerpSpeed_; }
    void SetRotationLerpSpeed(float value) { rotationLerpSpeed_ = value; }

    float Weight() const { return weight_; }
    void SetWeight(float value);
    float PositionWeight() const { return positionWeight_; }
    void SetPositionWeight(float value);
    float RotationWeight() const { return rotationWeight_; }
    void SetRotationWeight(float value);
    float VerticalWeight() const { return verticalWeight_; }
    void SetVerticalWeight(float value);
    float HorizontalWeight() const { return horizontalWeight_; }
    void SetHorizontalWeight(float value);
    engine::Vector2 HorizontalAngleLimits() const { return horizontalAngleLimits_; }
    void SetHorizontalAngleLimits(engine::Vector2 value);
    engine::Vector2 VerticalAngleLimits() const { return verticalAngleLimits_; }
    void SetVerticalAngleLimits(engine::Vector2 value);
    engine::Quaternion Rotation() const { return rotation_; }
    void SetRotation(engine::Quaternion value);
    engine::Vector3 Position() const { return position_; }
    void SetPosition(engine::Vector3 value);
    engine::Vector3 LookAtPosition() const { return lookAtPosition_; }
    void SetLookAtPosition(engine::Vector3 value);
    engine::Vector3 LookAtDirection() const { return lookAtDirection_; }
    void SetLookAtDirection(engine::Vector3 value);

    static void Describe(engine::TypeBuilder<IKDataBase>& t);

private:
    void Changed(ChangeEvent& own);
    void SetFloat(float& member, float value, ChangeEvent& own);

    bool usePositionLerp_ = false;
    float positionLerpSpeed_ = 0.0f;
    bool useRotationLerp_ = false;
    float rotationLerpSpeed_ = 0.0f;
    float weight_ = 0.0f;
    float positionWeight_ = 0.0f;
    float rotationWeight_ = 0.0f;
    float verticalWeight_ = 0.0f;
    float horizontalWeight_ = 0.0f;
    engine::Vector2 horizontalAngleLimits_{};
    engine::Vector2 verticalAngleLimits_{};
    engine::Quaternion rotation_ = engine::Quaternion::Identity();
    engine::Vector3 position_{};
    engine::Vector3 lookAtPosition_{};
    engine::Vector3 lookAtDirection_{};
};

// The hand variant: three weights of the arm's parts, stored as they come.
class IKDataHand : public IKDataBase {
public:
    float HandWeight() const { return handWeight_; }
    void SetHandWeight(float value) { handWeight_ = value; }
    float LowerArmWeight() const { return lowerArmWeight_; }
    void SetLowerArmWeight(float value) { lowerArmWeight_ = value; }
    float UpperArmWeight() const { return upperArmWeight_; }
    void SetUpperArmWeight(float value) { upperArmWeight_ = value; }

    static void Describe(engine::TypeBuilder<IKDataHand>& t);

private:
    float handWeight_ = 1.0f;
    float lowerArmWeight_ = 1.0f;
    float upperArmWeight_ = 1.0f;
};

} // namespace kestrun
